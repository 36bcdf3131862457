#include "stages/castle_8/castle_8_room_b.h"

#include "actors/actor_lava_sea.h"
#include "actors/boss_wall_smasher.h"
#include "actors/drifters.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/signs.h"
#include "level/update.h"
#include "stages/castle_8/castle_8_frame.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "stages/castles/castle_frame.h"

namespace {
constexpr const char *LAYOUT = "castle_8_room_b";

// The hidden block's coin follows room A's eight.
constexpr int32_t COIN_PRESET = 8;
constexpr float SMASHER_X = 16.0f, SMASHER_Y = 16.0f;
constexpr float SIGN_X = 256.0f, SIGN_Y = 192.0f, SIGN_SIZE = 16.0f;
constexpr float HIDDEN_X = 2736.0f, HIDDEN_Y = 112.0f;
constexpr float DOOR_X = 3376.0f, DOOR_Y = 176.0f;

// Blades on the floor, queued on the player's right edge: x, trigger x.
constexpr float BLADE_Y = 192.0f;
constexpr float BLADES[][2] = {{2240.0f, 2240.0f}, {2608.0f, 2608.0f}, {2624.0f, 2608.0f},
                               {2640.0f, 2608.0f}, {2752.0f, 2608.0f}, {2768.0f, 2608.0f},
                               {2784.0f, 2608.0f}};

// The cannon trap fires from the view's right edge at these heights, both
// below the room's floor: the player only hears the two shots, and the
// level's next update takes the bullets away.
constexpr float TRAP_LINE_X = 2704.0f;
constexpr float TRAP_Y1 = 3056.0f, TRAP_Y2 = 3088.0f;
constexpr float TRAP_SPEED = -2.0f; // px a frame, to the left
} // namespace

uint8_t castle_8_room_b_trap_fired = 0;
namespace {
[[maybe_unused]] const bool castle_8_room_b_trap_fired_kept = statics_register(
    "castle 8 B trap", &castle_8_room_b_trap_fired, sizeof castle_8_room_b_trap_fired);
} // namespace

game_state *castle_8_room_b_new() {
    return castle_8_frame_new(castle_8_room_b_setup, castle_8_room_b_tick, castle_8_room_b_draw,
                              castle_8_room_b_lights);
}

void castle_8_room_b_setup(game_state *s, render_context *render, audio_context *audio) {
    castle_8_frame_begin(s, render, audio, LAYOUT, castle_8_room_b_new, COIN_PRESET);
    castle_8_room_b_trap_fired = 0;
    boss_wall_smasher_spawn(SMASHER_X, SMASHER_Y);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_SIZE, SIGN_SIZE, BMP_PLODD_SIGN);
    for (const auto &b : BLADES)
        trap_blade_queue_spawn_at_player(s, b[0], BLADE_Y, b[1]);
    hidden_block_spawn(s, HIDDEN_X, HIDDEN_Y);
    warp_pipe_spawn_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_d, castle_8_room_c_new);
}

void castle_8_room_b_tick(game_state *s) {
    level_update(s);
    boss_wall_smasher_update(s);
    actor_lava_sea_update(s);
    if (castle_8_room_b_trap_fired || !(s->player.box.x2 > TRAP_LINE_X)) return;
    // View 0's edge after this frame's update, whatever the view in use.
    const float x = s->camera.view[0].x2;
    bullet_spawn(s, x, TRAP_Y1, TRAP_SPEED);
    bullet_spawn(s, x, TRAP_Y2, TRAP_SPEED);
    castle_8_room_b_trap_fired = 1;
}

void castle_8_room_b_draw(game_state *s, render_context *render) {
    castle_8_frame_backdrop(s, render, CASTLE_8_PILLARS);
    boss_wall_smasher_draw(s, render);
    level_draw(s, render);
    actor_lava_sea_draw(s, render);
}

void castle_8_room_b_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}
