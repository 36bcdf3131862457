/*
 * Sets up a private home folder for the fuzz targets and writes each input to a real file,
 * aborting on any failure so a broken harness stops the run.
 */
#include "fuzz/fuzz_support.h"

#include <allegro5/allegro.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

void fuzz_private_home() {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/vornhalt-fuzz-XXXXXX";
    const char *home = mkdtemp(pattern);
    if (!home) abort();
    setenv("HOME", home, 1);
    // Removed so the XDG convention cannot send the config folder anywhere but under HOME.
    unsetenv("XDG_CONFIG_HOME");
    std::string root = std::string(home) + "/vornhalt";
    // mkdir fails on an existing folder; the temporary home is fresh, so the three are new.
    for (const std::string &dir : {root, root + "/config", root + "/savegames"})
        if (mkdir(dir.c_str(), 0700) != 0) abort();
    // The game finds its folders through Allegro's standard paths.
    if (!al_init()) abort();
}

void fuzz_write_file(const char *path, const uint8_t *data, size_t size) {
    FILE *f = fopen(path, "wb");
    if (!f) abort();
    // An empty input skips the write and leaves an empty file.
    if (size && fwrite(data, 1, size, f) != size) abort();
    if (fclose(f) != 0) abort();
}
