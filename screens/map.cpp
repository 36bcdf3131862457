/*
 * Creates the world map's state and prepares it on each entry. map_new wires the map and pause
 * handlers for each phase. map_setup loads the "map" layout, resets the HUD and the pause menu,
 * and then lets map_place_worlds lay out the nodes and world ends. Finally it stands the player on
 * the node of the profile's current stage. map_s persists between visits, and map_end clears
 * deaths_since_map when the map ends.
 */
#include "screens/map.h"

#include "core/audio.h"
#include "core/camera.h"
#include "core/input.h"
#include "core/profile.h"
#include "core/runner.h"
#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "screens/music.h"
#include "screens/pause.h"

namespace {
constexpr const char *MAP_LAYOUT = "map";
constexpr color MAP_DARKNESS = {0.1f, 0.1f, 0.1f, 0.1f};
constexpr float BANNER_HIDDEN = 270.0f;  // y below the screen
constexpr float MESSAGE_HIDDEN = -20.0f; // y above the screen
constexpr float PLAYER_START_Y = 160.0f;
constexpr float COLUMN_W = 64.0f;

constexpr map_statics initial_statics() {
    // Every field starts at zero except the message, which starts hidden above the screen.
    map_statics m{};
    m.map_message_y = MESSAGE_HIDDEN;
    return m;
}
} // namespace

// Q and W by default, bound to nothing else, so walking, pausing and the
// menus can never carry the progress along.
const int32_t MAP_SEQUENCE[MAP_SEQUENCE_STEPS] = {
    ACTION_SPARE_16, ACTION_SPARE_16, ACTION_SPARE_17, ACTION_SPARE_17, ACTION_SPARE_16,
    ACTION_SPARE_17, ACTION_SPARE_16, ACTION_SPARE_17, ACTION_SPARE_17, ACTION_SPARE_16};

map_statics map_s = initial_statics();

void map_statics_reset() {
    map_s = initial_statics();
}

game_state *map_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->darkness = MAP_DARKNESS;
    music_desc_map(&s->music);
    s->setup = map_setup;
    s->input[PHASE_MAIN] = map_input;
    s->input[PHASE_PAUSED] = pause_map_input;
    s->draw[PHASE_MAIN] = map_draw;
    s->draw[PHASE_PAUSED] = pause_map_draw;
    s->draw[PHASE_SCRIPTED] = map_draw;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    s->draw[PHASE_FADE_OUT] = state_draw_fade_out;
    s->tick[PHASE_MAIN] = map_tick;
    s->tick[PHASE_PAUSED] = pause_map_tick;
    s->end = map_end;
    return s;
}

void map_set_walk_target(int32_t world, int32_t stage) {
    // Stored from 0, so the target (1, 1) becomes (0, 0), which reads as none.
    map_s.map_walk_world = world - 1;
    map_s.map_walk_stage = stage - 1;
}

void map_setup(game_state *s, render_context *render, audio_context *audio) {
    map_s.map_right_limit = 0.0f;
    for (float &y : map_s.map_banner_y)
        y = BANNER_HIDDEN;
    stage_load(s, render, MAP_LAYOUT);
    map_hud_reset(s, render, audio);
    pause_map_menu_build(render, audio, s);
    // Every world's end is marked unplaced except world 0's, which is pinned at 0. The banner
    // search for a world's left edge then always stops at 0 or higher.
    for (float &x : map_s.map_world_end_x)
        x = MAP_WORLD_NOT_PLACED;
    map_s.map_world_end_x[0] = 0.0f;
    const int column = map_place_worlds(s);
    // For example, a returned column of 12 limits the player to x 704 (11 × 64).
    map_s.map_right_limit = static_cast<float>(column - 1) * COLUMN_W;

    const map_node_pool &n = s->map_nodes;
    // The first node matching the profile's world and stage receives the player. The box is
    // refreshed and the camera snapped to it straight away, and the early return skips the
    // fallback.
    for (int i = 0; i < n.count; i++)
        if (n.world[i] == s->profile.world && n.stage[i] == s->profile.stage) {
            player_spawn(s, n.box[i].x, PLAYER_START_Y);
            box_refresh(&s->player.box);
            camera_follow(&s->camera, 0, &s->player.box);
            return;
        }
    // Stage 1-1 always stands first. The player is only placed: its box
    // catches up, and the view with it, from the first update.
    player_spawn(s, n.count > 0 ? n.box[0].x : 0.0f, PLAYER_START_Y);
}

void map_hud_reset(game_state *s, render_context *, audio_context *audio) {
    map_s.map_coin_tick = 0;
    map_s.map_purchase_countdown = 0;
    map_s.map_coin_y = 0;
    map_s.map_pending_sound = 0;
    s->camera.mode[0] = CAMERA_CENTRE_BOX;
    // Emptied here because map_setup calls this before map_place_worlds refills the pool.
    s->map_nodes.count = 0;
    // Starting the shown count at the available coins means no count-down plays on entry.
    map_s.map_shown_coins = profile_coins_available(&s->profile);
    // The audio context may be null, and then nothing resumes.
    if (audio) audio_music_resume(audio);
    s->photo_keys_enabled = 0;
}

void map_end(game_state *, render_context *, audio_context *) {
    deaths_since_map = 0;
}
