#include "bench/bench_states.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_ttf.h>
#include <physfs.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/platform/game_rand.h"
#include "core/render.h"
#include "level/level.h"
#include "screens/credits.h"
#include "screens/services.h"
#include "screens/theatre_scenes.h"
#include "screens/title.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_b.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "stages/castle_8/castle_8_spare_room.h"
#include "stages/castles/castle_1.h"
#include "stages/castles/castle_2.h"
#include "stages/castles/castle_3.h"
#include "stages/castles/castle_4.h"
#include "stages/castles/castle_5.h"
#include "stages/castles/castle_6.h"
#include "stages/castles/castle_7.h"
#include "stages/debug_stage.h"
#include "stages/world1/stage_1_1_room.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_3.h"
#include "stages/world1/stage_1_4.h"
#include "stages/world2/stage_2_1.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_1_room.h"
#include "stages/world3/stage_3_2.h"
#include "stages/world3/stage_3_3.h"
#include "stages/world3/stage_3_4.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_2.h"
#include "stages/world4/stage_4_3.h"
#include "stages/world4/stage_4_3_room.h"
#include "stages/world4/stage_4_4.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/stage_5_3.h"
#include "stages/world5/stage_5_3_room.h"
#include "stages/world5/stage_5_4.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world6/stage_6_1_room.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world6/stage_6_4_rooms.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/stage_7_3_room.h"
#include "stages/world7/stage_7_4.h"
#include "stages/world8/stage_8_1.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/stage_8_2_room.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "stages/unused/stage_unused_a.h"
#include "stages/unused/stage_unused_b.h"
#include "stages/unused/stage_unused_c.h"
#include "stages/unused/stage_unused_d.h"
#include "stages/warp_rooms.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"
#include "stages/world9/stage_9_5_tower.h"

namespace {
constexpr int JUMP_EVERY = 90; // frames; the jump is held for a third of them
constexpr int FONT_SIZE = 8;
} // namespace

const bench_state BENCH_STATES[] = {
    {"title", title_new, false, false, 0, 0},
    {"stage 1-1", stage_1_1_new, true, true, 0, 0},
    // The rest of world 1: its floorless room, pits and bolt end many runs early.
    {"room 1-1", stage_1_1_room_new, true, true, 0, 0},
    {"stage 1-2", stage_1_2_new, true, true, 0, 1},
    {"room 1-2", stage_1_2_room_new, true, true, 0, 1},
    {"stage 1-3", stage_1_3_new, true, true, 0, 2},
    {"stage 1-4", stage_1_4_new, true, true, 0, 3},
    // World 2: the sea drawn in three of them, the stages without ground
    // that end a run at their first gap.
    {"stage 2-1", stage_2_1_new, true, true, 1, 0},
    {"stage 2-2", stage_2_2_new, true, true, 1, 1},
    {"stage 2-3", stage_2_3_new, true, true, 1, 2},
    {"stage 2-4", stage_2_4_new, true, true, 1, 3},
    {"room 2-2", stage_2_2_room_new, true, true, 1, 1},
    // The castles of worlds 1 to 4; 2-5 carries the heaviest tide of any stage.
    {"castle 1-5", castle_1_new, true, true, 0, 4},
    {"castle 2-5", castle_2_new, true, true, 1, 4},
    {"castle 3-5", castle_3_new, true, true, 2, 4},
    {"castle 4-5", castle_4_new, true, true, 3, 4},
    // World 3: the light shafts of 3-1, 3-3 and 3-4 in every frame, the
    // leaves of 3-1 and 3-4 filling their pool, 3-3's river and lifts.
    {"stage 3-1", stage_3_1_new, true, true, 2, 0},
    {"stage 3-2", stage_3_2_new, true, true, 2, 1},
    {"stage 3-3", stage_3_3_new, true, true, 2, 2},
    {"stage 3-4", stage_3_4_new, true, true, 2, 3},
    {"room 3-1", stage_3_1_room_new, true, true, 2, 0},
    // World 4: 4-3 ripples its backdrop row by row and covers it with clouds,
    // 4-2 draws eight cave copies, 4-4 a glow row and up to 60 stars.
    {"stage 4-1", stage_4_1_new, true, true, 3, 0},
    {"stage 4-2", stage_4_2_new, true, true, 3, 1},
    {"stage 4-3", stage_4_3_new, true, true, 3, 2},
    {"stage 4-4", stage_4_4_new, true, true, 3, 3},
    {"room 4-3", stage_4_3_room_new, true, true, 3, 2},
    // World 5: 270 sky lines and 8 clouds in 5-1 and 5-3, 27 poppers that
    // never despawn in 5-3, the trap platform of 5-2, 5-4's fallers.
    {"stage 5-1", stage_5_1_new, true, true, 4, 0},
    {"stage 5-2", stage_5_2_new, true, true, 4, 1},
    {"stage 5-3", stage_5_3_new, true, true, 4, 2},
    {"room 5-3", stage_5_3_room_new, true, true, 4, 2},
    {"stage 5-4", stage_5_4_new, true, true, 4, 3},
    // World 6: the snow and melting ice of 6-1, the twice-drawn level and
    // 275 ice-cave copies of 6-3, the water of the three rooms.
    {"stage 6-1", stage_6_1_new, true, true, 5, 0},
    {"room 6-1", stage_6_1_room_new, true, true, 5, 0},
    {"stage 6-3", stage_6_3_new, true, true, 5, 2},
    {"stage 6-4", stage_6_4_new, true, true, 5, 3},
    {"trap 6-4", stage_6_4_room_trap_new, true, true, 5, 3},
    {"end 6-4", stage_6_4_room_goal_new, true, true, 5, 3},
    {"stage 6-2", stage_6_2_new, true, true, 5, 1},
    // Castle 6-5 lays 275 ice-cave copies a frame, 7-5 a sky of 270 lines.
    {"castle 5-5", castle_5_new, true, true, 4, 4},
    {"castle 6-5", castle_6_new, true, true, 5, 4},
    {"castle 7-5", castle_7_new, true, true, 6, 4},
    // World 7: a sky of 270 lines under every stage, 7-2's chaser rain and
    // 7-4's 81 falling coins in the tick.
    {"stage 7-1", stage_7_1_new, true, true, 6, 0},
    {"stage 7-2", stage_7_2_new, true, true, 6, 1},
    {"stage 7-3", stage_7_3_new, true, true, 6, 2},
    {"room of 7-3", stage_7_3_room_new, true, true, 6, 2},
    {"stage 7-4", stage_7_4_new, true, true, 6, 3},
    // World 8: the lava sea under four of them, the backdrop drawn twice in
    // 8-1 and 8-3, 8-2's far giants and shots, 8-3's 801 tiles and 384 blocks.
    {"stage 8-1", stage_8_1_new, true, true, 7, 0},
    {"stage 8-2", stage_8_2_new, true, true, 7, 1},
    {"cave room of 8-2", stage_8_2_room_new, true, true, 7, 1},
    {"stage 8-3", stage_8_3_new, true, true, 7, 2},
    {"stage 8-4", stage_8_4_new, true, true, 7, 3},
    // World 9: the glyph field (about 530 texts) under every stage, the tide
    // of 9-3 and the deep liquid of 9-5, 9-4's cannon fire.
    {"stage 9-1", stage_9_1_new, true, true, 8, 0},
    {"stage 9-2", stage_9_2_new, true, true, 8, 1},
    {"stage 9-3", stage_9_3_new, true, true, 8, 2},
    {"stage 9-4", stage_9_4_new, true, true, 8, 3},
    {"stage 9-5", stage_9_5_new, true, true, 8, 4},
    // The final tower scrolls down two tall backdrops, 9-3's room brightens a
    // cave; each is set up as the stage that leads in. The warp rooms are
    // booked to 1-4 and 4-4. Unused C fills the launcher pool and carries 200
    // walking bombs over its lava; nothing leads into the unused ones.
    {"tower 9-5", stage_9_5_tower_new, true, true, 8, 4},
    {"room 9-3", stage_9_3_room_new, true, true, 8, 2},
    {"warp room 4", warp_room_4_new, true, true, 0, 3},
    {"warp room 8", warp_room_8_new, true, true, 3, 3},
    {"unused A", stage_unused_a_new, true, true, 0, 0},
    {"unused B", stage_unused_b_new, true, true, 0, 0},
    {"unused C", stage_unused_c_new, true, true, 0, 0},
    {"unused D", stage_unused_d_new, true, true, 0, 0},
    // Castle 8-5: A and D hold the castle's largest layouts; in B the giant
    // breaks up to a column of bricks in one frame once the runner wakes it.
    {"castle 8 room A", castle_8_room_a_new, true, true, 7, 4},
    {"castle 8 room B", castle_8_room_b_new, true, true, 7, 4},
    {"castle 8 room C", castle_8_room_c_new, true, true, 7, 4},
    {"castle 8 room D", castle_8_room_d_new, true, true, 7, 4},
    {"castle 8 final room", castle_8_final_new, true, true, 7, 4},
    {"castle 8 spare room", castle_8_spare_room_new, true, true, 7, 4},
    {"world map", map_new, true, false, 0, 0},
    {"debug stage", debug_stage_new, true, true, 0, 0},
    // Its 400-frame script ends the timing early: the draw is what it measures.
    {"scene C", scene_c_new, false, false, 0, 0},
    {"completion", ending_completion_new, false, false, 0, 0},
};
const int BENCH_STATE_COUNT = sizeof BENCH_STATES / sizeof BENCH_STATES[0];

bool bench_selected(int argc, char **argv, const bench_state &entry) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], entry.name) == 0) return true;
    return false;
}

namespace {
char scratch_home[] = "/tmp/vornhalt-bench-XXXXXX";
bool scratch_made = false;

// The scripted player runs right into whatever a stage holds, 9-4's eraser
// button included, which deletes a save slot: keep every file the game
// writes out of the user's own folders.
bool use_scratch_home() {
    if (!mkdtemp(scratch_home)) return false;
    scratch_made = true;
    setenv("HOME", scratch_home, 1);
    unsetenv("XDG_CONFIG_HOME");
    return true;
}
} // namespace

bool bench_open(const char *argv0, const char *bench) {
    if (!use_scratch_home()) {
        std::fprintf(stderr, "%s: no scratch folder for HOME\n", bench);
        return false;
    }
    if (al_init() && PHYSFS_init(argv0) && PHYSFS_mount("res.big", nullptr, 0)) return true;
    std::fprintf(stderr, "%s: run it from the build folder, beside res.big\n", bench);
    return false;
}

audio_context *bench_load(render_context *render) {
    audio_ops_set(audio_ops_recording());
    audio_context *audio = audio_create();
    if (!audio) return nullptr;
    al_set_physfs_file_interface();
    render->font = al_load_ttf_font("font.ttf", FONT_SIZE, 0);
    assets_load_all(render, audio); // the silent mixer loads no sound; the pictures load
    return audio;
}

void bench_close(render_context *render, audio_context *audio) {
    render_destroy(render);
    audio_destroy(audio);
    al_set_standard_file_interface();
    PHYSFS_deinit();
    std::error_code ignored;
    if (scratch_made) std::filesystem::remove_all(scratch_home, ignored);
}

game_state *bench_start(const bench_state &entry, int32_t *raw, render_context *render,
                        audio_context *audio) {
    game_state *s = entry.factory();
    if (!s) return nullptr;
    game_srand(1);
    rand_table_init(&s->rng);
    input_clear(s, raw);
    input_load_bindings(raw, s);
    level_reset(s);
    s->fps = 60.0;
    s->profile.world = entry.world;
    s->profile.stage = entry.stage;
    s->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN; // the screens' setups save nothing
    if (s->setup) s->setup(s, render, audio);
    s->phase = PHASE_MAIN;
    return s;
}

void bench_press(const bench_state &entry, int32_t *raw, game_state *state, int f) {
    raw[ALLEGRO_KEY_RIGHT] = raw[ALLEGRO_KEY_Z] = entry.walks;
    raw[ALLEGRO_KEY_X] = entry.jumps && f % JUMP_EVERY < JUMP_EVERY / 3;
    input_tick(state);
}

void bench_finish(game_state *state, render_context *render, audio_context *audio) {
    if (state->end) state->end(state, render, audio);
    state_free(state);
}
