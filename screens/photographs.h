// Photographs: the screenshot action of a stage ends in photo_save, which
// writes the picture the player saw as a PNG named after the local time into
// "<user>/photographs/<world folder>/". Also the per-user folder itself, which
// every file of the game is found under, and the switch to the real file
// system that making and listing the folders needs while the game reads its
// own files from the archive. Keeps no state.
#pragma once

struct ALLEGRO_STATE;

// The sub-folders of "photographs", by folder index: worlds 1 to 8, then
// every other world.
constexpr int PHOTO_FOLDER_COUNT = 9;
extern const char *const PHOTO_FOLDERS[PHOTO_FOLDER_COUNT];
constexpr int PHOTO_FOLDER_MISC = 8;
// Room for any path the game builds under the per-user folder.
constexpr int PHOTO_PATH_MAX = 1024;
constexpr int PHOTO_STAMP_CHARS = 15; // "YYYYmmdd_HHMMSS"

// The per-user folder ("<documents>/vornhalt") joined with a relative path,
// written into out; false when it does not fit.
bool user_path(char *out, int size, const char *relative);
// Creates "photographs" with "world_1" to "world_8" and "misc"; failures ignored.
void photo_make_folders();
// The folder index a world index saves into: 0..7 as they are, anything else misc.
int photo_folder_of(int world);
// "<user>/photographs/<folder>/", ending with the separator; false when it
// does not fit.
bool photo_folder_path(char *out, int size, int folder);

// Saves the kept copy of the last presented frame as a photograph of the
// world; a failure is reported on stderr and the game goes on.
void photo_save(int world);
// photo_write_file, and on failure "Cannot save bitmap : <system error>" on stderr.
void photo_write_or_report(const char *folder);
// Writes the kept copy into folder (which ends with a separator) under the
// local time's stamp; false, with errno saying why, when there is no copy,
// the name does not fit or the file cannot be written, and then no file of
// it is left.
bool photo_write_file(const char *folder);
// folder + stamp + ".png" into buffer; false when it does not fit.
bool photo_format_path(char *buffer, int size, const char *folder, const char *stamp);
// Whether a name in a photograph folder is a picture still being written
// (or left by a crash while it was): folder + stamp + ".tmp".
bool photo_is_temporary(const char *name);

// Saves the file and file-system interfaces into saved and switches both to
// the real file system; al_restore_state(saved) switches back.
void photo_use_real_files(ALLEGRO_STATE *saved);
