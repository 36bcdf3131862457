// The music files the descriptors name, with their loop points. The screens'
// descriptors are the authority; this copy only tells the generator what to
// write and how long each placeholder tune must run.
#pragma once

struct music_track {
    const char *file;
    double loop_start, loop_end; // seconds
};

inline constexpr music_track MUSIC_TRACKS[] = {
    {"retro_castle.ogg", 0.0, 9.0},
    {"glitch.ogg", 0.0, 2.0},
    {"ending.ogg", 0.0, 123.0},
    {"meAndPimbor.ogg", 13.6, 114.05},
    {"world8.ogg", 10.0, 325.0},
    {"SunkenSecrets.ogg", 0.0, 244.0},
    {"map.ogg", 0.0, 35.0},
    {"athletic_ragtime.ogg", 1.5, 74.0},
    {"grenzel.ogg", 3.5, 115.0},
    {"Tavrosk_2_Grenzel's_Island_Indian_Ragga_Gimbrel.ogg", 1.0, 158.0},
    {"underground_ragtime.ogg", 0.0, 12.0},
    {"jazzy.ogg", 0.0, 169.0},
    {"beach.ogg", 7.6, 252.0},
    {"Delquin_Water_Main_Gimbrel.ogg", 0.0, 7079.0},
    {"Tavrosk_Tarvel_vs_Zarnith_Gimbrel.ogg", 12.0, 225.0},
    {"secretCourse.ogg", 2.0, 79.0},
    {"airship.ogg", 0.0, 145.0},
    {"crickets.ogg", 0.0, 49.0},
    {"credits.ogg", 0.0, 196.0},
};
inline constexpr int MUSIC_TRACK_COUNT = sizeof(MUSIC_TRACKS) / sizeof(MUSIC_TRACKS[0]);
static_assert(MUSIC_TRACK_COUNT == 19);

// Loop ends beyond this are taken to mean "loop the whole file": such a
// track is kept short and loops from its end back to its loop start.
inline constexpr double MUSIC_LONGEST_LOOP_END = 325.0;
