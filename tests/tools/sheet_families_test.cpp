// The sprite sheets' visual language: every animation of the frame table has
// a family chosen for it, and the painted sheets in the generated archive
// keep each family's promise (friends never frown, foes always do, pickups
// carry the pickup outline, hazards stay red, orange and yellow).
#include <allegro5/allegro.h>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "frames/frame_table.h"
#include "tests/tools/archive.h"
#include "tools/make_assets/sheet_families.h"

namespace {
TEST(SheetFamilies, EveryAnimationOfTheFrameTableHasAChosenFamily) {
    std::set<std::string> seen;
    int fallback = 0;
    for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
        const char *anim = FRAME_TABLE[i].anim;
        if (!seen.insert(anim).second) continue;
        const sheet_family f = sheet_family_of(anim);
        EXPECT_NE(f, SHEET_FAMILY_NONE) << anim << " falls to the fallback";
        fallback += f == SHEET_FAMILY_NONE;
    }
    EXPECT_GT(seen.size(), 300u);
    EXPECT_EQ(fallback, 0);
}

TEST(SheetFamilies, KindsGetTheFamilyTheirBehaviourCallsFor) {
    const struct {
        const char *anim;
        sheet_family family;
        bool spiked;
    } CASES[] = {
        // Stage 1-1's message figure and kidnap scene never hurt.
        {"frame_hollibar", SHEET_FAMILY_FRIEND, false},
        {"frame_stage_1_1_hopper_jump", SHEET_FAMILY_FRIEND, false},
        {"frame_stage_1_1_ledge_npc", SHEET_FAMILY_FRIEND, false},
        {"frame_runner", SHEET_FAMILY_FRIEND, false},
        {"frame_bird_guide", SHEET_FAMILY_FRIEND, false},
        {"frame_npc_castle_4_b", SHEET_FAMILY_FRIEND, false},
        // Stomped: no spikes. Not on the stomp list: spikes.
        {"frame_chaser_cave_wall_level", SHEET_FAMILY_FOE, false},
        {"frame_shell_walker_world5", SHEET_FAMILY_FOE, false},
        {"frame_knife_hopper_alert_jump", SHEET_FAMILY_FOE, true},
        {"frame_dasher", SHEET_FAMILY_FOE, true},
        {"frame_popup_seeker", SHEET_FAMILY_FOE, true},
        {"frame_boss_sky_dropper_asleep", SHEET_FAMILY_BOSS, true},
        // A kind's shot is a hazard even where its name starts like the kind.
        {"frame_boss_hopper_shot", SHEET_FAMILY_HAZARD, false},
        {"frame_rear_swooper_shot", SHEET_FAMILY_HAZARD, false},
        {"frame_rear_swooper_turn", SHEET_FAMILY_FOE, true},
        {"frame_world_coin", SHEET_FAMILY_PICKUP, false},
        {"frame_coin", SHEET_FAMILY_PICKUP, false},
        {"frame_item_block_overlay", SHEET_FAMILY_TERRAIN, false},
        {"frame_launcher_aim", SHEET_FAMILY_TERRAIN, false},
        {"frame_window_broken", SHEET_FAMILY_DECOR, false},
        {"frame_pimbor_old_walk", SHEET_FAMILY_PLAYER, false},
        // Without the prefix too; a name that only starts like a kind is no match.
        {"dasher", SHEET_FAMILY_FOE, true},
        {"frame_dashers", SHEET_FAMILY_NONE, false},
        {"frame_coinage", SHEET_FAMILY_NONE, false},
    };
    for (const auto &c : CASES) {
        const sheet_look look = sheet_look_of(c.anim);
        EXPECT_EQ(look.family, c.family) << c.anim << " is " << sheet_family_name(look.family);
        EXPECT_EQ(look.spiked, c.spiked) << c.anim;
    }
}

struct painted_sheets : ::testing::Test {
    ALLEGRO_BITMAP *sheets[FRAME_SHEET_COUNT] = {};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(archive_mount());
        const char *files[FRAME_SHEET_COUNT] = {"master.png", "bosses.png", "props_sheet.png"};
        for (int s = 0; s < FRAME_SHEET_COUNT; s++) {
            sheets[s] = al_load_bitmap(files[s]);
            ASSERT_NE(sheets[s], nullptr) << files[s];
        }
    }
    void TearDown() override {
        for (ALLEGRO_BITMAP *b : sheets)
            if (b) al_destroy_bitmap(b);
        archive_unmount();
    }

    // What one frame holds: opaque pixels in all, of the two meaning
    // colours, and opaque ones outside the warm range.
    struct frame_count {
        int opaque, brow, outline, cold;
    };
    frame_count count(const frame_rect &f) const {
        frame_count n = {};
        ALLEGRO_BITMAP *b = sheets[f.sheet];
        al_lock_bitmap(b, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
        for (int y = f.y; y < f.y + f.h; y++)
            for (int x = f.x; x < f.x + f.w; x++) {
                unsigned char r, g, bl, a;
                al_unmap_rgba(al_get_pixel(b, x, y), &r, &g, &bl, &a);
                if (a < 255) continue;
                const sheet_rgb c = {r, g, bl};
                n.opaque++;
                n.brow += r == SHEET_BROW.r && g == SHEET_BROW.g && bl == SHEET_BROW.b;
                n.outline += r == SHEET_PICKUP_OUTLINE.r && g == SHEET_PICKUP_OUTLINE.g &&
                             bl == SHEET_PICKUP_OUTLINE.b;
                n.cold += !sheet_rgb_is_warm(c);
            }
        al_unlock_bitmap(b);
        return n;
    }
};

TEST_F(painted_sheets, EachFamilyKeepsItsColoursInEveryFrame) {
    int checked[SHEET_FAMILY_COUNT] = {};
    for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
        const frame_rect &f = FRAME_TABLE[i];
        const sheet_family family = sheet_family_of(f.anim);
        const frame_count n = count(f);
        ASSERT_GT(n.opaque, 0) << f.anim << " " << f.frame;
        switch (family) {
        case SHEET_FAMILY_FOE:
        case SHEET_FAMILY_BOSS:
            EXPECT_GT(n.brow, 0) << f.anim << " " << f.frame << " has no brows";
            EXPECT_EQ(n.outline, 0) << f.anim << " " << f.frame;
            break;
        case SHEET_FAMILY_PICKUP:
            EXPECT_GT(n.outline, 0) << f.anim << " " << f.frame << " has no outline";
            EXPECT_EQ(n.brow, 0) << f.anim << " " << f.frame;
            break;
        case SHEET_FAMILY_HAZARD:
            EXPECT_EQ(n.cold, 0) << f.anim << " " << f.frame << " leaves the warm colours";
            EXPECT_EQ(n.brow + n.outline, 0) << f.anim << " " << f.frame;
            break;
        default: // friends, players, terrain and scenery: no frown, no pickup rim
            EXPECT_EQ(n.brow, 0) << f.anim << " " << f.frame << " frowns";
            EXPECT_EQ(n.outline, 0) << f.anim << " " << f.frame;
            break;
        }
        checked[family]++;
    }
    for (sheet_family family :
         {SHEET_FAMILY_PLAYER, SHEET_FAMILY_FRIEND, SHEET_FAMILY_FOE, SHEET_FAMILY_BOSS,
          SHEET_FAMILY_PICKUP, SHEET_FAMILY_HAZARD, SHEET_FAMILY_TERRAIN, SHEET_FAMILY_DECOR})
        EXPECT_GT(checked[family], 0) << sheet_family_name(family);
}

// Spikes are the steel-white row on top: a spiked foe shows them in its top
// rows, a stompable one shows none of that colour anywhere.
TEST_F(painted_sheets, OnlyFoesThatMustNotBeStompedCarrySpikes) {
    const struct {
        const char *anim;
        bool spiked;
    } CASES[] = {{"frame_chaser_level", false}, {"frame_flapper", false},
                 {"frame_shell", false},        {"frame_burrower", false},
                 {"frame_dasher", true},        {"frame_pipe_plant", true},
                 {"frame_drifter", true},       {"frame_boss_patroller", true}};
    for (const auto &c : CASES) {
        const frame_rect *f = nullptr;
        for (int i = 0; i < FRAME_TABLE_COUNT && !f; i++)
            if (strcmp(FRAME_TABLE[i].anim, c.anim) == 0) f = &FRAME_TABLE[i];
        ASSERT_NE(f, nullptr) << c.anim;
        ALLEGRO_BITMAP *b = sheets[f->sheet];
        int spike_pixels = 0;
        for (int y = f->y; y < f->y + f->h; y++)
            for (int x = f->x; x < f->x + f->w; x++) {
                unsigned char r, g, bl, a;
                al_unmap_rgba(al_get_pixel(b, x, y), &r, &g, &bl, &a);
                spike_pixels +=
                    a == 255 && r == SHEET_SPIKE.r && g == SHEET_SPIKE.g && bl == SHEET_SPIKE.b;
            }
        EXPECT_EQ(spike_pixels > 0, c.spiked) << c.anim << ": " << spike_pixels;
    }
}
} // namespace
