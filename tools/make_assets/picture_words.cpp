// picture_words: paints every picture as make_assets does and prints, one a
// line, the name of each picture that words were painted into.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>
#include <cstdio>

#include "tools/make_assets/make_assets.h"

namespace {
constexpr int LABEL_FONT_SIZE = 8; // as make_assets loads it
} // namespace

int main() {
    if (!al_install_system(ALLEGRO_VERSION_INT, nullptr) || !al_init_image_addon() ||
        !al_init_primitives_addon() || !al_init_font_addon() || !al_init_ttf_addon()) {
        fputs("picture_words: could not start Allegro\n", stderr);
        return 1;
    }
    ALLEGRO_FONT *font = al_load_ttf_font(LABEL_FONT, LABEL_FONT_SIZE, ALLEGRO_TTF_MONOCHROME);
    if (!font) {
        fprintf(stderr, "picture_words: could not load %s\n", LABEL_FONT);
        return 1;
    }
    std::vector<archive_entry> entries;
    const bool ok = images_write(entries, font);
    al_destroy_font(font);
    if (!ok) return 1;
    for (const std::string &name : images_worded())
        printf("%s\n", name.c_str());
    return 0;
}
