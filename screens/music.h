// Music descriptors: the file a state plays, its titles and credits, and its
// loop points. A factory copies its descriptor into game_state.music.
#pragma once

struct music_desc {
    const char *file;   // in the resource archive; null when the state brings no music
    const char *title;
    const char *credit;
    const char *credit2;
    double loop_start;  // seconds
    double loop_end;    // seconds; 0 means no loop points
};
