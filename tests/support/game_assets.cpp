/*
 * Installs the recording audio seam, mounts the archive through PhysFS and sends Allegro's file
 * loading through it, then fills the render context with the font and every bitmap;
 * game_assets_release undoes these steps.
 */
#include "tests/support/game_assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_ttf.h>
#include <gtest/gtest.h>
#include <physfs.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"

audio_context *game_assets_load(render_context *render, const std::string &archive) {
    audio_ops_set(audio_ops_recording());
    audio_context *audio = audio_create();
    if (!audio || !PHYSFS_init(nullptr)) {
        ADD_FAILURE() << "no audio context or no PhysFS";
        audio_destroy(audio);
        return nullptr;
    }
    if (!PHYSFS_mount(archive.c_str(), nullptr, 0)) {
        ADD_FAILURE() << "the build writes " << archive;
        audio_destroy(audio);
        return nullptr;
    }
    al_set_physfs_file_interface();
    render->font = al_load_ttf_font("font.ttf", 8, 0);
    // Its result is ignored; each bitmap is checked on its own below.
    assets_load_all(render, audio); // false at the first sound: the recording mixer has none
    for (int i = 0; i < render->bitmap_count; i++)
        if (!render->bitmaps[i]) {
            ADD_FAILURE() << BMP_FILES[i] << " did not load";
            audio_destroy(audio);
            return nullptr;
        }
    return audio;
}

void game_assets_release(render_context *render, audio_context *audio) {
    render_destroy(render);
    audio_destroy(audio);
    // The seam set at load is cleared only after the audio context it served is destroyed.
    audio_ops_set(nullptr);
    // The standard file interface goes back before PhysFS shuts down, so no later load reads
    // through it.
    al_set_standard_file_interface();
    PHYSFS_deinit();
}
