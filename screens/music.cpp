/*
 * Holds one constructor per piece of music. Each constructor fills a caller's music_desc through
 * fill, which sets all seven fields in one assignment and returns the same pointer, so a call can
 * sit inside an expression. MUSIC_TRACKS lists the constructors, clear excluded, for code that
 * walks every track. No state is kept: a call writes only the descriptor it is given.
 */
#include "screens/music.h"

namespace {
// Shared note: each descriptor credited to that circle points at this same literal.
constexpr const char *COMMUNITY = "Arranged for the Lanternfold remix circle";

// Arguments are assigned positionally in music_desc's field order, so swapping two text arguments
// swaps those fields, and the types raise no error.
music_desc *fill(music_desc *d, const char *file, const char *short_title, const char *full_title,
                 const char *credit, const char *note, double loop_start, double loop_end) {
    *d = {file, short_title, full_title, credit, note, loop_start, loop_end};
    return d;
}
} // namespace

// No file and a loop end of 0, which the header reads as no loop points; the stage pause prints
// these null texts as empty lines.
music_desc *music_desc_clear(music_desc *d) {
    return fill(d, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
}

music_desc *music_desc_retro_castle(music_desc *d) {
    return fill(d, "retro_castle.ogg", "Retro castle", "Stone Steps in Eight Bits",
                "Orin Valecroft", "", 0, 9);
}

music_desc *music_desc_glitch(music_desc *d) {
    // This descriptor loops after 2 seconds, but the epilogue plays the same file itself with a
    // 100-second loop end, so the file must run past 100 seconds.
    return fill(d, "glitch.ogg", "g1Tc#h 0x3F", "Tr4ck_%%??_un#def1ned 0xA9", "Orin Valecroft", "",
                0, 2);
}

music_desc *music_desc_ending(music_desc *d) {
    return fill(d, "ending.ogg", "Requiem", "Requiem for a Quiet Kingdom", "Mirela Sandhaven", "",
                0, 123);
}

music_desc *music_desc_athletic(music_desc *d) {
    // Loop points may be fractional: playback repeats from 13.6 to 114.05 seconds.
    return fill(d, "meAndPimbor.ogg", "Athletic", "Pimbor Runs the Ridge", "Tomas Quillby",
                COMMUNITY, 13.6, 114.05);
}

music_desc *music_desc_darkness(music_desc *d) {
    return fill(d, "world8.ogg", "Darkness", "Where the Lanterns Go Out",
                "Hesper Dunmore and Kael Ostrow", COMMUNITY, 10, 325);
}

music_desc *music_desc_icey(music_desc *d) {
    return fill(d, "SunkenSecrets.ogg", "Icey", "Sunken Secrets Under the Floe", "Ilsa Brandt",
                COMMUNITY, 0, 244);
}

music_desc *music_desc_map(music_desc *d) {
    return fill(d, "map.ogg", "Map music", "Roads Between the Worlds",
                "Greywick Studio and Harrowlight Games",
                "From the soundtrack of Lanterns Over Vell", 0, 35);
}

music_desc *music_desc_ragtime(music_desc *d) {
    return fill(d, "athletic_ragtime.ogg", "Ragtime", "Boardwalk Ragtime", "Cassius Rell",
                "From the soundtrack of Pocket Parade", 1.5, 74);
}

music_desc *music_desc_ragtime_two(music_desc *d) {
    return fill(d, "grenzel.ogg", "Grenzel Ragtime", "Grenzel's Parlour Rag", "Cassius Rell",
                "From the soundtrack of Pocket Parade Two", 3.5, 115);
}

music_desc *music_desc_indian_ragga(music_desc *d) {
    return fill(d, "Tavrosk_2_Grenzel's_Island_Indian_Ragga_Gimbrel.ogg", "Indian Ragga",
                "Grenzel's Island, a Ragga for Sitar", "Noor Halvani", COMMUNITY, 1, 158);
}

music_desc *music_desc_underground_ragtime(music_desc *d) {
    return fill(d, "underground_ragtime.ogg", "Underground Ragtime", "Rag of the Lower Tunnels",
                "Cassius Rell", "From the soundtrack of Mole Street Stories", 0, 12);
}

music_desc *music_desc_overworld(music_desc *d) {
    return fill(d, "jazzy.ogg", "Overworld", "Meadow Swing", "Benedikt Arlow", COMMUNITY, 0, 169);
}

music_desc *music_desc_seaside(music_desc *d) {
    return fill(d, "beach.ogg", "Seaside", "Salt Air Serenade", "Marisol Teague and Ivo Pell",
                COMMUNITY, 7.6, 252);
}

music_desc *music_desc_underground(music_desc *d) {
    // 7079 seconds lies beyond MUSIC_LONGEST_LOOP_END (325), so by the header's rule this track
    // loops from its file's end back to 0.
    return fill(d, "Delquin_Water_Main_Gimbrel.ogg", "Underground", "Delquin Water Main",
                "Ivo Pell", COMMUNITY, 0, 7079);
}

music_desc *music_desc_castle(music_desc *d) {
    return fill(d, "Tavrosk_Tarvel_vs_Zarnith_Gimbrel.ogg", "Castle", "Tarvel Against Zarnith",
                "Hesper Dunmore", COMMUNITY, 12, 225);
}

music_desc *music_desc_secret(music_desc *d) {
    return fill(d, "secretCourse.ogg", "Secret", "The Hidden Course", "Tomas Quillby",
                "From the soundtrack of Keyhole Kingdom", 2, 79);
}

music_desc *music_desc_airship(music_desc *d) {
    return fill(d, "airship.ogg", "Airship theme", "Engines Above the Clouds", "Mirela Sandhaven",
                "From the soundtrack of Skyward Armada", 0, 145);
}

music_desc *music_desc_title(music_desc *d) {
    return fill(d, "crickets.ogg", "Title theme", "Crickets at Dusk", "Orin Valecroft",
                "Listen to the night", 0, 49);
}

music_desc *music_desc_credits(music_desc *d) {
    return fill(d, "credits.ogg", "Credits", "Thank You for Playing",
                "Benedikt Arlow and Noor Halvani", COMMUNITY, 0, 196);
}

// Entries follow the header's declaration order. The size is fixed by MUSIC_TRACK_COUNT, so a
// twentieth initializer fails to compile and a missing one leaves a null pointer at the end.
const music_desc_fn MUSIC_TRACKS[MUSIC_TRACK_COUNT] = {
    music_desc_retro_castle,
    music_desc_glitch,
    music_desc_ending,
    music_desc_athletic,
    music_desc_darkness,
    music_desc_icey,
    music_desc_map,
    music_desc_ragtime,
    music_desc_ragtime_two,
    music_desc_indian_ragga,
    music_desc_underground_ragtime,
    music_desc_overworld,
    music_desc_seaside,
    music_desc_underground,
    music_desc_castle,
    music_desc_secret,
    music_desc_airship,
    music_desc_title,
    music_desc_credits,
};
