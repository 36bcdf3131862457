// Save slots: one profile per text file of comma-separated integers in
// "<user>/savegames". The file select reads and deletes slots and shows their
// summaries; the stage-clear, scene and unlock screens write them. Also the
// atomic file replacement every persistent file of the game goes through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct profile;

// Numbers in a slot file: five header numbers, the coins, clears, deaths,
// three time tables of pairs and the flags.
constexpr int SAVE_NUMBERS = 1850;

struct save_summary {
    int32_t percent;
    int32_t coins; // coins available
    int32_t world;
    int32_t stage;
    int32_t empty; // 1 when the slot file does not exist
};

// "<user>/savegames/<file_name>" into out; false (out empty) when it does not fit.
bool save_slot_path(char *out, int size, const char *file_name);
// Writes the slot file; nothing in the run mode (still true). False, with a
// report on stderr, when the file could not be written; the previous save is
// then untouched.
bool save_write(const profile *p);
// Reads the slot file over p; fields a short file does not reach keep their
// values. A world or stage out of range reads as 0. False (and a report)
// when the file cannot be opened.
bool save_read(profile *p);
// Deletes "<user>/savegames/<file_name>"; a failure is reported on stderr.
void save_delete(const char *file_name);
// What the file select shows of the slot file at path; also stored in out.
save_summary save_peek_summary(save_summary *out, const char *path);
// Coins, clears, dragon coins and items as a percentage; 102 with everything.
int save_completion_percent(const profile *p);

// Replaces path with size bytes through its one temporary file beside it,
// path + ".tmp", which is renamed over it; whatever stands at that name (a
// temporary left by a save that was cut short, a link) is removed and a new
// file made there. False when anything failed, and path is then unchanged
// and no temporary is left.
bool save_replace_file(const char *path, const void *data, size_t size);
// The end of a write through a temporary: a whole one (written) is renamed
// over path; one that failed, or a rename that fails, leaves no temporary.
// False with errno saying why (error, where the write failed).
bool save_commit_temp(const char *temp, const char *path, bool written, int error);
// Reads one decimal integer the way "%d" does (leading white space, a sign);
// values beyond 32 bits saturate. False when no number is there.
bool save_scan_int(FILE *f, int32_t *out);
