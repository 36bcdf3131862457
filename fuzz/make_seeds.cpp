// Writes the seed corpus of every fuzz target with the game's own writers, so
// the fuzzers start from the files players really have. Usage: make_seeds DIR
#include "core/input.h"
#include "core/profile.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/state.h"
#include "fuzz/fuzz_support.h"
#include "screens/services.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Streams in 4096-byte chunks; success rests on opening both files and on closing the output.
bool copy_file(const char *from, const std::string &to) {
    FILE *in = fopen(from, "rb");
    if (!in) return false;
    FILE *out = fopen(to.c_str(), "wb");
    if (!out) {
        fclose(in);
        return false;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        fwrite(buf, 1, n, out);
    fclose(in);
    return fclose(out) == 0;
}

// Resolves relative under the private home set up by main.
bool user_file(char *out, int size, const char *relative) {
    return user_path(out, size, relative);
}

// Bindings are loaded into a fresh state before the save, and the controls.dat the save leaves is
// copied as the seed.
bool write_bindings(const std::string &dir) {
    game_state *state = state_alloc();
    int32_t raw[RAW_INPUT_COUNT];
    char path[512];
    bool ok = state && user_file(path, sizeof path, "config/controls.dat");
    if (ok) {
        input_load_bindings(raw, state);
        input_save_bindings();
        ok = copy_file(path, dir + "/bindings/defaults.dat");
    }
    state_free(state);
    return ok;
}

// Four cumulative seeds: unlocks_0 after the reset alone, unlocks_1 with old clothes, unlocks_2
// adding old game plus, unlocks_3 with all three.
bool write_settings(const std::string &dir) {
    char path[512];
    if (!user_file(path, sizeof path, "config/game.dat")) return false;
    void (*unlocks[])() = {settings_unlock_old_clothes, settings_unlock_old_game_plus,
                           settings_unlock_new_game_plus};
    settings_reset();
    for (int i = 0; i <= 3; i++) {
        if (i > 0) unlocks[i - 1]();
        settings_save();
        if (!copy_file(path, dir + "/settings/unlocks_" + std::to_string(i) + ".dat")) return false;
    }
    return true;
}

// Two seeds from one slot file: a new profile's save, then the same profile with everything
// unlocked; each copy follows its own write.
bool write_saves(const std::string &dir) {
    profile *p = profile_new();
    bool ok = p && profile_set_slot_file(p, "seed.sav") && save_write(p) &&
              copy_file(p->save_path, dir + "/save/new_game.sav");
    if (ok) {
        profile_unlock_all(p);
        ok = save_write(p) && copy_file(p->save_path, dir + "/save/everything.sav");
    }
    delete p;
    return ok;
}
} // namespace

// Exits 2 on wrong usage and 1 when any seed fails; the writers run in order and stop at the first
// failure.
int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    // The writers save under the temporary home, never under the user's own folders.
    fuzz_private_home();
    std::string dir = argv[1];
    // copy_file creates no folders, so DIR/bindings, DIR/settings and DIR/save must already exist.
    if (!write_bindings(dir) || !write_settings(dir) || !write_saves(dir)) {
        fprintf(stderr, "make_seeds: could not write the seeds into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
