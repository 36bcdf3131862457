/*
 * Loads the bitmap table, then each sample in order, stopping at the first failure.
 */
#include "core/assets.h"

#include "core/audio.h"
#include "core/render.h"

bool assets_load_all(render_context *render, audio_context *audio) {
    if (!render_load_bitmaps(render, BMP_FILES, BMP_COUNT)) return false;
    for (const char *file : SND_FILES)
        if (!audio_load_sample(audio, file)) return false;
    return true;
}
