// The table of harms: every way the player dies, a row each, played on the
// least stage that shows it through the real runner. A row's player meets its
// harm and must die of it with the death kind it gives; the stage must end on
// the death timer and be made again by its restart factory, which opens with
// the death intro. Where the player can defeat the kind, the row's second
// case shows the kind beaten, the player's bounce, and the player alive. The
// exceptions (Krobb walks through the small fry; what each kind spares) are
// rows of their own, in which the player meets the harm and lives.
//
// A change that makes a foe harmless, or a hazard that stops killing, fails
// its row here.
#include <gtest/gtest.h>

#include <string>

#include "core/profile.h"
#include "core/render.h"
#include "core/statics.h"
#include "level/death.h"
#include "level/player.h"
#include "screens/filesel.h"
#include "tests/core/user_folder.h"
#include "tests/harm/harm_rows.h"
#include "tests/harm/harm_stage.h"

namespace {
constexpr int FADE_IN_FRAMES = 40; // the stage's standard fade-in, with room to spare
constexpr int DEATH_FRAMES = 180;  // the death timer, 3 s
constexpr int AFTER_DEFEAT = 30;   // frames the player must live on after a defeat
constexpr int INTRO_LOOK = 3;      // frames of the restarted stage looked at

harm_stage_plan plan_of(int32_t character, float pit_x, const harm_case &c,
                        void (*tick)(game_state *), void (*draw)(game_state *, render_context *)) {
    harm_stage_plan plan;
    plan.character = c.character >= 0 ? c.character : character;
    plan.pit_x = pit_x;
    plan.place = c.place;
    plan.tick = tick;
    plan.draw = draw;
    return plan;
}

int death_kind_of(const player &p) {
    if (!p.visible) return DEATH_VANISH;
    return p.dust_frames > 0 ? DEATH_BURN : DEATH_NORMAL;
}

class HarmTable : public UserFolderTest {
  protected:
    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        statics_restore_start();
        render = harm_render_create();
        ASSERT_NE(render, nullptr);
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        profile_set_slot_file(&prof, "game_a.sav");
    }
    void TearDown() override {
        if (audio) audio_destroy(audio);
        if (render) harm_render_destroy(render);
        UserFolderTest::TearDown();
    }

    render_context *render = nullptr;
    audio_context *audio = nullptr;
    profile prof{};
};

struct death_look {
    int frame = -1; // the main-phase frame in which the player was first seen dying
    int kind = -1;
};
bool look_for_death(const game_state *s, int main_frame, void *user) {
    auto &d = *static_cast<death_look *>(user);
    if (d.frame < 0 && s->player.dying) {
        d.frame = main_frame;
        d.kind = death_kind_of(s->player);
    }
    return true;
}

struct defeat_look {
    bool (*defeated)(const game_state *);
    int frame = -1;         // the main-phase frame in which the kind was first beaten
    float speed_before = 0; // the player's y speed the frame before
    float speed_at = 0;     // and in the frame of the defeat
    float last_speed = 0;
    bool alive_at = false;
    bool alive_after = false; // AFTER_DEFEAT frames on
};
bool look_for_defeat(const game_state *s, int main_frame, void *user) {
    auto &d = *static_cast<defeat_look *>(user);
    const player &p = s->player;
    if (d.frame < 0 && d.defeated(s)) {
        d.frame = main_frame;
        d.speed_before = d.last_speed;
        d.speed_at = p.motion_y.speed;
        d.alive_at = !p.dying;
    }
    d.last_speed = p.motion_y.speed;
    if (d.frame >= 0 && main_frame >= d.frame + AFTER_DEFEAT) {
        d.alive_after = !p.dying;
        return false;
    }
    return true;
}

struct spare_look {
    bool (*touching)(const game_state *);
    int frames = 0; // main-phase frames looked at
    int touching_frames = 0;
    int death_frame = -1;
};
bool look_for_spare(const game_state *s, int main_frame, void *user) {
    auto &l = *static_cast<spare_look *>(user);
    if (l.death_frame < 0 && s->player.dying) l.death_frame = main_frame;
    if (!s->player.dying && l.touching(s)) l.touching_frames++;
    return main_frame < l.frames;
}

class KillsThePlayer : public HarmTable, public ::testing::WithParamInterface<harm_row> {};
class IsDefeated : public HarmTable, public ::testing::WithParamInterface<harm_row> {};
class SparesThePlayer : public HarmTable, public ::testing::WithParamInterface<spare_row> {};

const char *death_name(int kind) {
    switch (kind) {
    case DEATH_NORMAL:
        return "DEATH_NORMAL";
    case DEATH_VANISH:
        return "DEATH_VANISH";
    case DEATH_BURN:
        return "DEATH_BURN";
    default:
        return "no death";
    }
}
} // namespace

TEST_P(KillsThePlayer, Touch) {
    const harm_row &row = GetParam();
    harm_stage_use(plan_of(row.character, row.pit_x, row.touch, row.tick, row.draw));
    death_look death;
    const int limit = FADE_IN_FRAMES + row.touch.frames + DEATH_FRAMES + FADE_IN_FRAMES;
    const harm_outcome out =
        harm_play(row.touch.keys, limit, look_for_death, &death, &prof, render, audio);
    ASSERT_GE(death.frame, 1) << "the player lives through " << row.touch.frames << " frames";
    EXPECT_LE(death.frame, row.touch.frames);
    EXPECT_STREQ(death_name(death.kind), death_name(row.death));

    // The timer set in the death's frame fires on its 179th tick, in a frame
    // that ends the state before anything looks at it. A death in the
    // update's timer pass (a kind that kills from its check timer) comes
    // before the dying step in the same frame, which gives the timer its
    // first tick then: the stage ends a frame sooner.
    const int ends_after = out.main_frames - death.frame;
    EXPECT_TRUE(ends_after == DEATH_FRAMES - 2 || ends_after == DEATH_FRAMES - 3)
        << "the death timer ends the stage three seconds on, not " << ends_after << " frames on";
    EXPECT_EQ(out.next, harm_stage_new) << "with its restart";
    EXPECT_TRUE(level_last_run_died());
    EXPECT_EQ(prof.deaths_total, 1) << "the runner counts the death";

    const harm_outcome again = harm_play(0, INTRO_LOOK, nullptr, nullptr, &prof, render, audio);
    EXPECT_EQ(again.first_phase, PHASE_FADE_IN);
    EXPECT_TRUE(again.death_intro) << "the restarted stage opens with the death intro";
    EXPECT_GT(level_intro_tween.t, 0.0f) << "which runs";
}

TEST_P(IsDefeated, ByThePlayer) {
    const harm_row &row = GetParam();
    harm_stage_use(plan_of(row.character, row.pit_x, row.defeat, row.tick, row.draw));
    defeat_look d{row.defeated};
    const int limit = FADE_IN_FRAMES + row.defeat.frames + AFTER_DEFEAT + 1;
    harm_play(row.defeat.keys, limit, look_for_defeat, &d, &prof, render, audio);
    ASSERT_GE(d.frame, 1) << "not beaten within " << row.defeat.frames << " frames";
    EXPECT_LE(d.frame, row.defeat.frames);
    EXPECT_TRUE(d.alive_at) << "the player lives through the defeat";
    EXPECT_TRUE(d.alive_after) << "and " << AFTER_DEFEAT << " frames on";
    if (row.bounce) {
        EXPECT_GE(d.speed_before, 0.0f) << "the player came down on it";
        EXPECT_LT(d.speed_at, 0.0f) << "and bounced";
    }
}

TEST_P(SparesThePlayer, Touch) {
    const spare_row &row = GetParam();
    harm_stage_use(plan_of(row.character, row.pit_x, row.touch, row.tick, row.draw));
    spare_look l{row.touching, row.touch.frames};
    const int limit = FADE_IN_FRAMES + row.touch.frames;
    harm_play(row.touch.keys, limit, look_for_spare, &l, &prof, render, audio);
    EXPECT_GT(l.touching_frames, 0) << "the player never met the harm";
    EXPECT_EQ(l.death_frame, -1) << "the player died in main-phase frame " << l.death_frame;
}

void PrintTo(const harm_row &row, std::ostream *os) {
    *os << row.name;
}
void PrintTo(const spare_row &row, std::ostream *os) {
    *os << row.name;
}

namespace {
template <class Row> std::string row_name(const ::testing::TestParamInfo<Row> &info) {
    return info.param.name;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Harm, KillsThePlayer, ::testing::ValuesIn(harm_rows()),
                         row_name<harm_row>);
INSTANTIATE_TEST_SUITE_P(Harm, IsDefeated, ::testing::ValuesIn([] {
                             std::vector<harm_row> rows;
                             for (const harm_row &r : harm_rows())
                                 if (r.defeat.place) rows.push_back(r);
                             return rows;
                         }()),
                         row_name<harm_row>);
INSTANTIATE_TEST_SUITE_P(Harm, SparesThePlayer, ::testing::ValuesIn(spare_rows()),
                         row_name<spare_row>);
