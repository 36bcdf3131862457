/*
 * Builds the side room of 7-3. The setup loads its layout, runs the common init and registers the
 * room's own factory, so a death restarts the room. It then spawns four floor coins and the
 * world-7 unlock pickup. Ticks run the level update alone, and the draw paints the dark sky and
 * then the level.
 */
#include "stages/world7/stage_7_3_room.h"

#include "actors/coins.h"
#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world7/world7_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_7_3_room";

// 7-3's stage coins 10 to 13, in a row on the floor.
constexpr float COIN_X[] = {192.0f, 208.0f, 224.0f, 240.0f};
constexpr float COIN_Y = 160.0f;
constexpr float PICKUP_X = 288.0f, PICKUP_Y = 112.0f;

const stage_frame_desc ROOM =
    world7_desc(stage_7_3_room_setup, stage_7_3_room_draw, stage_7_3_room_tick);
} // namespace

game_state *stage_7_3_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_7_3_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_7_3_room_new);
    for (float x : COIN_X)
        coin_spawn(s, x, COIN_Y);
    unlock_pickup_spawn_world7(s, PICKUP_X, PICKUP_Y);
}

void stage_7_3_room_tick(game_state *s) {
    level_update(s);
}

void stage_7_3_room_draw(game_state *s, render_context *render) {
    draw_sky_rows(WORLD7_SKY_DARK_RG, WORLD7_SKY_DARK_B);
    level_draw(s, render);
}
