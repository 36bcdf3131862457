// The shared harness of the level engine's tests: a zeroed heap state at 60
// frames a second with seeded random numbers, a hand-made render context
// drawing into memory bitmaps, a hand-made audio context, a recording build
// interface for the stage-data loader, the frame helper, and the small test
// level of tests/fixtures/test_level.stg with one test body.
#pragma once
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/audio.h"
#include "core/render.h"
#include "core/state.h"
#include "level/stage_loader.h"

constexpr int FIXTURE_TILESET = 231; // BMP_TILESET

// The text of a file under tests/fixtures/.
std::string fixture_text(const char *name);

// 480 x 270 with memory bitmaps for the screen, the effect buffer and the
// tile sheet, and an indexed sprite batch. Starts Allegro once.
render_context *fixture_render_create();
void fixture_render_destroy(render_context *render);
// A w x h memory picture of one colour, installed as bitmap id; the caller
// destroys it and clears the slot when done.
ALLEGRO_BITMAP *fixture_picture(render_context *render, int id, int w, int h, ALLEGRO_COLOR c);
// No stream, volumes 0.5: no audio device needed.
audio_context *fixture_audio_create();

// Records every call of the loader: counts by kind and the stream lines the
// calls stand for, rebuilt from their arguments.
struct build_recorder {
    std::vector<std::string> stream;
    std::vector<int32_t> presets;
    std::map<std::string, int> objects;      // by operation name, before the tiles
    std::map<std::string, int> post_objects; // after the last zone
    int coin_numbers = 0; // coin_spawn and item blocks of content 0, before the tiles
    uint32_t cols = 0, rows = 0;
    int tiles[5] = {};
    int32_t zone_count = -1;
    int blocks = 0, platforms = 0, closes = 0;
    long close_blocks = 0, close_platforms = 0; // sums of the close counts
    bool platform_height_own_y = true, platform_height_cell = true;
};
stage_build recording_build(build_recorder *recorder);
// The lower-case SHA-256 of the recorded stream, one LF after each line.
std::string recorded_digest(const build_recorder &recorder);

// One body moved and resolved by the test level's tick.
struct test_body_record {
    box b;
    motion mx, my;
    contact_flags flags;
};
extern test_body_record test_body;
// Places a 12 x 16 body (Pimbor's size) falling at the 3.5 limit under gravity.
void test_body_place(float x, float y, float vx, float vy);

// The test level's factory: setup loads the fixture through the loader.
game_state *test_level_new();

// One frame in the order of the runner's running phase; draws when asked.
// Returns the number of sounds the frame queued (and clears them).
int frame(game_state *s, render_context *render, bool draw = false);

class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the test level into s through the engine, as its setup does.
    void build_test_level();

    game_state *s = nullptr;
    render_context *render = nullptr;
    audio_context *audio = nullptr;
};
