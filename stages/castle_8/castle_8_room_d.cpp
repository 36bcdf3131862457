/*
 * Builds castle 8-5's room D by filling a castle_8_hall descriptor and handing it to
 * castle_8_hall_setup, so the room's layout, its own constructor, the door to the final room, its
 * coin preset and its fade pair all travel in one record. The fade pair is file-level and
 * registered with statics_register. The draw passes its alpha by address and its step by value,
 * and castle_8_room_d_fade returns a copy of both.
 */
#include "stages/castle_8/castle_8_room_d.h"

#include "core/state.h"
#include "core/statics.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_frame.h"
#include "stages/castle_8/castle_8_room_a.h"

namespace {
// The pause row counts on to the last of room C's coins; room D's own coins
// share room A's numbers.
constexpr int32_t COIN_PRESET = 11;

float entry_fade_alpha = 0.0f, entry_fade_step = 0.0f;
[[maybe_unused]] const bool entry_fade_alpha_kept =
    statics_register("castle 8 D fade alpha", &entry_fade_alpha, sizeof entry_fade_alpha);
[[maybe_unused]] const bool entry_fade_step_kept =
    statics_register("castle 8 D fade step", &entry_fade_step, sizeof entry_fade_step);

// Holds the addresses of the fade pair, not copies, so the hall setup and the draw work on the
// same two values.
const castle_8_hall ROOM_D = {.layout = "castle_8_room_d",
                              .own = castle_8_room_d_new,
                              .door_to = castle_8_final_new,
                              .coin_preset = COIN_PRESET,
                              .fade_alpha = &entry_fade_alpha,
                              .fade_step = &entry_fade_step};
} // namespace

game_state *castle_8_room_d_new() {
    return castle_8_frame_new(castle_8_room_d_setup, castle_8_room_d_tick, castle_8_room_d_draw,
                              castle_8_room_d_lights);
}

void castle_8_room_d_setup(game_state *s, render_context *render, audio_context *audio) {
    castle_8_hall_setup(s, render, audio, &ROOM_D);
}

void castle_8_room_d_tick(game_state *s) {
    castle_8_frame_tick(s);
}

void castle_8_room_d_draw(game_state *s, render_context *render) {
    castle_8_frame_draw(s, render, CASTLE_8_WINDOWS, &entry_fade_alpha, entry_fade_step);
}

void castle_8_room_d_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}

castle_fade castle_8_room_d_fade() {
    return {entry_fade_alpha, entry_fade_step};
}
