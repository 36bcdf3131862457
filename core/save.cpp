#include "core/save.h"

#include <allegro5/allegro.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/profile.h"
#include "screens/services.h"

namespace {
constexpr int HEADER_NUMBERS = 5;
constexpr int COIN_NUMBERS = PROFILE_WORLDS * PROFILE_STAGES * PROFILE_COINS; // 1,440
constexpr int STAGE_NUMBERS = PROFILE_WORLDS * PROFILE_STAGES;                // 45
constexpr int COINS_FIRST = HEADER_NUMBERS;
constexpr int CLEAR_FIRST = COINS_FIRST + COIN_NUMBERS;
constexpr int DEATHS_FIRST = CLEAR_FIRST + STAGE_NUMBERS;
constexpr int LAST_TIME_FIRST = DEATHS_FIRST + STAGE_NUMBERS;
constexpr int BEST_TIME_FIRST = LAST_TIME_FIRST + 2 * STAGE_NUMBERS;
constexpr int TOTAL_TIME_FIRST = BEST_TIME_FIRST + 2 * STAGE_NUMBERS;
constexpr int FLAGS_FIRST = TOTAL_TIME_FIRST + 2 * STAGE_NUMBERS;
static_assert(FLAGS_FIRST + PROFILE_FLAGS == SAVE_NUMBERS);

constexpr int NUMBER_CHARS_MAX = 12; // "-2147483648,"
constexpr int SAVE_TEXT_MAX = 1 + SAVE_NUMBERS * NUMBER_CHARS_MAX;
constexpr int PATH_MAX_CHARS = 1024;
constexpr const char *TEMP_SUFFIX = ".tmp";

// Every table is stored from its last world, stage and entry down to its
// first, so the nth number of the file is found by counting down.
int32_t *stage_entry(int32_t (*table)[PROFILE_STAGES], int k) {
    return &table[PROFILE_WORLDS - 1 - k / PROFILE_STAGES][PROFILE_STAGES - 1 - k % PROFILE_STAGES];
}

int32_t *time_entry(int32_t (*table)[PROFILE_STAGES][2], int k) {
    int pair = k / 2;
    return &table[PROFILE_WORLDS - 1 - pair / PROFILE_STAGES]
                 [PROFILE_STAGES - 1 - pair % PROFILE_STAGES][k % 2];
}

// The field behind the nth number (0-based) of a slot file.
int32_t *save_field(profile *p, int n) {
    if (n < COINS_FIRST) {
        int32_t *header[HEADER_NUMBERS] = {&p->coins_spent, &p->world, &p->stage, &p->deaths_total,
                                           &p->character};
        return header[n];
    }
    if (n < CLEAR_FIRST) {
        int k = n - COINS_FIRST;
        constexpr int PER_WORLD = PROFILE_STAGES * PROFILE_COINS;
        return &p->coins[PROFILE_WORLDS - 1 - k / PER_WORLD]
                        [PROFILE_STAGES - 1 - k % PER_WORLD / PROFILE_COINS]
                        [PROFILE_COINS - 1 - k % PROFILE_COINS];
    }
    if (n < DEATHS_FIRST) return stage_entry(p->stage_clear, n - CLEAR_FIRST);
    if (n < LAST_TIME_FIRST) return stage_entry(p->deaths, n - DEATHS_FIRST);
    if (n < BEST_TIME_FIRST) return time_entry(p->last_time, n - LAST_TIME_FIRST);
    if (n < TOTAL_TIME_FIRST) return time_entry(p->best_time, n - BEST_TIME_FIRST);
    if (n < FLAGS_FIRST) return time_entry(p->total_time, n - TOTAL_TIME_FIRST);
    return &p->flags[PROFILE_FLAGS - 1 - (n - FLAGS_FIRST)];
}

bool scan_comma(FILE *f) {
    int c = getc(f);
    if (c == ',') return true;
    if (c != EOF) ungetc(c, f);
    return false;
}

// One "%d," group of the file as a scanf call reads it: it stops at the
// first mismatch, keeping what it assigned, and the next group goes on from
// there. Returns how many fields it assigned.
int scan_group(FILE *f, profile *p, int first, int count, bool leading_comma) {
    if (leading_comma && !scan_comma(f)) return 0;
    for (int i = 0; i < count; i++) {
        if (!save_scan_int(f, save_field(p, first + i))) return i;
        if (!scan_comma(f)) return i + 1;
    }
    return count;
}

void scan_profile(FILE *f, profile *p) {
    int header = scan_group(f, p, 0, HEADER_NUMBERS, true);
    // World and stage index every per-stage table and pick the next stage.
    if (header >= 2 && (p->world < 0 || p->world >= PROFILE_WORLDS)) p->world = 0;
    if (header >= 3 && (p->stage < 0 || p->stage >= PROFILE_STAGES)) p->stage = 0;
    for (int n = COINS_FIRST; n < LAST_TIME_FIRST; n++)
        scan_group(f, p, n, 1, false);
    for (int n = LAST_TIME_FIRST; n < FLAGS_FIRST; n += 2)
        scan_group(f, p, n, 2, false);
    for (int n = FLAGS_FIRST; n < SAVE_NUMBERS; n++)
        scan_group(f, p, n, 1, false);
}

// Prints the report with the error number of the failure, not of the print.
void report(const char *format, const char *name, const char *what) {
    int e = errno;
    fprintf(stderr, format, name);
    errno = e;
    perror(what);
}

bool write_all(int fd, const char *data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Saves into one folder take turns, also between two copies of the game
// sharing it, so no save can remove or replace a temporary that another is
// about to rename. The lock is on the folder, not on the temporary, because
// every save deletes the temporary and makes it anew: a lock on that file
// would be on a different file for each save. -1 where the folder cannot be
// locked; the save then goes ahead unguarded.
int lock_folder(const char *path) {
    char folder[PATH_MAX_CHARS];
    const char *sep = strrchr(path, ALLEGRO_NATIVE_PATH_SEP);
    const size_t len = sep ? static_cast<size_t>(sep - path) : 0;
    if (!sep || len == 0 || len >= sizeof folder) return -1;
    memcpy(folder, path, len);
    folder[len] = '\0';
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r;
    while ((r = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (r == 0) return fd;
    close(fd);
    return -1;
}

// Whether path already holds exactly these bytes.
bool file_holds(const char *path, const void *data, size_t size) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const char *want = static_cast<const char *>(data);
    char chunk[4096];
    size_t seen = 0;
    bool same = true;
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = same && n == 0 && seen == size;
            break;
        }
        const size_t got = static_cast<size_t>(n);
        if (got > size - seen || memcmp(chunk, want + seen, got) != 0) {
            same = false;
            break;
        }
        seen += got;
    }
    close(fd);
    return same;
}

// Whatever stands at the temporary's name goes and a file of our own is made
// there: a hard link planted at that name would otherwise have the save
// written into the file it links to (O_NOFOLLOW only stops symbolic links).
// Under the folder lock only something outside the game can put a file back
// in between; after a few tries the save gives up rather than write into it.
int create_temp(const char *temp) {
    constexpr int TRIES = 3;
    for (int i = 0; i < TRIES; i++) {
        unlink(temp);
        int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Every file has one temporary name beside it that each save of it reuses,
// so a save cut short leaves at most that one file behind and the next save
// takes its place. opened tells a folder that refuses new files from a write
// that failed.
bool write_and_rename(const char *temp, const char *path, const void *data, size_t size,
                      bool *opened) {
    int fd = create_temp(temp);
    if (fd < 0) return false;
    *opened = true;
    bool ok = write_all(fd, static_cast<const char *>(data), size) && fsync(fd) == 0;
    int e = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    return save_commit_temp(temp, path, ok, e);
}

// Most saves change nothing (the bindings at every state end, the settings
// at the quit), and each replacement waits for the disk: a file that already
// holds the bytes is left as it is, and only a leftover temporary goes.
bool replace_file(const char *path, const void *data, size_t size, bool *opened) {
    *opened = false;
    char temp[PATH_MAX_CHARS + 8];
    int n = snprintf(temp, sizeof temp, "%s%s", path, TEMP_SUFFIX);
    if (n < 0 || n >= static_cast<int>(sizeof temp)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int lock = lock_folder(path);
    bool ok = true;
    if (file_holds(path, data, size)) {
        unlink(temp);
    } else {
        ok = write_and_rename(temp, path, data, size, opened);
    }
    int e = errno;
    if (lock >= 0) close(lock);
    errno = e;
    return ok;
}
} // namespace

bool save_slot_path(char *out, int size, const char *file_name) {
    char relative[PATH_MAX_CHARS];
    int n =
        snprintf(relative, sizeof relative, "savegames%c%s", ALLEGRO_NATIVE_PATH_SEP, file_name);
    bool ok = n >= 0 && n < static_cast<int>(sizeof relative) && user_path(out, size, relative);
    if (!ok && size > 0) out[0] = '\0';
    return ok;
}

bool save_write(const profile *p) {
    if (p->flags[PFLAG_MODE] == PLAY_MODE_RUN) return true;
    char text[SAVE_TEXT_MAX];
    int len = 1;
    text[0] = ',';
    profile *fields = const_cast<profile *>(p); // read only
    for (int i = 0; i < SAVE_NUMBERS; i++)
        len += snprintf(text + len, sizeof text - len, "%d,", *save_field(fields, i));
    bool opened = false;
    if (replace_file(p->save_path, text, static_cast<size_t>(len), &opened)) return true;
    report(opened ? "Could not write %s\n!" : "Could not open %s\n!", p->save_path,
           "Savegame error!\n");
    return false;
}

bool save_read(profile *p) {
    FILE *f = fopen(p->save_path, "r");
    if (!f) {
        report("Could not open %s\n!", p->save_path, "Loadgame error!\n");
        return false;
    }
    scan_profile(f, p);
    fclose(f);
    return true;
}

void save_delete(const char *file_name) {
    char path[PATH_MAX_CHARS];
    if (save_slot_path(path, sizeof path, file_name) && remove(path) == 0) return;
    report("File delete error: %s", file_name, "Could not delete file.");
}

save_summary save_peek_summary(save_summary *out, const char *path) {
    save_summary s{};
    FILE *f = fopen(path, "r");
    if (!f) {
        s.empty = 1;
    } else {
        profile p{};
        scan_profile(f, &p);
        fclose(f);
        s.percent = save_completion_percent(&p);
        s.coins = profile_coins_available(&p);
        s.world = p.world;
        s.stage = p.stage;
    }
    if (out) *out = s;
    return s;
}

int save_completion_percent(const profile *p) {
    constexpr double COIN_SHARE = 0.12954; // 400 coins make 51.816
    constexpr double CLEAR_SHARE = 1.0;
    constexpr double ITEM_SHARE = 0.5; // dragon coins, star, garlic, eggplant
    double sum = 0.0;
    sum += profile_coins_collected(p) * COIN_SHARE;
    for (const auto &world : p->stage_clear)
        for (int32_t clear : world)
            if (clear != 0) sum += CLEAR_SHARE;
    for (int i = PFLAG_DRAGON_COIN; i <= PFLAG_EGGPLANT; i++)
        if (p->flags[i] != 0) sum += ITEM_SHARE;
    return abs(static_cast<int>(sum));
}

bool save_replace_file(const char *path, const void *data, size_t size) {
    bool opened = false;
    return replace_file(path, data, size, &opened);
}

bool save_commit_temp(const char *temp, const char *path, bool written, int error) {
    if (written && rename(temp, path) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temp);
        errno = error;
    }
    return written;
}

bool save_scan_int(FILE *f, int32_t *out) {
    int c = getc(f);
    while (c != EOF && isspace(c))
        c = getc(f);
    bool negative = c == '-';
    if (c == '-' || c == '+') c = getc(f);
    if (c == EOF || !isdigit(c)) {
        if (c != EOF) ungetc(c, f);
        return false;
    }
    constexpr int64_t LIMIT = int64_t{INT32_MAX} + 1;
    int64_t v = 0;
    for (; c != EOF && isdigit(c); c = getc(f))
        if (v <= LIMIT) v = v * 10 + (c - '0');
    if (c != EOF) ungetc(c, f);
    if (negative) v = -v;
    *out = static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    return true;
}
