#include "core/profile.h"

#include <cstdio>

profile *profile_new() {
    profile *p = new profile{};
    snprintf(p->save_path, sizeof p->save_path, "%s", "game_a.sav");
    return p;
}
