#include "stages/world6/ice_cave.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "stages/stage_frame.h"

namespace {
constexpr color TINT = {0.7f, 0.7f, 0.7f, 0.7f};
} // namespace

void ice_cave_draw(render_context *render, float ox) {
    // One picture 275 times: held, the copies go to the target in one batch.
    const bool held = al_is_bitmap_drawing_held();
    al_hold_bitmap_drawing(true);
    for (int i = 0; i < ICE_CAVE_COLUMNS; i++)
        for (int j = 0; j < ICE_CAVE_ROWS; j++)
            draw_tinted(render, BMP_BG_ICE_CAVE, ICE_CAVE_STEP * static_cast<float>(i) + ox,
                        ICE_CAVE_STEP * static_cast<float>(j), TINT);
    al_hold_bitmap_drawing(held);
}
