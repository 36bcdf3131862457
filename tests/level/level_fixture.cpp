/*
 * Shared test support for the level tests. It creates a render context on 480 x 270 memory bitmaps
 * and an audio context, and loads fixture files from the source tree. It supplies a stage_build
 * whose callbacks turn each build call into one text line and counters in a build_recorder, and it
 * can hash that stream with SHA-256. It also builds a test level from test_level.stg with one
 * physics body, test_body, and provides a frame stepper. The LevelTest fixture resets the random
 * seed, the restart and death globals and the intro before each test.
 */
#include "tests/level/level_fixture.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/fast_draw.h"
#include "core/motion.h"
#include "core/platform/game_rand.h"
#include "core/runner.h"
#include "level/collide.h"
#include "level/level.h"
#include "level/sha256.h"
#include "level/death.h"
#include "level/tiles.h"

// One global body, set by test_body_place and moved by test_level_tick; LevelTest::SetUp empties
// it.
test_body_record test_body;

namespace {
constexpr float GRAVITY = 3.5f; // px per frame per 60 fps of frame rate, as the player's
// Passed with GRAVITY to the vertical motion in test_body_place.
constexpr float FALL_MAX = 3.5f;

// Fixed-point text with negative zero mapped to zero, so -0.0 and 0.0 record alike; whole numbers
// gain ".0", so 3.0f becomes "3.0".
std::string float_text(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + 60, v == 0.0f ? 0.0f : v, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}

build_recorder *rec(void *user) {
    return static_cast<build_recorder *>(user);
}

void rec_preset(void *u, game_state *, int32_t v) {
    rec(u)->presets.push_back(v);
    rec(u)->stream.push_back("preset coin_index " + std::to_string(v));
}
void rec_grid(void *u, game_state *, render_context *, uint32_t cols, uint32_t rows, uint32_t tw,
              uint32_t th) {
    rec(u)->cols = cols;
    rec(u)->rows = rows;
    rec(u)->stream.push_back("level_set_grid " + std::to_string(cols) + " " + std::to_string(rows) +
                             " " + std::to_string(tw) + " " + std::to_string(th));
}
void rec_object(void *u, game_state *, const stage_object *o) {
    const stage_op &op = STAGE_OPS[o->op];
    // Once rec_zone_count has stored a non-negative count, objects are tallied as post_objects
    // instead of objects.
    const bool post = rec(u)->zone_count >= 0;
    (post ? rec(u)->post_objects : rec(u)->objects)[op.name]++;
    std::string line = op.name;
    int nf = 0, ni = 0;
    // Each letter of op.args takes the next argument, 'f' from the float array and anything else
    // from the int array; args "fi" gives "name 1.5 2".
    for (const char *k = op.args; *k; k++)
        line += " " + (*k == 'f' ? float_text(o->f[nf++]) : std::to_string(o->i[ni++]));
    // Counts coin spawns, and item blocks whose content value is 0, made before the zone count is
    // set.
    if (!post && (line.rfind("coin_spawn ", 0) == 0 ||
                  (line.rfind("item_block_spawn_content ", 0) == 0 && o->i[0] == 0)))
        rec(u)->coin_numbers++;
    rec(u)->stream.push_back(line);
}
void rec_tile(void *u, game_state *, int32_t layer, uint32_t c, uint32_t r, int32_t sx,
              int32_t sy) {
    // Only layers 0 to 4 are tallied, but every tile is written to the stream.
    if (layer >= 0 && layer < 5) rec(u)->tiles[layer]++;
    rec(u)->stream.push_back("tile_add " + std::to_string(layer) + " " + std::to_string(c) + " " +
                             std::to_string(r) + " " + std::to_string(sx) + " " +
                             std::to_string(sy));
}
void rec_zone_count(void *u, game_state *, int32_t n) {
    rec(u)->zone_count = n;
    rec(u)->stream.push_back("zone_set_count " + std::to_string(n));
}
void rec_block(void *u, game_state *, int32_t z, int32_t x, int32_t y, int32_t w, int32_t h,
               int32_t l, int32_t t, int32_t r, int32_t b) {
    rec(u)->blocks++;
    char line[128];
    snprintf(line, sizeof line, "zone_add_block %d %d %d %d %d %d %d %d %d", z, x, y, w, h, l, t, r,
             b);
    rec(u)->stream.push_back(line);
}
void rec_platform(void *u, game_state *, int32_t z, int32_t x, int32_t y, int32_t w, int32_t h) {
    rec(u)->platforms++;
    // The two flags are cleared as soon as any platform's height differs from its y, or from 16.
    if (h != y) rec(u)->platform_height_own_y = false;
    if (h != 16) rec(u)->platform_height_cell = false;
    char line[128];
    snprintf(line, sizeof line, "zone_add_platform %d %d %d %d %d", z, x, y, w, h);
    rec(u)->stream.push_back(line);
}
void rec_close(void *u, game_state *, int32_t z, float x, float y, float w, float h, int32_t nb,
               int32_t np) {
    rec(u)->closes++;
    rec(u)->close_blocks += nb;
    rec(u)->close_platforms += np;
    rec(u)->stream.push_back("zone_close " + std::to_string(z) + " " + float_text(x) + " " +
                             float_text(y) + " " + float_text(w) + " " + float_text(h) + " " +
                             std::to_string(nb) + " " + std::to_string(np));
}

void test_level_setup(game_state *s, render_context *render, audio_context *audio) {
    std::string text = fixture_text("test_level.stg");
    stage_error err;
    // A load failure fails the test with the parser's message, but setup carries on.
    if (!stage_load_text(s, render, "test_level", text.data(), text.size(), &STAGE_BUILD_ENGINE,
                         &err))
        ADD_FAILURE() << err.text;
    level_init_common(s, render, audio);
    // Registers this level's factory so that a restart from a death rebuilds the test level.
    level_set_restart_factory(test_level_new);
}

void test_level_tick(game_state *s) {
    test_body_record &t = test_body;
    // Order of one tick: contact flags, motion, box refresh, then collision against the level.
    contact_flags_tick(s, &t.flags, nullptr, nullptr);
    motion_apply(&t.b, &t.mx, &t.my, s->fps);
    box_refresh(&t.b);
    level_collide_bodies(s, &t.b, &t.mx, &t.my, &t.flags, 1);
}

void test_level_draw(game_state *s, render_context *render) {
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(40, 60, 90));
    // Draws tile layers 0 to 3, then flushes the batched draws into the screen.
    for (int layer = 0; layer < 4; layer++)
        tile_draw_layer(s, layer, FIXTURE_TILESET, &s->camera, render);
    fast_draw_flush(render->fast_draw);
}
} // namespace

std::string fixture_text(const char *name) {
    // The path is built from VORNHALT_SOURCE_DIR; a missing file leaves the stream empty, so the
    // result is an empty string.
    std::ifstream in(std::string(VORNHALT_SOURCE_DIR) + "/tests/fixtures/" + name,
                     std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

render_context *fixture_render_create() {
    // Allegro is started once per process; a failed start leaves started false, so the next call
    // tries again.
    static bool started = false;
    if (!started) {
        started = al_init() && al_init_primitives_addon();
        EXPECT_TRUE(started);
    }
    auto *render = new render_context{};
    render->width = 480;
    render->height = 270;
    render->fast_draw = fast_draw_create(0, true);
    // Memory bitmaps need no display and can be read pixel by pixel with al_get_pixel.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->screen = al_create_bitmap(480, 270);
    render->effect = al_create_bitmap(480, 270);
    render->bitmaps[FIXTURE_TILESET] = al_create_bitmap(256, 256);
    return render;
}

void fixture_render_destroy(render_context *render) {
    if (!render) return;
    al_destroy_bitmap(render->bitmaps[FIXTURE_TILESET]);
    al_destroy_bitmap(render->effect);
    al_destroy_bitmap(render->screen);
    fast_draw_destroy(render->fast_draw);
    delete render;
}

ALLEGRO_BITMAP *fixture_picture(render_context *render, int id, int w, int h, ALLEGRO_COLOR c) {
    // The current target is saved and restored only if one was set, so callers keep drawing where
    // they were.
    ALLEGRO_BITMAP *target = al_get_target_bitmap();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *picture = al_create_bitmap(w, h);
    al_set_target_bitmap(picture);
    al_clear_to_color(c);
    if (target) al_set_target_bitmap(target);
    render->bitmaps[id] = picture;
    return picture;
}

audio_context *fixture_audio_create() {
    auto *audio = new audio_context{};
    audio->music_name = "";
    audio->music_volume = 0.5f;
    audio->sound_volume = 0.5f;
    return audio;
}

stage_build recording_build(build_recorder *recorder) {
    // Positional initialisation: the callbacks must appear in the order of stage_build's fields.
    return {recorder,       rec_preset, rec_grid,     rec_object, rec_tile,
            rec_zone_count, rec_block,  rec_platform, rec_close};
}

// Hashes each line followed by a newline; the hex buffer holds 64 digits plus the terminator.
std::string recorded_digest(const build_recorder &recorder) {
    sha256 h;
    sha256_init(&h);
    for (const std::string &line : recorder.stream) {
        sha256_update(&h, line.data(), line.size());
        sha256_update(&h, "\n", 1);
    }
    char hex[65];
    sha256_hex(&h, hex);
    return hex;
}

void test_body_place(float x, float y, float vx, float vy) {
    // Clears the whole record, flags included, before placing a 12 x 16 body. The horizontal
    // motion has no acceleration or limit, and the vertical one falls with GRAVITY up to FALL_MAX.
    test_body = {};
    box_make(&test_body.b, x, y, 12, 16);
    motion_set(&test_body.mx, vx, 0, MOTION_NO_LIMIT, 0);
    motion_set(&test_body.my, vy, GRAVITY, FALL_MAX, 0);
}

game_state *test_level_new() {
    game_state *s = state_alloc();
    // Returns null if the state cannot be allocated.
    if (!s) return nullptr;
    s->setup = test_level_setup;
    s->tick[PHASE_MAIN] = test_level_tick;
    s->draw[PHASE_MAIN] = test_level_draw;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    return s;
}

int frame(game_state *s, render_context *render, bool draw) {
    zone_clear_dynamic(s);
    // The phase is read again before each step, so an input or tick that changes the phase makes
    // this frame draw the new phase.
    if (s->phase >= 0 && s->phase < STATE_INPUT_SLOTS && s->input[s->phase]) s->input[s->phase](s);
    if (s->phase >= 0 && s->phase < STATE_PHASE_SLOTS && s->tick[s->phase]) s->tick[s->phase](s);
    if (draw && s->phase >= 0 && s->phase < STATE_PHASE_SLOTS && s->draw[s->phase]) {
        // anim_step is 1 only while drawing, so animations move on drawn frames alone.
        render->anim_step = 1;
        s->draw[s->phase](s, render);
        render->anim_step = 0;
    }
    // Returns the number of sounds queued this frame and empties the queue for the next one.
    int sounds = s->sounds.count;
    s->sounds.count = 0;
    return sounds;
}

void LevelTest::SetUp() {
    render = fixture_render_create();
    audio = fixture_audio_create();
    s = state_alloc();
    ASSERT_NE(s, nullptr);
    s->fps = 60.0;
    // A fixed seed makes random behaviour repeat from run to run.
    game_srand(7);
    // These globals outlive any single state, so each test resets them to start with no restart
    // factory recorded, no death and a fresh intro.
    level_restart_reset();
    level_died_last_run = 0;
    level_intro_reset();
    test_body = {};
}

void LevelTest::TearDown() {
    state_free(s);
    delete audio;
    fixture_render_destroy(render);
}

// Replaces the fixture's empty state with the test level, resetting it before running its setup.
void LevelTest::build_test_level() {
    game_state *made = test_level_new();
    ASSERT_NE(made, nullptr);
    state_free(s);
    s = made;
    s->fps = 60.0;
    level_reset(s);
    s->setup(s, render, audio);
}
