// The installation's unlocks in "game.dat" and the costume switch.
#pragma once

// Reads "game.dat"; a missing file leaves the flags as they are.
void settings_load();
// Writes "game.dat".
void settings_save();
