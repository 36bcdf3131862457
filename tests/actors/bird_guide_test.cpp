#include "actors/bird_guide.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstring>

#include "core/assets.h"
#include "core/input.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class BirdGuide : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_bird_guide_spawn();
        // The player is 12 wide, so at 2354 its right edge is 2366, which touches the guide; 2336
        // falls short.
        place_player(2354, 100);
        actor_bird_guide_check_touch(s);
    }
    // A reference to the live record, which lets tests read the dialogue state and set it
    // directly.
    actor_bird_guide_statics &g = actor_bird_guide_record();

    // One dialogue frame with these actions pressed in it.
    void step(std::initializer_list<int> pressed = {}) {
        // Clears every hold so that only the actions passed in count as pressed this frame.
        for (int &h : s->hold)
            h = 0;
        for (int a : pressed)
            s->hold[a] = 1;
        s->sounds.count = 0;
        actor_bird_guide_update_dialogue(s);
    }
    void type_whole_line() {
        // Capped at 2000 frames so the loop cannot run forever if a line never completes.
        for (int f = 0; f < 2000 && !g.line_complete; f++)
            step();
    }
    // Puts the dialogue at line n, wholly typed.
    void at_line(int32_t n) {
        g.line = n;
        g.shown = static_cast<int32_t>(strlen(BIRD_GUIDE_DIALOGUE[n]));
        g.line_complete = 1;
        g.talking = 1;
    }
};
} // namespace

TEST_F(BirdGuide, TheFirstTouchOpensTheDialogueOnce) {
    EXPECT_TRUE(actor_bird_guide_is_talking());
    EXPECT_EQ(g.opened, 1);
    EXPECT_EQ(g.line, 0);
    actor_bird_guide_spawn();
    place_player(2336, 100); // right edge 2348: short of the guide
    actor_bird_guide_check_touch(s);
    EXPECT_FALSE(actor_bird_guide_is_talking());
}

// One character every 7 frames, each with the text sound; jump does nothing
// until the line is complete.
TEST_F(BirdGuide, TheLineTypesOutAndJumpWaitsForItsEnd) {
    // Frames 1 to 6 type nothing, even with jump held.
    for (int f = 1; f <= 6; f++) {
        step({ACTION_JUMP});
        EXPECT_EQ(g.shown, 0) << f;
    }
    // The seventh frame types the first character and plays the text sound.
    step();
    EXPECT_EQ(g.shown, 1);
    EXPECT_EQ(sounds_of(SND_TEXT), 1);
    for (int f = 1; f <= 6; f++)
        step({ACTION_JUMP});
    EXPECT_EQ(g.shown, 1);
    step({ACTION_JUMP});
    EXPECT_EQ(g.shown, 2);
    EXPECT_EQ(g.line, 0) << "jump before the line is complete";
    type_whole_line();
    EXPECT_EQ(g.shown, static_cast<int32_t>(strlen(BIRD_GUIDE_DIALOGUE[0])));
    // Typing the last character and marking the line complete happen in different frames, as the
    // half-typed row below also shows.
    EXPECT_EQ(sounds_of(SND_TEXT), 0) << "the frame that completes it types nothing";
    step({ACTION_JUMP});
    EXPECT_EQ(g.line, 1);
    EXPECT_EQ(g.shown, 0);
    EXPECT_EQ(g.line_complete, 0);
    EXPECT_TRUE(actor_bird_guide_is_talking());
}

TEST_F(BirdGuide, JumpAfterTheLastFactClosesItForGood) {
    at_line(23);
    step({ACTION_JUMP});
    EXPECT_FALSE(actor_bird_guide_is_talking());
    EXPECT_EQ(g.line, 24);
    actor_bird_guide_check_touch(s);
    EXPECT_FALSE(actor_bird_guide_is_talking()) << "touching it again does not reopen it";
}

// Ten counted presses of other buttons, run counting twice, scold the player.
TEST_F(BirdGuide, TenImpatientPressesJumpToTheScolding) {
    struct row {
        const char *what;
        int action;
        int presses; // frames with the action pressed
    };
    // Five run presses reach a count of 10 because run counts twice.
    const row rows[] = {
        {"pause", ACTION_PAUSE, 10},
        {"run counts twice", ACTION_RUN, 5},
        {"left", ACTION_LEFT, 10},
        {"clothes", ACTION_CHANGE_CLOTHES, 10},
        {"photograph", ACTION_SCREENSHOT, 10},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        at_line(3);
        g.impatience = 0;
        for (int i = 0; i < r.presses; i++)
            step({r.action});
        EXPECT_EQ(g.line, 3) << "the presses are counted first";
        EXPECT_EQ(g.impatience, 10);
        step();
        EXPECT_EQ(g.line, 25);
        EXPECT_STREQ(BIRD_GUIDE_DIALOGUE[g.line],
                     "Wait! I have so much more to tell you about the Arctic tern!");
        EXPECT_EQ(g.shown, 0);
        EXPECT_EQ(g.impatience, 0);
    }
    at_line(3);
    g.impatience = 0;
    // Nine presses plus one idle frame stay short of the threshold.
    for (int i = 0; i < 9; i++)
        step({ACTION_UP});
    step();
    EXPECT_EQ(g.line, 3) << "nine are borne";
    // Ten more while scolded close it.
    at_line(25);
    g.impatience = 10;
    step();
    EXPECT_FALSE(actor_bird_guide_is_talking());
}

// The scolding replaces the line and the count only: the typing tick and a
// finished line carry over, so a jump may skip it in the very frame it comes.
TEST_F(BirdGuide, TheScoldingKeepsTheTypingRhythmAndAFinishedLine) {
    struct row {
        const char *what;
        bool typed;         // line 3 wholly typed before the scolding
        bool jump_in_scold; // jump held in the scolding frame itself
        int32_t line_after; // line at the end of the scolding frame
        int32_t complete;   // line complete after it
    };
    const row rows[] = {
        {"wholly typed", true, false, 25, 1},
        {"wholly typed, jump in the scolding frame", true, true, 26, 0},
        {"half typed", false, false, 25, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        at_line(3);
        if (!r.typed) {
            g.shown = 10;
            g.line_complete = 0;
        }
        g.impatience = 10;
        // The tick is set to 4 so that the next check can show it advanced to 5 and was not reset.
        g.tick = 4;
        if (r.jump_in_scold)
            step({ACTION_JUMP});
        else
            step();
        EXPECT_EQ(g.line, r.line_after);
        EXPECT_EQ(g.shown, 0);
        EXPECT_EQ(g.line_complete, r.complete);
        EXPECT_EQ(g.impatience, 0);
        if (r.jump_in_scold) continue;
        EXPECT_EQ(g.tick, 5) << "the typing tick runs on";
        if (r.typed) {
            step({ACTION_JUMP});
            EXPECT_EQ(g.line, 26) << "a finished line lets jump go straight on";
            EXPECT_STREQ(BIRD_GUIDE_DIALOGUE[g.line], "Now, where was I?");
            continue;
        }
        // Half typed: jump waits until "Wait! ..." has been typed out.
        const int32_t len = static_cast<int32_t>(strlen(BIRD_GUIDE_DIALOGUE[25]));
        // Jump is held every frame while the scolding types, and the line must stay 25 throughout.
        for (int frames = 1; g.shown < len && frames < 2000; frames++) {
            step({ACTION_JUMP});
            ASSERT_EQ(g.line, 25) << "jump before the line is typed, frame " << frames;
        }
        // All characters are shown, but the line is only marked complete in a later frame.
        EXPECT_EQ(g.line_complete, 0);
        type_whole_line();
        step({ACTION_JUMP});
        EXPECT_EQ(g.line, 26);
    }
}

TEST_F(BirdGuide, AfterTheScoldingTheTalkStartsOverAtLineOne) {
    at_line(25);
    step({ACTION_JUMP});
    EXPECT_EQ(g.line, 26);
    EXPECT_STREQ(BIRD_GUIDE_DIALOGUE[26], "Now, where was I?");
    at_line(26);
    step({ACTION_JUMP});
    EXPECT_EQ(g.line, 1);
    EXPECT_TRUE(actor_bird_guide_is_talking());
}

TEST_F(BirdGuide, ThePanelShowsTheTypedPartOfTheLine) {
    render_context *render = fixture_render_create();
    ASSERT_TRUE(al_init_font_addon());
    render->font = al_create_builtin_font();
    al_set_target_bitmap(render->screen);
    // A blue background makes the panel stand out through its red channel and the black text
    // through low red.
    al_clear_to_color(al_map_rgb(0, 0, 255));
    actor_bird_guide_draw_dialogue(render);
    EXPECT_GT(al_get_pixel(render->screen, 100, 80).r, 0.99f) << "the panel";
    // The panel ends between y 80 and 95, about a third of the 270-high screen.
    EXPECT_LT(al_get_pixel(render->screen, 100, 95).r, 0.01f) << "a third of the screen high";
    EXPECT_GT(al_get_pixel(render->screen, 468, 50).r, 0.99f);
    // The panel's right edge falls between x 468 and 472, near 470, which is 10 px in from the
    // 480-wide screen.
    EXPECT_LT(al_get_pixel(render->screen, 472, 50).r, 0.01f) << "10 px in from the right";
    // Counts dark pixels where the first few glyphs of the line are drawn.
    auto dark_in_first_glyphs = [&] {
        int dark = 0;
        for (int y = 13; y < 21; y++)
            for (int x = 13; x < 40; x++)
                dark += al_get_pixel(render->screen, x, y).r < 0.5f;
        return dark;
    };
    EXPECT_EQ(dark_in_first_glyphs(), 0) << "nothing typed yet";
    // With three characters shown, the start of the line must now appear.
    g.shown = 3;
    actor_bird_guide_draw_dialogue(render);
    EXPECT_GT(dark_in_first_glyphs(), 5) << "\"Hey\" in black";
    al_destroy_font(render->font);
    render->font = nullptr;
    fixture_render_destroy(render);
}
