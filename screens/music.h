// Music descriptors: the file a state plays, its titles and credits, and its
// loop points. A factory fills a local descriptor with its track's
// constructor and copies it into game_state.music; the runner starts the
// stream and the stage pause prints three of the texts. The asset generator
// compiles this file too, so it depends on nothing else of the game.
#pragma once

struct music_desc {
    const char *file;        // in the resource archive; null when the state brings no music
    const char *short_title; // nothing reads it
    const char *full_title;  // first line of the stage pause's music block
    const char *credit;      // composer or arrangers
    const char *note;        // a source or attribution line, or ""
    double loop_start;       // seconds
    double loop_end;         // seconds; 0 means no loop points
};

// Every constructor sets all seven fields and returns d.
using music_desc_fn = music_desc *(*)(music_desc *d);

music_desc *music_desc_clear(music_desc *d);
music_desc *music_desc_retro_castle(music_desc *d);
music_desc *music_desc_glitch(music_desc *d);
music_desc *music_desc_ending(music_desc *d);
music_desc *music_desc_athletic(music_desc *d);
music_desc *music_desc_darkness(music_desc *d);
music_desc *music_desc_icey(music_desc *d);
music_desc *music_desc_map(music_desc *d);
music_desc *music_desc_ragtime(music_desc *d);
music_desc *music_desc_ragtime_two(music_desc *d);
music_desc *music_desc_indian_ragga(music_desc *d);
music_desc *music_desc_underground_ragtime(music_desc *d);
music_desc *music_desc_overworld(music_desc *d);
music_desc *music_desc_seaside(music_desc *d);
music_desc *music_desc_underground(music_desc *d);
music_desc *music_desc_castle(music_desc *d);
music_desc *music_desc_secret(music_desc *d);
music_desc *music_desc_airship(music_desc *d);
music_desc *music_desc_title(music_desc *d);
music_desc *music_desc_credits(music_desc *d);

// The 19 tracks, one constructor each, in the order above (clear excluded):
// the generator writes one placeholder file per entry.
constexpr int MUSIC_TRACK_COUNT = 19;
extern const music_desc_fn MUSIC_TRACKS[MUSIC_TRACK_COUNT];

// The epilogue plays "glitch.ogg" itself with this loop end (seconds), so the
// file must run past it although its descriptor loops far earlier.
constexpr double MUSIC_GLITCH_EPILOGUE_LOOP_END = 100.0;

// A loop end beyond this lies past any placeholder file: such a track is
// kept short and loops from its end back to its loop start.
constexpr double MUSIC_LONGEST_LOOP_END = 325.0;
