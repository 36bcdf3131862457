// The installation's unlocks, kept in "<user>/config/game.dat" rather than in
// a save slot, and the costume switch. main reads the file at start-up and
// writes it at exit; the ending screens set the unlocks. The four flags are
// module statics that outlive every state; settings_reset clears them.
#pragma once

bool settings_old_clothes_unlocked();
bool settings_old_game_plus_unlocked();
bool settings_new_game_plus_unlocked();
void settings_unlock_old_clothes();
void settings_unlock_old_game_plus();
void settings_unlock_new_game_plus();
// Writes the three unlocks as one digit; nothing happens when it cannot.
void settings_save();
// Reads "game.dat"; a missing file leaves the flags as they are, a value
// that is no digit of the table clears all three.
void settings_load();
// Whether the old clothes are worn now; never saved.
bool settings_old_clothes_on();
// Changes the costume, but only once the old clothes are unlocked.
void settings_set_old_clothes(bool on);
// Everything off, as at program start (tests).
void settings_reset();
