// Escape held for a tenth of a second at every frame from a death in 1-1 to
// the first frame the restarted 1-1 plays: it ends the program whenever one
// of its frames runs an input slot. The frames it cannot reach are the
// restarted stage's fade-in, which is the death intro (152 frames): fades
// read no input, and a key still down when a state begins reads as up.
#include <gtest/gtest.h>

#include "level/player.h"
#include "level/player_death.h"
#include "stages/world1/stage_1_1.h"
#include "tests/screens/road_fixture.h"

namespace {
constexpr int DEATH_FRAME = 30; // of the whole chain: 1-1's fade-in is over
constexpr int HOLD_FRAMES = 6;  // a tenth of a second
constexpr int INTRO_FRAMES = 152;

// Nothing here looks at the pictures: every target is clipped to one pixel,
// which the software drawing then all but skips.
void clip(ALLEGRO_BITMAP *b) {
    if (!b) return;
    ALLEGRO_BITMAP *was = al_get_target_bitmap();
    al_set_target_bitmap(b);
    al_set_clipping_rectangle(0, 0, 1, 1);
    al_set_target_bitmap(was);
}
void clip_all(game_state *, render_context *render) {
    for (ALLEGRO_BITMAP *b : {render->screen, render->effect, level_old_frame, level_new_frame})
        clip(b);
}
void die(game_state *s, render_context *) {
    player_die(&s->player, DEATH_NORMAL);
}
// Where a run is left once its press has passed: the test's own end, so that
// a press that was lost is told from one that quit.
game_state *left_running() {
    return nullptr;
}
int phase_seen = -1;
void stop_here(game_state *s, render_context *) {
    phase_seen = s->phase;
    s->phase = PHASE_DONE;
    s->next = left_running;
}

class QuitThroughARestart : public ScreenRoadTest {
  protected:
    // Plays 1-1 from a fresh slot: the death, and Escape down before the
    // press-th frame of the chain (none for -1); the run is stopped a few
    // frames after its release, or before frame stop when sooner.
    void play(int press, int stop) {
        fresh_chain(400);
        chain.max_states = 2;
        level_restart_reset();
        level_clear_died();
        *prof = {};
        profile_set_slot_file(prof, "game_a.sav");
        chain.hooks.push_back({nullptr, 0, clip_all});
        chain.hooks.push_back({nullptr, DEATH_FRAME, die});
        if (press >= 0) {
            chain.keys.push_back({nullptr, press, ALLEGRO_KEY_ESCAPE, true});
            chain.keys.push_back({nullptr, press + HOLD_FRAMES, ALLEGRO_KEY_ESCAPE, false});
        }
        chain.hooks.push_back({nullptr, stop, stop_here});
        chain.run(stage_1_1_new, left_running, prof, render, audio);
    }
};
} // namespace

TEST_F(QuitThroughARestart, EscapeHeldInAnyFrameThatReadsInputEndsTheProgram) {
    // Without a press: the stage ends on the death timer and starts again,
    // its fade-in the death intro, and plays on from the frame after it.
    play(-1, 600);
    ASSERT_EQ(chain.ran.size(), 2u);
    EXPECT_EQ(chain.stopped_at, left_running);
    const int restart = chain.frames[0]; // the chain's first frame of the new 1-1
    const int first_main = restart + INTRO_FRAMES;
    EXPECT_EQ(restart, DEATH_FRAME + 179) << "the death timer ends the stage on its 179th tick";
    play(-1, first_main);
    EXPECT_EQ(phase_seen, PHASE_MAIN) << "the new stage plays from frame " << first_main;
    play(-1, first_main - 1);
    EXPECT_EQ(phase_seen, PHASE_FADE_IN);

    int lost = 0;
    for (int press = DEATH_FRAME; press <= first_main; press++) {
        play(press, press + HOLD_FRAMES + 2);
        const bool ended = chain.stopped_at == nullptr;
        // The frames of the hold: before the restart the dying stage reads
        // input; from the restart on only from its first main frame.
        const int last = press + HOLD_FRAMES - 1;
        const bool reachable = press < restart || last >= first_main;
        EXPECT_EQ(ended, reachable) << "Escape down before the chain's frame " << press
                                    << " (the restart at " << restart << ")";
        if (ended) {
            EXPECT_EQ(chain.ran.size(), press < restart ? 1u : 2u) << press;
        }
        lost += !ended;
    }
    EXPECT_EQ(lost, INTRO_FRAMES - HOLD_FRAMES + 1);
}
