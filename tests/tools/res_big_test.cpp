// The generated archive as the game sees it: sheet sizes against the frame
// table, picture sizes the screens rely on, music lengths against the loop
// points, and the game starting from the build folder.
#include <allegro5/allegro.h>
#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_physfs.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <physfs.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/assets.h"
#include "frames/frame_table.h"
#include "screens/music.h"
#include "tests/tools/archive.h"

namespace {
struct archive_fixture : ::testing::Test {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(archive_mount());
        ASSERT_TRUE(al_install_audio()) << "set ALSOFT_DRIVERS=null";
        ASSERT_TRUE(al_init_acodec_addon());
    }
    void TearDown() override { archive_unmount(); }
};

using bitmap_ptr = archive_picture;

TEST_F(archive_fixture, EveryFrameRectangleLiesInsideItsPaintedSheet) {
    const char *files[FRAME_SHEET_COUNT] = {"master.png", "bosses.png", "props_sheet.png"};
    const int min_w[FRAME_SHEET_COUNT] = {983, 1006, 905},
              min_h[FRAME_SHEET_COUNT] = {691, 634, 174};
    for (int s = 0; s < FRAME_SHEET_COUNT; s++) {
        bitmap_ptr sheet(files[s]);
        ASSERT_NE(sheet.b, nullptr) << files[s];
        EXPECT_GE(sheet.w(), min_w[s]) << files[s];
        EXPECT_GE(sheet.h(), min_h[s]) << files[s];
        // Marks every pixel some frame owns, to check the rest stays clear.
        std::vector<uint8_t> owned(static_cast<size_t>(sheet.w() * sheet.h()));
        for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
            const frame_rect &f = FRAME_TABLE[i];
            if (f.sheet != s) continue;
            ASSERT_TRUE(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0 && f.x + f.w <= sheet.w() &&
                        f.y + f.h <= sheet.h())
                << f.anim << " " << f.frame;
            bool painted = false;
            for (int y = f.y; y < f.y + f.h; y++)
                for (int x = f.x; x < f.x + f.w; x++) {
                    owned[static_cast<size_t>(y * sheet.w() + x)] = 1;
                    painted = painted || sheet.alpha(x, y) > 0.99f;
                }
            EXPECT_TRUE(painted) << f.anim << " " << f.frame << " is empty";
        }
        int stray = 0;
        for (int y = 0; y < sheet.h(); y++)
            for (int x = 0; x < sheet.w(); x++)
                if (!owned[static_cast<size_t>(y * sheet.w() + x)] && sheet.alpha(x, y) > 0.0f)
                    stray++;
        EXPECT_EQ(stray, 0) << files[s];
    }
}

TEST_F(archive_fixture, FiguresStandOnTheBottomOfTheirFrames) {
    bitmap_ptr sheet("master.png");
    ASSERT_NE(sheet.b, nullptr);
    int checked = 0;
    for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
        const frame_rect &f = FRAME_TABLE[i];
        if (f.sheet != FRAME_SHEET_MASTER || (strncmp(f.anim, "frame_pimbor_", 13) != 0 &&
                                              strncmp(f.anim, "frame_chaser_level", 18) != 0))
            continue;
        bool touches = false;
        for (int x = f.x; x < f.x + f.w; x++)
            touches = touches || sheet.alpha(x, f.y + f.h - 1) > 0.99f;
        EXPECT_TRUE(touches || strstr(f.anim, "_effect")) << f.anim << " " << f.frame;
        checked++;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(archive_fixture, PicturesHaveTheSizesTheScreensNeed) {
    bitmap_ptr tiles("tileset.png");
    ASSERT_NE(tiles.b, nullptr);
    EXPECT_GE(tiles.w(), 969); // the stage data reaches source 953 + 16
    EXPECT_GT(tiles.alpha(968, 1), 0.99f) << "the last column is painted";
    EXPECT_GE(tiles.h(), 831);
    EXPECT_GT(tiles.alpha(1, 1), 0.99f); // a tile
    EXPECT_EQ(tiles.alpha(0, 0), 0.0f);  // the pitch gutter
    EXPECT_EQ(tiles.alpha(17, 5), 0.0f);
    for (int id = 0; id < BMP_COUNT; id++) {
        const char *f = BMP_FILES[id];
        if (strncmp(f, "m_", 2) == 0) {
            bitmap_ptr b(f);
            EXPECT_TRUE(b.w() == 224 && b.h() == 32) << f;
        } else if (strncmp(f, "map_", 4) == 0) {
            bitmap_ptr b(f);
            EXPECT_TRUE(b.w() >= 128 && b.h() >= 32) << f;
        } else if (strcmp(f, "bgIceCave.png") == 0 || strcmp(f, "bgDistantBushes.png") == 0) {
            continue; // a tile and a strip, below
        } else if (strcmp(f, "bgShadowCastle.png") == 0 || strcmp(f, "bgClouds2.png") == 0 ||
                   strcmp(f, "bgPlodds.png") == 0) {
            continue; // world 5's bands, in their own test
        } else if ((strncmp(f, "back", 4) == 0 || strncmp(f, "bg", 2) == 0) &&
                   strcmp(f, "bgBrush.png") != 0 && strcmp(f, "bgRiverForest.png") != 0 &&
                   strcmp(f, "bgTrees.png") != 0) {
            bitmap_ptr b(f);
            EXPECT_TRUE(b.w() >= 480 && b.h() >= 270) << f;
        }
    }
    // The rippled backdrops read rows down to 280.
    for (const char *f : {"bgCastle.png", "bgForestCastle.png", "bgEight3.png"}) {
        bitmap_ptr b(f);
        EXPECT_GE(b.h(), 281) << f;
    }
    // The ice cave is laid 64 apart in a grid: an opaque tile of that size,
    // blue above all. The night castle's bushes come from its top-left 957 by
    // 60, dark bushes at the bottom under clear sky.
    bitmap_ptr ice("bgIceCave.png"), bushes("bgDistantBushes.png");
    ASSERT_NE(ice.b, nullptr);
    EXPECT_EQ(ice.w(), 64);
    EXPECT_EQ(ice.h(), 64);
    for (int y = 0; y < 64; y += 9)
        for (int x = 0; x < 64; x += 9) {
            EXPECT_GT(ice.alpha(x, y), 0.99f) << x << " " << y;
            const ALLEGRO_COLOR c = al_get_pixel(ice.b, x, y);
            EXPECT_GT(c.b, c.r) << x << " " << y;
        }
    ASSERT_NE(bushes.b, nullptr);
    EXPECT_GE(bushes.w(), 957);
    EXPECT_GE(bushes.h(), 60);
    EXPECT_EQ(bushes.alpha(480, 0), 0.0f);
    EXPECT_GT(bushes.alpha(480, 58), 0.99f);
    EXPECT_GT(bushes.alpha(950, 58), 0.99f);
    // The jungle's brush hangs along the top of the screen from y -48 and
    // -32, 64 px apart: leaves across its top half, clear below the tips.
    bitmap_ptr brush("bgBrush.png");
    ASSERT_NE(brush.b, nullptr);
    EXPECT_TRUE(brush.w() == 128 && brush.h() == 96);
    for (int x : {0, 40, 64, 127})
        EXPECT_GT(brush.alpha(x, 20), 0.99f) << x;
    EXPECT_GT(brush.alpha(8, 58), 0.99f) << "a tip reaches onto the screen from y -48";
    for (int x : {0, 64, 127})
        EXPECT_EQ(brush.alpha(x, 85), 0.0f) << x;
    // 3-3's forest tiles in copies 256 px apart, down to the river.
    bitmap_ptr forest("bgRiverForest.png");
    EXPECT_TRUE(forest.w() == 256 && forest.h() >= 270);
    // 2-4's hills reach the screen's right edge at the level's end, at half
    // the scroll; 2-2's rock is the size of its chamber; its cave shows the
    // squid behind it through an opening over the middle of the screen.
    bitmap_ptr hills("bgHills2.png"), rock("decoyBlueRockWall.png"), cave("bgCave3.png");
    EXPECT_GE(hills.w(), 3040 / 2 + 480);
    EXPECT_TRUE(rock.w() == 64 && rock.h() == 64);
    EXPECT_EQ(cave.alpha(240, 135), 0.0f);
    EXPECT_EQ(cave.alpha(130, 40), 0.0f) << "where the squid rises";
    EXPECT_GT(cave.alpha(5, 5), 0.99f) << "the rock around it";
    EXPECT_GT(cave.alpha(240, 265), 0.99f);
    // The exit door draws its doorway whole and its leaf over the same box.
    for (const char *f : {"doorOpen.png", "doorShut.png"}) {
        bitmap_ptr b(f);
        EXPECT_TRUE(b.w() == 26 && b.h() == 33) << f;
        EXPECT_GT(b.alpha(13, 20), 0.99f) << f;
    }
    // A light is clear in its centre and dark at its rim; inverted, the reverse.
    bitmap_ptr light("smalllight.png"), inverted("invertedBiglight.png");
    EXPECT_LT(light.alpha(light.w() / 2, light.h() / 2), 0.05f);
    EXPECT_GT(light.alpha(0, 0), 0.95f);
    EXPECT_GT(inverted.alpha(inverted.w() / 2, inverted.h() / 2), 0.95f);
    // 4-4's horizon glows, 26 px apart: white in the middle, clear at the rim.
    bitmap_ptr glow_row("biglight.png");
    EXPECT_TRUE(glow_row.w() == 52 && glow_row.h() == 52);
    EXPECT_GT(glow_row.alpha(26, 26), 0.9f);
    EXPECT_EQ(glow_row.alpha(0, 0), 0.0f);
    EXPECT_GT(al_get_pixel(glow_row.b, 26, 26).b, 0.9f);
    // The desert's silhouettes let the pyramids under them show above the
    // ridge; the sand pictures over 4-3's pit and 4-4's hollow fit them.
    bitmap_ptr silhouette("bgDesertPyramidsSilouette.png"), pit("decoySandWall.png"),
        hollow("decoySandWall2.png");
    EXPECT_EQ(silhouette.alpha(10, 10), 0.0f);
    EXPECT_GT(silhouette.alpha(10, silhouette.h() - 5), 0.99f);
    EXPECT_TRUE(pit.w() == 64 && pit.h() == 48);
    EXPECT_TRUE(hollow.w() == 64 && hollow.h() == 64);
    EXPECT_GT(hollow.alpha(32, 32), 0.99f);
    // The boss gate is the size of its box, a pipe lying with its mouth left:
    // the rim spans the whole height there, the body only its middle.
    bitmap_ptr gate("trickPipe.png");
    ASSERT_NE(gate.b, nullptr);
    EXPECT_EQ(gate.w(), 80);
    EXPECT_EQ(gate.h(), 32);
    EXPECT_GT(gate.alpha(2, 1), 0.99f);
    EXPECT_GT(gate.alpha(2, 30), 0.99f);
    EXPECT_EQ(gate.alpha(70, 1), 0.0f);
    EXPECT_GT(gate.alpha(70, 16), 0.99f);
    // The lava castle's glow light is white, as wide as the screen and 30
    // rows high, clear at the top and strong at the bottom.
    bitmap_ptr glow_light("fireGlowLight.png");
    ASSERT_NE(glow_light.b, nullptr);
    EXPECT_EQ(glow_light.w(), 480);
    EXPECT_EQ(glow_light.h(), 30);
    EXPECT_LT(glow_light.alpha(240, 0), 0.05f);
    EXPECT_GT(glow_light.alpha(240, 29), 0.9f);
    const ALLEGRO_COLOR white = al_get_pixel(glow_light.b, 240, 29);
    EXPECT_GT(white.g, 0.9f * white.a);
    // The lava sea's glow spans the screen's bottom 30 rows, fading out upward.
    bitmap_ptr glow("fireGlow.png");
    ASSERT_NE(glow.b, nullptr);
    EXPECT_EQ(glow.w(), 480);
    EXPECT_EQ(glow.h(), 30);
    EXPECT_LT(glow.alpha(240, 0), 0.05f);
    EXPECT_GT(glow.alpha(240, 29), 0.6f);
    EXPECT_GT(glow.alpha(240, 20), glow.alpha(240, 10));
    const ALLEGRO_COLOR orange = al_get_pixel(glow.b, 240, 29);
    EXPECT_GT(orange.r, orange.g);
    EXPECT_GT(orange.g, orange.b);
}

// The leader of the storm clouds is drawn in the middle of its big cloud, 45
// px right and 30 down from the picture's corner; the cloud riders' face sits
// on their puffs from 4 px left of the centre; the squid fills the backdrop.
TEST_F(archive_fixture, TheSetPiecesPicturesFitWhereTheyAreDrawn) {
    struct row {
        const char *file;
        int w, h;
        int opaque_x, opaque_y; // a pixel the picture must cover
    };
    const row rows[] = {
        {"killerCloud1.png", 90, 60, 45, 30},
        {"cloudFace.png", 9, 7, 2, 2},
        {"giantSquindle.png", 200, 260, 100, 100},
    };
    for (const row &r : rows) {
        bitmap_ptr b(r.file);
        ASSERT_NE(b.b, nullptr) << r.file;
        EXPECT_EQ(b.w(), r.w) << r.file;
        EXPECT_EQ(b.h(), r.h) << r.file;
        EXPECT_GT(b.alpha(r.opaque_x, r.opaque_y), 0.99f) << r.file;
    }
    bitmap_ptr face("cloudFace.png");
    EXPECT_EQ(face.alpha(4, 3), 0.0f) << "the puffs show between the eyes";
}

TEST_F(archive_fixture, TheEndingAndTheTheatreHaveTheirPicturesAtTheSizesTheyAreDrawnAt) {
    // The completion screen scrolls the cast from x 480 to -1675 and the
    // bosses from 480 to -2048: each picture reaches the screen's right edge
    // until its end.
    for (const char *f : {"credits_one.png", "credits_two.png"}) {
        bitmap_ptr b(f);
        EXPECT_GE(b.w(), 1675 + 480) << f;
        EXPECT_LE(b.h(), 170) << f << " is drawn at y 100";
    }
    for (const char *f : {"credits_bosses_one.png", "credits_bosses_two.png"}) {
        bitmap_ptr b(f);
        EXPECT_GE(b.w(), 2048 + 480) << f;
    }
    bitmap_ptr glitches("glitches.png");
    EXPECT_TRUE(glitches.w() >= 256 && glitches.h() >= 256) << "16 columns and rows of 16";
    bitmap_ptr frame("theaterFrame.png"), marble("marble.png");
    EXPECT_TRUE(frame.w() == 480 && frame.h() == 270);
    EXPECT_EQ(frame.alpha(240, 135), 0.0f) << "the stage shows through";
    EXPECT_GT(frame.alpha(2, 135), 0.99f);
    EXPECT_TRUE(marble.w() == 480 && marble.h() >= 30) << "the floor from y 240 down";
    for (const char *f : {"letter3.png", "letter4.png", "letter6.png"}) {
        bitmap_ptr b(f);
        EXPECT_TRUE(b.w() >= 200 && b.h() >= 150) << f << " is a page";
    }
}

// Stage 1-2 lays its clouds, hills and bushes over its sky colour, hides its
// door in a 64 x 64 alcove and flashes from the top down to the bolt's step.
TEST_F(archive_fixture, StageOneTwosPicturesFitWhereItDrawsThem) {
    for (const char *f : {"bgClouds.png", "bgHills.png", "bgBushes.png"}) {
        bitmap_ptr b(f);
        ASSERT_NE(b.b, nullptr) << f;
        float top = 0.0f, most = 0.0f;
        for (int x = 0; x < b.w(); x++) {
            top = std::fmax(top, b.alpha(x, 4));
            most = std::fmax(most, b.alpha(x, b.h() - 8));
        }
        EXPECT_EQ(top, 0.0f) << f << ": the sky shows above it";
        if (std::string(f) != "bgClouds.png") {
            EXPECT_GT(most, 0.99f) << f;
        }
    }
    bitmap_ptr wall("decoyBrickWall.png"), flash("lightning.png");
    EXPECT_TRUE(wall.w() == 64 && wall.h() == 64);
    EXPECT_TRUE(flash.w() >= 21 && flash.h() == 224);
}

// World 5's far bands are drawn over a painted sky and must let it through
// above them; each still covers the screen's width at the end of its drift.
// The decoy pipes of 5-4 stand 64 px apart on 32 x 32 boxes.
TEST_F(archive_fixture, WorldFivesBandsAndPipeSectionsFitWhereItsStagesDrawThem) {
    const struct {
        const char *file;
        int min_w, drift, y; // drawn at x -drift at the level's end, its top at y
    } bands[] = {{"bgShadowCastle.png", 1240, 760, 170},
                 {"bgClouds2.png", 511, 31, 60},
                 {"bgPlodds.png", 632, 152, 126}};
    for (const auto &band : bands) {
        SCOPED_TRACE(band.file);
        bitmap_ptr b(band.file);
        ASSERT_NE(b.b, nullptr);
        EXPECT_GE(b.w(), band.min_w);
        EXPECT_GE(b.w(), band.drift + 480);
        EXPECT_LE(band.y + b.h(), 270 + 1) << "inside the screen";
        EXPECT_EQ(b.alpha(0, 0), 0.0f) << "the sky shows above it";
        if (strcmp(band.file, "bgClouds2.png") != 0) {
            EXPECT_EQ(band.y + b.h(), 270) << "standing on the screen's bottom";
            EXPECT_GT(b.alpha(b.w() / 2, b.h() - 2), 0.99f);
        }
    }
    bitmap_ptr pipe("decoyGreenPipe.png");
    ASSERT_NE(pipe.b, nullptr);
    EXPECT_TRUE(pipe.w() == 32 && pipe.h() == 32);
    EXPECT_GT(pipe.alpha(16, 16), 0.99f);
    const ALLEGRO_COLOR c = al_get_pixel(pipe.b, 20, 16);
    EXPECT_GT(c.g, c.r + 0.2f) << "green";
}

TEST_F(archive_fixture, TheIceWorldsPicturesCoverExactlyWhatTheyAreDrawnOver) {
    // The decoys are drawn whole at their boxes: the false wall of 6-1, the
    // pocket of 6-4 and the ledge gap of 6-3, each in the ice tiles' colour.
    bitmap_ptr tiles("tileset.png");
    ASSERT_NE(tiles.b, nullptr);
    const ALLEGRO_COLOR ice = al_get_pixel(tiles.b, 851 + 8, 341 + 12);
    const struct {
        const char *file;
        int w, h;
    } decoys[] = {{"decoyIceWall.png", 64, 64},
                  {"decoyIcePocket.png", 32, 48},
                  {"decoySmallIceWall.png", 48, 48}};
    for (const auto &d : decoys) {
        bitmap_ptr b(d.file);
        ASSERT_NE(b.b, nullptr) << d.file;
        EXPECT_TRUE(b.w() == d.w && b.h() == d.h) << d.file;
        const ALLEGRO_COLOR c = al_get_pixel(b.b, 8, 12);
        EXPECT_NEAR(c.r, ice.r, 0.01f) << d.file;
        EXPECT_NEAR(c.b, ice.b, 0.01f) << d.file;
        EXPECT_GT(b.alpha(d.w - 1, d.h - 1), 0.99f) << d.file;
    }
    // 6-3's garlic is drawn whole at its 16 x 16 pickup: a white bulb.
    bitmap_ptr garlic("garlic.png");
    ASSERT_NE(garlic.b, nullptr);
    EXPECT_TRUE(garlic.w() == 16 && garlic.h() == 16);
    EXPECT_GT(al_get_pixel(garlic.b, 5, 10).r, 0.95f);
    EXPECT_EQ(garlic.alpha(0, 0), 0.0f);
    // The tree line is drawn at y 177: trees on clear sky down to y 270.
    bitmap_ptr trees("bgTrees.png");
    ASSERT_NE(trees.b, nullptr);
    EXPECT_GE(trees.w(), 511);
    EXPECT_EQ(trees.h(), 93);
    EXPECT_EQ(trees.alpha(0, 0), 0.0f) << "the sky shows above the trees";
    for (int x : {0, 255, 510})
        EXPECT_GT(trees.alpha(x, 90), 0.99f) << x;
}

TEST_F(archive_fixture, WorldSevensSkylinesCloudAndEggplantFitWhereTheyAreDrawn) {
    // Each skyline spans its stage's whole scroll (0.35 of 3040 for 7-1, a
    // quarter for the others) past the screen's right edge: bright shapes
    // standing on its bottom under clear sky. 7-1's reaches the screen's last
    // row, so the sky shows between its towers there.
    const struct {
        const char *file;
        int w, h;
        bool gaps;
    } skylines[] = {{"mStageOne.png", 1544, 128, true},
                    {"mStageTwo.png", 1240, 112, false},
                    {"mStageThree.png", 1240, 112, true},
                    {"mStageFour.png", 1240, 100, false}};
    for (const auto &k : skylines) {
        bitmap_ptr b(k.file);
        ASSERT_NE(b.b, nullptr) << k.file;
        EXPECT_GE(b.w(), k.w) << k.file;
        EXPECT_GE(b.h(), k.h) << k.file;
        int opaque = 0, clear = 0;
        for (int x = 0; x < b.w(); x++) {
            EXPECT_EQ(b.alpha(x, 0), 0.0f) << k.file << " " << x;
            const ALLEGRO_COLOR c = al_get_pixel(b.b, x, b.h() - 1);
            if (c.a > 0.99f && c.r + c.g + c.b > 2.0f) opaque++; // bright: drawn at a tenth
            if (c.a == 0.0f) clear++;
        }
        EXPECT_GE(opaque, b.w() / 2) << k.file;
        EXPECT_EQ(clear > 0, k.gaps) << k.file;
    }
    // The decoy wall draws its picture whole over (2816, 224, 48, 32); the
    // eggplant's 16 x 16 lies at (24, 8) of it and must be hidden.
    bitmap_ptr cloud("decoyCloud.png"), eggplant("eggplant.png");
    ASSERT_NE(cloud.b, nullptr);
    EXPECT_TRUE(cloud.w() == 48 && cloud.h() == 32);
    for (int y = 8; y < 24; y++)
        for (int x = 24; x < 40; x++)
            ASSERT_GT(cloud.alpha(x, y), 0.99f) << x << " " << y;
    ASSERT_NE(eggplant.b, nullptr);
    EXPECT_TRUE(eggplant.w() == 16 && eggplant.h() == 16);
}

// 8-4 draws its castle from y 30 and slides it in from x 500: a dark shape
// of about 200 x 180 on clear sky, standing on its bottom row.
TEST_F(archive_fixture, EightFoursCastleIsADarkSilhouetteOnClearSky) {
    bitmap_ptr castle("castleShape.png");
    ASSERT_NE(castle.b, nullptr);
    EXPECT_EQ(castle.w(), 200);
    EXPECT_EQ(castle.h(), 180);
    EXPECT_EQ(castle.alpha(0, 0), 0.0f);
    EXPECT_EQ(castle.alpha(199, 0), 0.0f);
    int standing = 0;
    for (int x = 0; x < castle.w(); x++)
        if (castle.alpha(x, castle.h() - 1) > 0.99f) standing++;
    EXPECT_GE(standing, 180);
    const ALLEGRO_COLOR wall = al_get_pixel(castle.b, 60, 150);
    EXPECT_GT(wall.a, 0.99f);
    EXPECT_LT(wall.r + wall.g + wall.b, 0.6f) << "dark against the black sky";
}

// World 9 dims its backdrops over the glyph field, which must show through
// most of them; the two differ from each other and from their mirror images
// (9-3 draws one mirrored). The foliage goes over the play field: clear but
// for its top 30 and bottom 40 rows. 9-3's wall covers a 64 px pocket.
TEST_F(archive_fixture, WorldNinesBackdropsLetTheGlyphsThroughAndTheForestOnlyFringesThePlay) {
    auto opaque_at = [](const bitmap_ptr &b, int x, int y) { return b.alpha(x, y) > 0.99f; };
    bitmap_ptr ruins("bgMinusWorld2.png"), pillars("bgMinusWorld.png");
    int differs = 0, mirrored_ruins = 0, mirrored_pillars = 0;
    for (const bitmap_ptr *b : {&ruins, &pillars}) {
        ASSERT_NE(b->b, nullptr);
        EXPECT_GE(b->w(), 876);
        EXPECT_GE(b->h(), 270);
        int clear = 0, bright = 0, total = 0;
        for (int y = 0; y < 270; y += 3)
            for (int x = 0; x < 876; x += 3, total++) {
                if (b->alpha(x, y) == 0.0f) clear++;
                const ALLEGRO_COLOR c = al_get_pixel(b->b, x, y);
                if (c.a > 0.99f && c.r + c.g + c.b > 2.0f) bright++;
            }
        EXPECT_GT(clear, total / 2) << "the glyphs show through";
        EXPECT_GT(bright, total / 20) << "bright, for a tenth of it still shows";
    }
    for (int y = 0; y < 270; y += 3)
        for (int x = 0; x < 876; x += 3) {
            differs += opaque_at(ruins, x, y) != opaque_at(pillars, x, y);
            mirrored_ruins += opaque_at(ruins, x, y) != opaque_at(ruins, ruins.w() - 1 - x, y);
            mirrored_pillars +=
                opaque_at(pillars, x, y) != opaque_at(pillars, pillars.w() - 1 - x, y);
        }
    EXPECT_GT(differs, 1000);
    EXPECT_GT(mirrored_ruins, 1000);
    EXPECT_GT(mirrored_pillars, 1000);

    bitmap_ptr forest("bgForestTwo.png");
    ASSERT_NE(forest.b, nullptr);
    EXPECT_GE(forest.w(), 1392);
    EXPECT_EQ(forest.h(), 270);
    int top = 0, bottom = 0;
    for (int x = 0; x < forest.w(); x++) {
        for (int y = 30; y < 230; y++)
            ASSERT_EQ(forest.alpha(x, y), 0.0f) << x << " " << y;
        top += opaque_at(forest, x, 0);
        bottom += opaque_at(forest, x, 269);
    }
    EXPECT_EQ(top, forest.w());
    EXPECT_EQ(bottom, forest.w());

    bitmap_ptr wall("decoyBeachBlueWall.png");
    ASSERT_NE(wall.b, nullptr);
    EXPECT_TRUE(wall.w() == 64 && wall.h() == 64);
}

TEST_F(archive_fixture, TheFinalTowersBackdropsCoverTheScreenOverItsWholeScroll) {
    // Drawn from x -10 at y 51.2 down to -81.8 (far) and 0 down to -266
    // (near): both must still reach the screen's right and bottom edges.
    bitmap_ptr far("bgDreknarTwo.png"), near("bgDreknar.png");
    ASSERT_NE(far.b, nullptr);
    ASSERT_NE(near.b, nullptr);
    EXPECT_GE(far.w(), 490);
    EXPECT_GE(far.h(), 352);
    EXPECT_GE(near.w(), 490);
    EXPECT_GE(near.h(), 536);
    for (int y = 0; y < far.h(); y += 16)
        for (int x = 0; x < far.w(); x += 16)
            ASSERT_GT(far.alpha(x, y), 0.99f) << "the far one is opaque: " << x << " " << y;
    int clear = 0, opaque = 0;
    for (int x = 0; x < near.w(); x++) {
        clear += near.alpha(x, near.h() / 2) == 0.0f;
        opaque += near.alpha(x, near.h() - 1) > 0.99f;
    }
    EXPECT_GT(clear, 0) << "the far one shows between the near one's towers";
    EXPECT_GT(opaque, 0);
}

// Castle 8-5: the pillars reach from the top of the screen to its bottom;
// the two windows differ; the final room's curtains and cage span the hall
// around the princess, whose picture tells its mirror image from itself.
TEST_F(archive_fixture, CastleEightsPicturesFitTheHallsTheyAreDrawnIn) {
    const struct {
        const char *file;
        int min_w, max_w, h;
    } sizes[] = {{"grayPillar.png", 32, 48, 270},  {"closedWindow.png", 32, 32, 48},
                 {"secondWindow.png", 32, 32, 48}, {"curtain_pillars.png", 960, 960, 224},
                 {"cage.png", 160, 160, 240},      {"princessDownPipe.png", 24, 24, 32}};
    for (const auto &k : sizes) {
        bitmap_ptr b(k.file);
        ASSERT_NE(b.b, nullptr) << k.file;
        EXPECT_GE(b.w(), k.min_w) << k.file;
        EXPECT_LE(b.w(), k.max_w) << k.file;
        EXPECT_EQ(b.h(), k.h) << k.file;
    }
    bitmap_ptr pillar("grayPillar.png");
    EXPECT_GT(pillar.alpha(pillar.w() / 2, 269), 0.99f) << "down to the screen's last row";
    bitmap_ptr closed("closedWindow.png"), second("secondWindow.png"),
        princess("princessDownPipe.png");
    int differ = 0, mirrored = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            const ALLEGRO_COLOR a = al_get_pixel(closed.b, x, y), b = al_get_pixel(second.b, x, y);
            differ += (a.r - b.r) * (a.r - b.r) + (a.b - b.b) * (a.b - b.b) > 0.05f;
            if (x < 24) {
                const ALLEGRO_COLOR l = al_get_pixel(princess.b, x, y);
                const ALLEGRO_COLOR r = al_get_pixel(princess.b, 23 - x, y);
                mirrored += l.a != r.a || l.r != r.r || l.g != r.g;
            }
        }
    EXPECT_GT(differ, 200) << "two windows that tell apart";
    EXPECT_GT(mirrored, 10) << "a princess whose mirror image shows";
}

TEST_F(archive_fixture, MusicTracksOutlastTheirLoopPoints) {
    for (music_desc_fn make : MUSIC_TRACKS) {
        music_desc t;
        make(&t);
        ALLEGRO_AUDIO_STREAM *s = al_load_audio_stream(t.file, 4, 2048);
        ASSERT_NE(s, nullptr) << t.file;
        const double len = al_get_audio_stream_length_secs(s);
        EXPECT_GT(len, t.loop_start) << t.file;
        if (t.loop_end <= MUSIC_LONGEST_LOOP_END)
            EXPECT_GT(len, t.loop_end) << t.file;
        else
            EXPECT_LT(len, 60.0) << t.file;
        if (std::string(t.file) == "glitch.ogg") {
            EXPECT_GT(len, MUSIC_GLITCH_EPILOGUE_LOOP_END);
        }
        EXPECT_EQ(al_get_audio_stream_frequency(s), 44100u) << t.file;
        EXPECT_EQ(al_get_audio_stream_channels(s), ALLEGRO_CHANNEL_CONF_1) << t.file;
        al_destroy_audio_stream(s);
    }
}

// A clean loop joins silence to silence: the tune is quiet just before its
// loop end and just after its loop start.
TEST_F(archive_fixture, MusicIsQuietAtItsLoopSeam) {
    for (music_desc_fn make : MUSIC_TRACKS) {
        music_desc t;
        make(&t);
        if (t.loop_end > 130.0) continue; // decoding the long ones adds nothing
        ALLEGRO_SAMPLE *smp = al_load_sample(t.file);
        ASSERT_NE(smp, nullptr) << t.file;
        const int16_t *pcm = static_cast<const int16_t *>(al_get_sample_data(smp));
        const int64_t n = al_get_sample_length(smp);
        auto peak = [&](double from, double to) {
            int m = 0;
            for (int64_t i = static_cast<int64_t>(from * 44100);
                 i < static_cast<int64_t>(to * 44100) && i < n; i++)
                if (i >= 0) m = std::max(m, std::abs(static_cast<int>(pcm[i])));
            return m;
        };
        EXPECT_LT(peak(t.loop_end - 0.002, t.loop_end), 2500) << t.file;
        EXPECT_LT(peak(t.loop_start, t.loop_start + 0.0005), 2500) << t.file;
        EXPECT_GT(peak(t.loop_start, t.loop_end), 4000) << t.file << " is silent";
        al_destroy_sample(smp);
    }
}

TEST_F(archive_fixture, SoundCuesAreShortAndDifferByKind) {
    double len[SND_COUNT];
    for (int id = 0; id < SND_COUNT; id++) {
        ALLEGRO_SAMPLE *s = al_load_sample(SND_FILES[id]);
        ASSERT_NE(s, nullptr) << SND_FILES[id];
        len[id] = static_cast<double>(al_get_sample_length(s)) / al_get_sample_frequency(s);
        EXPECT_TRUE(len[id] > 0.05 && len[id] < 0.7) << SND_FILES[id];
        al_destroy_sample(s);
    }
    EXPECT_NE(len[SND_JUMP], len[SND_COIN]);
    EXPECT_NE(len[SND_STOMP], len[SND_PIPE]);
    EXPECT_NE(len[SND_PIPE], len[SND_DEATH1]);
}

// Runs the game in a scratch folder for at most `seconds`; returns the exit
// status (124 when it was still running) and its standard error.
int run_game(bool with_archive, double seconds, std::string *err) {
    char tmpl[] = "/tmp/vornhalt_run_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string build = VORNHALT_BINARY_DIR;
    if (with_archive && symlink((build + "/res.big").c_str(), (dir + "/res.big").c_str()) != 0)
        return -1;
    char cmd[2048];
    snprintf(cmd, sizeof cmd,
             "cd '%s' && HOME='%s' timeout -s KILL %.1f '%s/vornhalt' 2>stderr.txt; echo $? > "
             "status.txt",
             dir.c_str(), dir.c_str(), seconds, build.c_str());
    if (std::system(cmd) != 0) return -1;
    std::ifstream e(dir + "/stderr.txt"), s(dir + "/status.txt");
    std::stringstream buf;
    buf << e.rdbuf();
    *err = buf.str();
    int status = -1;
    s >> status;
    std::system(("rm -rf '" + dir + "'").c_str());
    return status;
}

TEST(GameStart, WithoutTheArchiveItStopsAtTheFont) {
    std::string err;
    EXPECT_EQ(run_game(false, 120.0, &err), 1); // it stops by itself; the bound only catches a hang
    EXPECT_EQ(err, "Game load failure\n");
}

// Until the real display exists, the stand-in title cannot receive Escape,
// so this checks that every picture loads and the first state keeps running.
TEST(GameStart, WithTheArchiveEveryPictureLoadsAndTheTitleRuns) {
    std::string err;
    EXPECT_EQ(run_game(true, 2.0, &err), 137); // killed: still running
    EXPECT_EQ(err.find(".png"), std::string::npos) << err;
    EXPECT_EQ(err.find("font"), std::string::npos) << err;
    EXPECT_EQ(err.find("Game load failure"), std::string::npos) << err;
}
} // namespace
