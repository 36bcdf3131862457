/*
 * Checks stage 2-2: its setup and restart, the random water drop, the cave's brightening, and the
 * door pipe to the secret room. The drop test replays the seeded random sequence to learn, for
 * each seed, where the tick draws its numbers. It then checks the real tick against that. The
 * other tests build a state, set the player or camera, and run ticks, draws or whole frames.
 */
#include "stages/world2/stage_2_2.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/giant_squid.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/update.h"
#include "stages/world2/stage_2_2_room.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage22Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_2_2_new, mode);
    }
};
} // namespace

TEST_F(Stage22Test, SetupPlacesTheLeaperTheTenTentaclesTheRockAndTheSign) {
    for (int visit = 0; visit < 2; visit++) { // a restart builds the same again
        SCOPED_TRACE(visit);
        build();
        ASSERT_EQ(t->leapers.count, 1);
        EXPECT_FLOAT_EQ(t->leapers.box[0].x, 544.0f);
        EXPECT_FLOAT_EQ(t->leapers.trigger_x[0], 384.0f);
        EXPECT_FLOAT_EQ(t->leapers.top_y[0], 128.0f);
        const float xs[] = {320, 464, 1056, 1200, 1504, 1696, 1712, 1744, 2256, 3344};
        const tentacle_list &tl = actor_tentacles_record();
        ASSERT_EQ(tl.count, 10);
        for (int i = 0; i < 10; i++) {
            EXPECT_FLOAT_EQ(tl.box[i].x, xs[i]) << i;
            EXPECT_FLOAT_EQ(tl.trigger_x[i], xs[i] - 32.0f) << i;
        }
        // The fourth and seventh hang from the ceiling and stop 40 px lower.
        EXPECT_FLOAT_EQ(tl.limit_y[3], 8.0f);
        EXPECT_FLOAT_EQ(tl.limit_y[6], 8.0f);
        EXPECT_FLOAT_EQ(tl.limit_y[0], 176.0f);
        ASSERT_EQ(t->decoy_walls.count, 1);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[0].x, 2400.0f);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[0].w, 64.0f);
        EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_BLUE_ROCK_WALL);
        ASSERT_EQ(t->signs.count, 1);
        EXPECT_FLOAT_EQ(t->signs.box[0].x, 1616.0f);
        EXPECT_EQ(t->signs.bitmap[0], BMP_THE_BEAST_SIGN);
        ASSERT_EQ(t->warp_pipes.count, 1);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 2432.0f);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 240.0f);
        EXPECT_EQ(t->warp_pipes.sprite[0].anim.getter, frame_warp_entry_a);
        // A few frames of play before the restart.
        for (int f = 0; f < 30; f++)
            frame(t, render);
    }
    // The chained run has no door pipe, yet the decoy rock still stands.
    build(PLAY_MODE_RUN);
    EXPECT_EQ(t->decoy_walls.count, 1) << "the rock stands over an empty chamber";
}

TEST_F(Stage22Test, ADropFallsOnlyWhereTheDrawnPlaceIsPastX80AndOneFrameInTwenty) {
    // The tick draws the place first, then the level and the squid take
    // their numbers, then the chance, drawn only for a place past 80. A twin
    // run without the drop tells where the chance falls in a seed's sequence.
    const auto sequence = [](uint32_t seed, int n) {
        game_srand(seed);
        std::vector<int32_t> v(static_cast<size_t>(n));
        for (int32_t &x : v)
            x = game_rand();
        return v;
    };
    // Draws the next three numbers and finds where they first appear in seq. The index is how many
    // numbers were taken since seeding; it is -1, with a failure, if they are not among the first
    // 400.
    const auto position_after = [&](uint32_t seed, const std::vector<int32_t> &seq) {
        int32_t next[3];
        for (int32_t &x : next)
            x = game_rand();
        for (size_t k = 0; k + 3 <= seq.size(); k++)
            if (seq[k] == next[0] && seq[k + 1] == next[1] && seq[k + 2] == next[2])
                return static_cast<int>(k);
        ADD_FAILURE() << "seed " << seed << ": the sequence was lost";
        return -1;
    };
    struct outcome {
        uint32_t seed;
        float x;
        bool drop;
        int chance_at; // where the chance is drawn in the sequence
    };
    // How many numbers the level and the squid take depends on the seed, so
    // each seed gets a twin run without the tick's own draws.
    const auto twin = [&](uint32_t seed, const std::vector<int32_t> &seq) {
        build();
        game_srand(seed);
        rand_float(0.0f, 544.0f);
        level_update(t);
        actor_giant_squid_update(t);
        return position_after(seed, seq);
    };
    std::vector<outcome> found[3]; // a drop; past 80 but no drop; at 80 or less
    for (uint32_t seed = 1; seed < 4000; seed++) {
        const std::vector<int32_t> seq = sequence(seed, 400);
        // The place is the seed's first number scaled to 0-544, as rand_float does above. A number
        // at a quarter of GAME_RAND_MAX gives x 136.
        const float x = static_cast<float>(seq[0]) / GAME_RAND_MAX * 544.0f;
        // Seeds whose group already holds two are skipped, so at most six seeds are traced in
        // full.
        if (x <= 80.0f && found[2].size() >= 2) continue;
        if (x > 80.0f && found[0].size() >= 2 && found[1].size() >= 2) continue;
        const int at = twin(seed, seq);
        ASSERT_GE(at, 1);
        // One frame in twenty: the drop falls when the chance number is a multiple of 20.
        const bool drop = x > 80.0f && seq[static_cast<size_t>(at)] % 20 == 0;
        std::vector<outcome> &group = found[x <= 80.0f ? 2 : drop ? 0 : 1];
        if (group.size() < 2) group.push_back({seed, x, drop, at});
        if (found[0].size() >= 2 && found[1].size() >= 2 && found[2].size() >= 2) break;
    }
    // Fails if any of the three cases found no seed below 4000.
    ASSERT_FALSE(found[0].empty() || found[1].empty() || found[2].empty());
    for (const auto &group : found)
        for (const outcome &c : group) {
            SCOPED_TRACE(testing::Message() << "seed " << c.seed << " x " << c.x);
            const std::vector<int32_t> seq = sequence(c.seed, 400);
            // twin builds its own state, so t is built again before the real tick.
            const int at = twin(c.seed, seq);
            build();
            game_srand(c.seed);
            stage_2_2_tick(t);
            ASSERT_EQ(t->water_drops.count, c.drop ? 1 : 0);
            if (c.drop) {
                EXPECT_FLOAT_EQ(t->water_drops.box[0].x, c.x);
            }
            // The chance past 80, and the drop's size when it falls.
            const int taken = (c.x > 80.0f ? 1 : 0) + (c.drop ? 1 : 0);
            // With x 100 and the chance at index 5, the sequence ends at 6 without a drop and at 7
            // with one. At x 80 or less it stays at 5.
            EXPECT_EQ(position_after(c.seed, seq), at + taken)
                << "the chance is drawn only for a place past 80";
        }
}

TEST_F(Stage22Test, TheCaveBrightensWithTheViewAndHoldsAtFullStrengthFromX1000) {
    build();
    solid_bitmap(BMP_BG_CAVE3, 480, 270, al_map_rgb(200, 200, 200));
    al_set_target_bitmap(render->screen);
    const struct {
        float view_x;
        int want;
    } cases[] = {{0.0f, 0}, {500.0f, 100}, {1000.0f, 200}, {3040.0f, 200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_2_2_draw(t, render);
        EXPECT_NEAR(px(render->screen, 470, 5, 0), c.want, 1);
    }
}

TEST_F(Stage22Test, StandingOnTheDoorEndsTheStageASecondLaterTowardsTheRoom) {
    build();
    // Stands the player on the door pipe, whose top is at y 240 from x 2432.
    t->player.box.x = 2440.0f;
    t->player.box.y = 240.0f - t->player.box.h;
    box_refresh(&t->player.box);
    // The fixture's helper must report at least one frame run before the wait for the fade begins.
    const int frames = run_while_main(200);
    ASSERT_GT(frames, 0);
    // Up to 200 more frames are allowed for the fade to the room, and the player must not die on
    // the way.
    for (int f = 0; f < 200 && t->phase != PHASE_FADE_OUT; f++)
        frame(t, render);
    ASSERT_EQ(t->phase, PHASE_FADE_OUT);
    EXPECT_EQ(t->next, stage_2_2_room_new);
    EXPECT_EQ(t->player.died, 0);
}
