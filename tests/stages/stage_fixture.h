// What the stage and room tests share: the level fixture's render and audio,
// a stage made by its factory and set up as the runner would (level reset,
// the profile's play mode, 60 frames a second, the main phase), one-colour
// pictures in place of the archive's, and pixel reads of the screen.
#pragma once
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <initializer_list>
#include <vector>

#include "core/profile.h"
#include "core/state.h"
#include "tests/level/level_fixture.h"
#include "tests/screens/screen_input.h"

// The slots every stage factory fills alike, the stage's own aside; with
// paused_tick false the pause's tick slot is left for the stage to fill.
void expect_shared_slots(const game_state *state, bool paused_tick = true);

// A stage factory's own slots and looks, as a world's table gives them.
struct stage_looks {
    const char *name;
    state_factory factory;
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    const char *music; // the file, or null where only the loop is checked
    double loop_start, loop_end;
    color dark;
    int32_t style;
    bool paused_tick = true; // false: the stage's tick fills the pause slot itself
};
// A state from the factory of r carries r's slots and looks and the shared slots.
void expect_factory_looks(const stage_looks &r);
// The grid, zones, tiles per layer, blocks and platforms of a set-up state
// against the row of stages/data's counts table for its layout.
void expect_layout_counts(const game_state *state, const char *layout);

// One state of a world's table: its looks, its layout, its stage index, the
// coin index its setup leaves, and the stage the chained run names after it.
struct world_row {
    stage_looks looks;
    const char *layout;
    int32_t stage, coin_index;
    state_factory run_next; // null for a room
};

// A stage coin by where it is placed: a loose coin or a coin block.
struct coin_place {
    float x, y;
    bool block;
};

// One coin of stage (world, stage) taken before its setup: the one at gone
// is left out (or spent, a block), the one at kept still has kept_number.
struct taken_coin {
    state_factory factory;
    int32_t world, stage, taken;
    coin_place gone, kept;
    int kept_number;
};

class StageTest : public LevelTest {
  protected:
    void TearDown() override;
    // Frees the stage made before, then makes and sets up this one, with
    // copy as its profile when given; in is bound to it.
    game_state *build(state_factory factory, int32_t mode = PLAY_MODE_NORMAL,
                      const profile *copy = nullptr);
    // Builds factory as stage (world, stage) in normal play and in the run,
    // with none and with every coin taken: the coins, in number order from
    // first, carry their numbers, and taken ones are left out (loose) or
    // spent (blocks) outside the run.
    void expect_coin_numbering(state_factory factory, int32_t world, int32_t stage,
                               const std::vector<coin_place> &coins, int32_t first);
    // Lets the pickup of the room in t hop out and land, puts the player on
    // it and runs tick once: it is gone, the copy's flag is set, the banner
    // shows msg and the cue plays.
    void expect_pickup_taken(void (*tick)(game_state *), int32_t flag, int32_t msg);
    // The two halves of build, for a test that changes the profile between:
    // make frees the stage before and makes this one; set_up sets t up.
    game_state *make(state_factory factory, int32_t mode = PLAY_MODE_NORMAL,
                     const profile *copy = nullptr);
    void set_up();
    // The coin number of the coin block (block) or loose coin at (x, y);
    // -2 when there is none there.
    int coin_number_at(float x, float y, bool block) const;
    // Each case built in normal play with its coin taken, as taken_coin says.
    void expect_taken_coins_keep_numbers(std::initializer_list<taken_coin> cases);
    // With every one of pictures missing, each state of rows set up (prepare
    // run on it first, when given) and run three frames, drawn and lit: none
    // leaves its main phase.
    void expect_draws_skip_missing(const std::vector<world_row> &rows,
                                   const std::vector<int> &pictures,
                                   void (*prepare)(game_state *) = nullptr);
    // The player held still above the level with its right edge at x2, so
    // the level update leaves its x where the test put it.
    void right_edge_at(float x2);
    // How often id was queued at exactly x since the queue was last cleared.
    int sounds_at(int32_t id, float x) const;
    // Frees t before a test makes its next state by hand.
    void drop();
    // Builds factory with copy as its profile when given: its layout's
    // counts, its coin index, and the restart it registers, its own or, for
    // a room, the one the stage before it left.
    void expect_setup(state_factory factory, const char *layout, int32_t coin_index, bool room,
                      const profile *copy = nullptr);
    // The player standing with its feet at y, its left edge at x.
    void put(float x, float y);
    // Each factory's state, set up and then moved by prepare when given,
    // plays and draws three frames and its lights while the given pictures
    // are missing.
    void expect_draws_skip_missing(std::initializer_list<state_factory> factories,
                                   std::initializer_list<int> pictures,
                                   void (*prepare)(game_state *) = nullptr);
    // A picture of one colour under id until the test ends.
    void solid_bitmap(int id, int w, int h, ALLEGRO_COLOR c);
    // Channel 0 to 3 (red, green, blue, alpha) of a pixel, as a byte.
    static unsigned char px(ALLEGRO_BITMAP *b, int x, int y, int channel);
    // Runs the frame helper until the state leaves its main phase; the
    // frames it took, or -1 after limit.
    int run_while_main(int limit);

    game_state *t = nullptr;
    screen_input in;
    std::vector<int> made;
};
