/*
 * Tests for how the map screen answers input and ticks. They cover entering a node by holding
 * jump, buying castles with coins, switching characters, pausing, walking to a target, the bounds
 * of the walk, node grow and scroll animations, and the hidden key sequence. A node only counts as
 * under the player once map_nodes_update has set its near flag, so tests place the player and
 * update the nodes before calling map_input. Walk targets and sequence progress live in map_s
 * rather than in the state, so they outlive a freed map.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <algorithm>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "level/tongue.h"
#include "screens/map.h"
#include "screens/services.h"
#include "stages/castles/castle_1.h"
#include "stages/castles/castle_4.h"
#include "stages/world2/stage_2_1.h"
#include "tests/screens/map_fixture.h"

namespace {
// Only its address is used: it fills the SND_PAUSE sample slot while the pause test runs, and the
// slot is cleared again at the end.
char fake_pause_sample;
constexpr float CASTLE_1_X = 280.0f; // inside castle 1's box (272, 160, 32, 32)
} // namespace

// With world 2 open, world 1's nodes are indices 0 to 2, so 2-1 is node 3. Holding jump there
// starts the scripted entry: the profile moves to world 1, stage 0, a 90-frame timer starts, and
// the player gets a jump impulse under a small 0.01 gravity.
TEST_F(MapTest, HoldingJumpOnANodeEntersItAfterOneAndAHalfSeconds) {
    s->profile.flags[PFLAG_WORLD_OPEN] = 1;
    setup();
    place_player(386.0f); // on 2-1
    map_nodes_update(s);
    ASSERT_EQ(s->map_nodes.near[3], 1);
    in.hold(ACTION_JUMP); // held from before: no fresh press needed
    s->sounds.count = 0;
    map_input(s);
    const map_node_pool &n = s->map_nodes;
    EXPECT_EQ(s->phase, PHASE_SCRIPTED);
    EXPECT_EQ(s->tick[PHASE_SCRIPTED], map_enter_tick);
    EXPECT_EQ(s->input[PHASE_SCRIPTED], nullptr);
    EXPECT_EQ(s->profile.world, 1);
    EXPECT_EQ(s->profile.stage, 0);
    EXPECT_EQ(n.entry_timer[3].frames, 90);
    EXPECT_FLOAT_EQ(s->player.motion_y.accel, 0.01f);
    EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE);
    EXPECT_EQ(n.scale_x_tween[3].duration, 1.0f);
    EXPECT_EQ(sounds_of(SND_JUMP), 1);

    // The clock is stopped and died is set so the loop can show that the entry restarts the clock
    // and clears died.
    level_clock_stop();
    s->player.died = 1;
    int course_step = 0, ticks = 0;
    float end_scale = 0.0f, top = s->player.box.y;
    // The 200-tick cap stops the loop if the phase never leaves PHASE_SCRIPTED. The entry is
    // expected to end after 89 ticks.
    while (s->phase == PHASE_SCRIPTED && ticks < 200) {
        s->sounds.count = 0;
        map_enter_tick(s);
        ticks++;
        top = std::min(top, s->player.box.y);
        // The course sound must come exactly once, at tick 47, when the shrinking sprite's scale
        // is 0.06. From tick 51 the scale holds at -0.02.
        if (sounds_of(SND_COURSE)) {
            EXPECT_EQ(course_step, 0) << "the course sound plays once";
            course_step = ticks;
            EXPECT_NEAR(s->player.sprite.scale_x, 0.06f, 1e-5f);
        }
        if (ticks == 51) end_scale = s->player.sprite.scale_x;
    }
    EXPECT_EQ(course_step, 47);
    EXPECT_NEAR(end_scale, -0.02f, 1e-4f);
    EXPECT_EQ(s->player.sprite.scale_x, end_scale) << "shrinking stops after step 51";
    EXPECT_EQ(ticks, 89);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, stage_2_1_new);
    EXPECT_EQ(s->player.died, 0);
    EXPECT_TRUE(level_clock_running());
    EXPECT_LT(top, 150.0f) << "the player jumped off the node";
    EXPECT_GE(s->player.box.y, 200.0f) << "and dropped out of sight behind the ground";
}

// Castle 1 for sale is already locked node 0, so this added castle is index 1. At x 50 it overlaps
// node 0 at x 66, so the player at 70 is near both.
TEST_F(MapTest, ANodeIsTriedBeforeACastleAndAnUnboundJumpDoesNeither) {
    setup();
    give_coins(20);
    map_add_locked_node(s, 50.0f, 144.0f, castle_1_new, 24, BMP_MAP_1_5_ICON, 15, 1, 5);
    place_player(70.0f);
    map_nodes_update(s);
    ASSERT_EQ(s->map_locked_nodes.near[1], 1);
    in.hold(ACTION_JUMP);
    map_input(s);
    EXPECT_EQ(s->phase, PHASE_SCRIPTED);
    EXPECT_EQ(s->profile.coins_spent, 0);
    // Entering a node leaves the raw jump at 1, unlike a purchase, which swallows it.
    EXPECT_EQ(in.raw[ACTION_JUMP], 1);

    // Resets the phase and node 0's timer so the same spot can be tried again. With jump unbound,
    // neither the node nor the castle reacts, but walking still works.
    s->phase = PHASE_MAIN;
    s->map_nodes.entry_timer[0] = {};
    s->binding[ACTION_JUMP] = nullptr;
    s->binding[ACTION_RIGHT] = &in.raw[ACTION_RIGHT];
    in.hold(ACTION_RIGHT);
    map_input(s);
    EXPECT_EQ(s->phase, PHASE_MAIN);
    EXPECT_EQ(s->profile.coins_spent, 0);
    EXPECT_EQ(s->player.held_right, 1) << "walking still works";
}

TEST_F(MapTest, TheCharacterSwitchCyclesThroughTheUnlockedOnes) {
    struct cycle {
        std::vector<int> flags;
        // Starting from Pimbor, each press moves to the next unlocked character in the order
        // Dalvet, Brimvi, Krobb, Skavvit, Orlavi, Grenzel, and then back to Pimbor. Flag indices 0
        // to 5 unlock all six others in the fourth case.
        std::vector<int> order; // characters after each press, starting from Pimbor
    } cases[] = {
        {{PFLAG_UNLOCKED_GRENZEL}, {CHAR_GRENZEL, CHAR_PIMBOR, CHAR_GRENZEL}},
        {{PFLAG_UNLOCKED_ORLAVI}, {CHAR_ORLAVI, CHAR_PIMBOR}},
        {{PFLAG_UNLOCKED_BRIMVI, PFLAG_UNLOCKED_ORLAVI}, {CHAR_BRIMVI, CHAR_ORLAVI, CHAR_PIMBOR}},
        {{0, 1, 2, 3, 4, 5},
         {CHAR_DALVET, CHAR_BRIMVI, CHAR_KROBB, CHAR_SKAVVIT, CHAR_ORLAVI, CHAR_GRENZEL,
          CHAR_PIMBOR}},
        {{}, {CHAR_PIMBOR}},
    };
    for (const cycle &c : cases) {
        state_free(s);
        s = map_new();
        in.bind(s);
        s->fps = 60.0;
        for (int f : c.flags)
            s->profile.flags[f] = 1;
        setup();
        for (int expected : c.order) {
            // Tongue counters, sounds and effect pools are cleared before each press, so the
            // counts below belong to that press alone.
            tongue_counters_clear();
            s->sounds.count = 0;
            s->dust_particles.count = 0;
            s->puffs.count = 0;
            s->sparkles.count = 0;
            screen_input::press(s, ACTION_CHANGE_CLOTHES);
            map_input(s);
            // Releasing the hold makes the next press a fresh one.
            s->hold[ACTION_CHANGE_CLOTHES] = 0;
            EXPECT_EQ(s->profile.character, expected) << c.flags.size();
            EXPECT_EQ(s->player.character, expected);
            // A switch plays one poof, makes 20 sparkles and throws puffs and dust. With no other
            // character unlocked, nothing changes and none of these appear.
            const bool switched = !c.flags.empty();
            EXPECT_EQ(sounds_of(SND_POOF), switched ? 1 : 0);
            EXPECT_EQ(s->sparkles.count, switched ? 20 : 0);
            EXPECT_EQ(s->puffs.count > 0, switched);
            EXPECT_EQ(s->dust_particles.count > 0, switched);
        }
    }
}

TEST_F(MapTest, PausingTheMapSoundsTwiceAndStartsThePanelBelow) {
    // The recording audio ops count plays. Opening the pause must play two sounds and start the
    // pause panel at y 270.
    audio_ops_set(audio_ops_recording());
    audio_recorded = {};
    audio->samples[SND_PAUSE] = reinterpret_cast<ALLEGRO_SAMPLE *>(&fake_pause_sample);
    setup();
    screen_input::press(s, ACTION_PAUSE);
    map_input(s);
    EXPECT_EQ(s->phase, PHASE_PAUSED);
    EXPECT_EQ(audio_recorded.played, 2);
    EXPECT_EQ(pause_s.panel_y, 270.0f);
    // Restores the sample slot and the normal audio ops so later tests do not record.
    audio->samples[SND_PAUSE] = nullptr;
    audio_ops_set(nullptr);
}

TEST_F(MapTest, CastlesAreBoughtWithExactlyEnoughCoinsAndNotWithFewer) {
    struct purchase {
        int coins;
        bool bought;
    } cases[] = {{15, true}, {14, false}};
    for (const purchase &c : cases) {
        state_free(s);
        s = map_new();
        in.bind(s);
        s->fps = 60.0;
        give_coins(c.coins);
        setup();
        place_player(CASTLE_1_X);
        map_nodes_update(s);
        in.hold(ACTION_JUMP);
        s->sounds.count = 0;
        map_input(s);
        // Either way, the phase stays PHASE_MAIN. A purchase sets PFLAG_CASTLE_OPEN, moves the
        // castle from the locked list into a fourth ordinary node, spends every coin and starts a
        // 15-frame purchase countdown. A failed purchase only plays a boing.
        EXPECT_EQ(in.raw[ACTION_JUMP], 0) << "the jump is swallowed either way";
        EXPECT_EQ(s->phase, PHASE_MAIN);
        EXPECT_EQ(s->profile.flags[PFLAG_CASTLE_OPEN], c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(s->map_locked_nodes.count, c.bought ? 0 : 1);
        EXPECT_EQ(s->map_nodes.count, c.bought ? 4 : 3);
        EXPECT_EQ(sounds_of(SND_BOING), c.bought ? 0 : 1);
        EXPECT_EQ(sounds_of(SND_POOF), c.bought ? 1 : 0);
        EXPECT_EQ(profile_coins_available(&s->profile), c.bought ? 0 : 14);
        EXPECT_EQ(map_s.map_purchase_countdown, c.bought ? 15 : 0);
        if (!c.bought) continue;
        EXPECT_EQ(s->map_nodes.box[3].x, 256.0f + 10) << "the bought castle lands at x + 8";
        EXPECT_EQ(s->map_nodes.factory[3], castle_1_new);
        EXPECT_EQ(s->map_nodes.stage[3], 4);
        EXPECT_GT(s->map_nodes.entry_tween[3].speed, 0.0f) << "it rises into place";
        in.hold(ACTION_JUMP, false);
        map_nodes_update(s);
        map_input(s);
        EXPECT_EQ(s->phase, PHASE_MAIN) << "the same press does not enter the new node";
    }
}

TEST_F(MapTest, EachCastleForSaleKeepsItsOwnPriceAndFlag) {
    s->profile.flags[PFLAG_WORLD_OPEN] = 1;     // world 2
    s->profile.flags[PFLAG_WORLD_OPEN + 2] = 1; // world 4, as a warp room opens it
    give_coins(80);
    setup();
    // Worlds 2 and 4 open put three castles for sale: those of worlds 1, 2 and 4.
    ASSERT_EQ(s->map_locked_nodes.count, 3);
    // Castle 2 sits at column 9, x 592 to 624, so x 600 is inside it.
    place_player(64.0f * 9 + 24); // castle 2
    map_nodes_update(s);
    in.hold(ACTION_JUMP);
    map_input(s);
    EXPECT_EQ(s->profile.flags[PFLAG_CASTLE_OPEN + 1], 1);
    EXPECT_EQ(s->profile.flags[PFLAG_CASTLE_OPEN], 0);
    EXPECT_EQ(s->profile.flags[PFLAG_CASTLE_OPEN + 3], 0);
    EXPECT_EQ(s->profile.coins_spent, 30);
    const map_locked_node_pool &l = s->map_locked_nodes;
    // Buying castle 2 fills its slot with the last castle, world 4's, which has cost 37, flag 27
    // (24 plus 3) and factory castle_4_new. Castle 1 stays in slot 0.
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l.cost[0], 15);
    EXPECT_EQ(l.cost[1], 37) << "the last castle moved into the bought one's place";
    EXPECT_EQ(l.unlock_flag[1], 27);
    EXPECT_EQ(l.factory[1], castle_4_new);
}

TEST_F(MapTest, TheWalkTargetIsFoundWhenItsNodeExistsAndKeptUntilThen) {
    // Stored as world 3, stage 0. While world 4 is closed, ticks leave the target waiting and
    // map_walk_x at 0.
    map_set_walk_target(4, 1);
    setup();
    for (int k = 0; k < 5; k++)
        map_tick(s);
    EXPECT_EQ(map_s.map_walk_world, 3) << "world 4 is closed: the target waits";
    EXPECT_EQ(map_s.map_walk_x, 0.0f);

    state_free(s);
    s = map_new();
    s->fps = 60.0;
    s->profile.flags[PFLAG_WORLD_OPEN + 2] = 1;
    setup();
    map_tick(s);
    EXPECT_EQ(map_s.map_walk_world, 0);
    EXPECT_EQ(map_s.map_walk_stage, 0);
    // With only world 4 opened, its first node is at column 6, x 386. The first tick clears the
    // target and sets the walk goal at 370, 16 pixels left of that node, with a walk speed of 2.
    EXPECT_EQ(map_s.map_walk_x, 64.0f * 6 - 14);
    EXPECT_EQ(s->player.motion_x.speed, 2.0f);
    // The walk ends when map_walk_x returns to 0, and the player then stands between 370 and 386.
    for (int k = 0; k < 400 && map_s.map_walk_x != 0.0f; k++)
        map_tick(s);
    EXPECT_EQ(map_s.map_walk_x, 0.0f);
    EXPECT_GE(s->player.box.x, 64.0f * 6 - 14);
    EXPECT_LT(s->player.box.x, 64.0f * 6 + 2);
}

TEST_F(MapTest, TheWalkIsHeldInsideTheMap) {
    setup();
    for (int k = 0; k < 30; k++)
        map_tick(s); // settle on the ground
    // 330 is past this map's right limit of 320, so one tick puts the player back at 320 and turns
    // the walk to speed -2.
    place_player(330.0f);
    map_tick(s);
    EXPECT_EQ(s->player.box.x, 320.0f);
    EXPECT_EQ(s->player.motion_x.speed, -2.0f);

    // At y 250 and falling, one tick stops the player's vertical speed and acceleration.
    s->player.box.y = 250.0f;
    box_refresh(&s->player.box);
    s->player.motion_y.speed = 3.0f;
    map_tick(s);
    EXPECT_EQ(s->player.motion_y.speed, 0.0f);
    EXPECT_EQ(s->player.motion_y.accel, 0.0f);
}

TEST_F(MapTest, NodesGrowUnderThePlayerAndShrinkWhenLeft) {
    setup();
    const map_node_pool &n = s->map_nodes;
    // 130 updates with the player away at x 20 let every node finish rising before the test
    // starts.
    place_player(20.0f);
    for (int k = 0; k < 130; k++)
        map_nodes_update(s); // every node in place
    place_player(66.0f);
    map_nodes_update(s);
    EXPECT_EQ(n.near[0], 1);
    EXPECT_EQ(n.scale_x_tween[0].duration, 1.0f);
    int frames = 1;
    while (n.anim_state[0] != MAP_NODE_SCROLLING && frames < 100) {
        map_nodes_update(s);
        frames++;
    }
    // Node 0's grow tween lasts 1.0. Scrolling starts when the grow ends, at full scale, about 62
    // updates in, and then runs until scroll reaches 96.5 and the node is at rest.
    EXPECT_NEAR(frames, 62, 2) << "the window starts scrolling when the grow ends";
    EXPECT_NEAR(n.scale_x[0], 1.0f, 0.01f);
    while (n.anim_state[0] == MAP_NODE_SCROLLING && frames < 400) {
        map_nodes_update(s);
        frames++;
    }
    EXPECT_EQ(n.scroll[0], 96.5f);
    EXPECT_EQ(n.anim_state[0], MAP_NODE_AT_REST);

    place_player(130.0f); // onto 1-2
    // After leaving, scroll counts down by one each update: 10.5 becomes 9.5, and twelve more
    // updates would reach -2.5, but it holds at -0.5. A 2.0 shrink tween brings the node back to
    // 0.5 scale.
    s->map_nodes.scroll[0] = 10.5f;
    map_nodes_update(s);
    EXPECT_EQ(n.near[0], 0);
    EXPECT_EQ(n.scale_x_tween[0].duration, 2.0f);
    EXPECT_EQ(n.scroll[0], 9.5f);
    for (int k = 0; k < 12; k++)
        map_nodes_update(s);
    EXPECT_EQ(n.scroll[0], -0.5f);
    for (int k = 0; k < 130; k++)
        map_nodes_update(s);
    EXPECT_NEAR(n.scale_x[0], 0.5f, 0.005f);
    EXPECT_NEAR(n.scale_y[0], 0.5f, 0.005f);
}

TEST_F(MapTest, TheHiddenSequenceIgnoresWrongPressesAndSurvivesVisits) {
    // The sequence uses only the two spare actions, so the wrong presses below can never match it.
    for (int32_t a : MAP_SEQUENCE)
        EXPECT_TRUE(a == ACTION_SPARE_16 || a == ACTION_SPARE_17);
    setup();
    const int wrong[] = {ACTION_LEFT, ACTION_RIGHT, ACTION_CHANGE_CLOTHES, ACTION_MENU_CONFIRM,
                         ACTION_MENU_UP};
    auto press = [&](int action) {
        screen_input::press(s, action);
        map_input(s);
        s->hold[action] = 0;
    };
    for (int step = 0; step < 9; step++) {
        for (int a : wrong)
            press(a);
        // Presses whichever spare action the current step does not want. It must keep the
        // progress, as the five unrelated actions do.
        press(MAP_SEQUENCE[step] == ACTION_SPARE_16 ? ACTION_SPARE_17 : ACTION_SPARE_16);
        EXPECT_EQ(map_s.map_sequence_step, step) << "a wrong press keeps the progress";
        press(MAP_SEQUENCE[step]);
        EXPECT_EQ(map_s.map_sequence_step, step + 1);
        // Halfway through, the map is freed and made again, and the step count in map_s must still
        // be 5.
        if (step == 4) {
            state_free(s);
            s = map_new();
            in.bind(s);
            s->fps = 60.0;
            setup();
            EXPECT_EQ(map_s.map_sequence_step, 5) << "the progress outlives the map";
        }
    }
    // A single press of the last key is not enough. Holding it finishes the sequence: the step
    // goes back to 0, the screen fades to a new map, and every profile flag becomes 1.
    press(MAP_SEQUENCE[9]);
    EXPECT_EQ(map_s.map_sequence_step, 9) << "the last step wants its key held";
    EXPECT_EQ(s->phase, PHASE_MAIN);
    in.hold(MAP_SEQUENCE[9]);
    map_input(s);
    EXPECT_EQ(map_s.map_sequence_step, 0);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, map_new);
    for (int f = 0; f < PROFILE_FLAGS; f++)
        EXPECT_EQ(s->profile.flags[f], 1) << f;
}

TEST_F(MapTest, TheCompletedSequenceWinsOverANodeEnteredInTheSameFrame) {
    setup();
    // Sets the sequence one step from done while the player stands on node 0, so holding jump and
    // the last key in the same frame tests which one wins. The sequence wins, and node 0's entry
    // timer never starts.
    map_s.map_sequence_step = 9;
    map_nodes_update(s); // the player starts on 1-1
    ASSERT_EQ(s->map_nodes.near[0], 1);
    in.hold(ACTION_JUMP);
    in.hold(MAP_SEQUENCE[9]);
    map_input(s);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, map_new);
    EXPECT_EQ(s->map_nodes.entry_timer[0].frames, 0);
}
