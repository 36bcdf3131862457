// The generated pictures as a new player reads them: words only where the
// game shows a picture as text, backdrops that join where the stages lay
// them side by side, a logo that leaves the title's menu free, terrain that
// tells a pipe from a post, and decoy walls that are the terrain they stand in.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "tests/tools/archive.h"

namespace {
struct pictures : ::testing::Test {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(archive_mount()); }
    void TearDown() override { archive_unmount(); }
};

using picture = archive_picture;

float gap(ALLEGRO_COLOR p, ALLEGRO_COLOR q) {
    return std::max(
        {std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b), std::fabs(p.a - q.a)});
}

// The mean difference down two columns of a picture.
float column_gap(const picture &p, int a, int b) {
    float sum = 0;
    for (int y = 0; y < p.h(); y++)
        sum += gap(p.at(a, y), p.at(b, y));
    return sum / static_cast<float>(p.h());
}

bool allowed_words(const std::string &f) {
    // Signs, messages, dialogue, letters, the achievements and the credits
    // strips are shown as text; the menu items' words are the item; the map
    // shows its title and numbers its stage markers.
    static const char *const PREFIXES[] = {"m_", "map_", "letter", "credits_", "ach", "world"};
    for (const char *p : PREFIXES)
        if (f.rfind(p, 0) == 0) return f.rfind("world_screen", 0) != 0;
    static const char *const TEXTS[] = {
        "dreknarWanted.png", "guardSnelkDialogue.png", "princessDialogue.png",
        "introTextOne.png",  "introTextTwo.png",       "outroTextOne.png",
        "statuePlaque.png",  "vornhaltTitle.png",      "warpWorld4Msg.png"};
    for (const char *t : TEXTS)
        if (f == t) return true;
    return f.find("Sign") != std::string::npos || f.find("_sign") != std::string::npos;
}

TEST(PictureWords, OnlyPicturesShownAsTextCarryWords) {
    const std::string cmd = std::string(VORNHALT_BINARY_DIR) + "/tools/make_assets/picture_words";
    FILE *p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::set<std::string> worded;
    char line[256];
    while (fgets(line, sizeof line, p)) {
        std::string name = line;
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        worded.insert(name);
    }
    ASSERT_EQ(pclose(p), 0) << cmd;
    EXPECT_GT(worded.count("m_resumeGame.png"), 0u) << "the menu items carry their words";
    EXPECT_GT(worded.count("bridgeSign.png"), 0u) << "the signs carry theirs";
    for (const std::string &f : worded)
        EXPECT_TRUE(allowed_words(f)) << f << " has words painted into it";
    for (const char *f : {"star.png", "chandelier.png", "logo.png", "title.png", "bgSettings.png",
                          "kidnappingBlackBoard.png", "curtain.png", "pillars.png"})
        EXPECT_EQ(worded.count(f), 0u) << f;
}

// Each backdrop a stage lays in copies `step` px apart: where the step is
// shorter than the picture the copy that follows shows the same columns
// again; where it is the picture's width, the last column runs on into the
// first as any two neighbouring columns do.
TEST_F(pictures, BackdropsLaidSideBySideJoinTheirOwnLeftEdge) {
    const struct {
        const char *file;
        int step;
    } repeated[] = {{"bgCave.png", 480},           {"bgPyramid.png", 424},
                    {"bgDesertPyramids.png", 512}, {"bgDesertPyramidsSilouette.png", 512},
                    {"bgRiverForest.png", 256},    {"bgBrush.png", 64},
                    {"bgDistantBushes.png", 957},  {"bgIceCave.png", 64},
                    {"bgClouds.png", 640},         {"bgBushes.png", 640}};
    for (const auto &r : repeated) {
        SCOPED_TRACE(r.file);
        picture p(r.file);
        ASSERT_NE(p.b, nullptr);
        if (r.step < p.w()) {
            EXPECT_LT(column_gap(p, 0, r.step), 0.01f);
            continue;
        }
        float widest = 0.0f;
        for (int x = 0; x + 1 < p.w(); x++)
            widest = std::max(widest, column_gap(p, x, x + 1));
        EXPECT_LE(column_gap(p, p.w() - 1, 0), widest + 0.001f);
    }
    // The ice cave's tile meets itself top to bottom too.
    picture ice("bgIceCave.png");
    float row_seam = 0;
    for (int x = 0; x < ice.w(); x++)
        row_seam += gap(ice.at(x, ice.h() - 1), ice.at(x, 0));
    EXPECT_LT(row_seam / static_cast<float>(ice.w()), 0.15f);
}

// Drawn once, 1-1's hills and castle glow have their ends carried onto the
// screen by the scroll: both edges are clear above the hills' ground, so no
// straight cut shows. 2-1's beach starts in the sky blue 2-1 clears to.
TEST_F(pictures, SingleBackdropsEndSoftlyAndTheBeachMeetsTheSky) {
    picture hills("bgHills.png"), castle("bgOrlaviCastle.png"), beach("bgBeach.png");
    ASSERT_NE(hills.b, nullptr);
    ASSERT_NE(castle.b, nullptr);
    for (int y = 0; y < hills.h() - 40; y++) {
        ASSERT_EQ(hills.at(0, y).a, 0.0f) << y;
        ASSERT_EQ(hills.at(hills.w() - 1, y).a, 0.0f) << y;
    }
    for (int y = 0; y < castle.h(); y++) {
        ASSERT_EQ(castle.at(0, y).a, 0.0f) << y;
        ASSERT_EQ(castle.at(castle.w() - 1, y).a, 0.0f) << y;
    }
    unsigned char r, g, b;
    al_unmap_rgb(beach.at(100, 0), &r, &g, &b);
    EXPECT_TRUE(std::abs(r - 120) <= 1 && std::abs(g - 140) <= 1 && std::abs(b - 255) <= 1)
        << int(r) << " " << int(g) << " " << int(b);
}

// The title draws the logo from (118, 60): 244 px wide it is centred on the
// screen, and it ends above the menu box that starts at y 158.
TEST_F(pictures, TheLogoIsCentredAboveTheTitleMenu) {
    picture logo("logo.png");
    ASSERT_NE(logo.b, nullptr);
    EXPECT_EQ(logo.w(), 244);
    EXPECT_LE(60 + logo.h(), 90) << "above the settings and slot menus, and the menu box";
    EXPECT_EQ(logo.at(0, 0).a, 0.0f) << "the title picture shows round the name";
    int lit = 0;
    for (int y = 0; y < logo.h(); y++)
        for (int x = 0; x < logo.w(); x++)
            lit += logo.at(x, y).a > 0.99f;
    EXPECT_GT(lit, logo.w() * logo.h() / 8) << "the name in large letters";

    // The title slides its picture in from source x 118: it reaches that far
    // past the screen, and every row the menu box covers (y 158 to 222 with
    // the file select open) is one colour across, so the box reads the same
    // wherever the slide stands.
    picture title("title.png");
    ASSERT_NE(title.b, nullptr);
    EXPECT_GE(title.w(), 118 + 480);
    for (int y = 158; y < 223; y++)
        for (int x = 0; x < title.w(); x++)
            ASSERT_LT(gap(title.at(x, y), title.at(0, y)), 0.01f) << x << " " << y;
}

// Pipe cells are round: a light stripe and dark outer edges, opaque across
// the shaft; a post (2-1's pier legs) is a beam filling its block; a ground
// top differs from the fill under it.
TEST_F(pictures, TerrainCellsShowWhatTheyAre) {
    picture sheet("tileset.png");
    ASSERT_NE(sheet.b, nullptr);
    auto cell = [&](int col, int row, int x, int y) {
        return sheet.at(1 + 17 * col + x, 1 + 17 * row + y);
    };
    auto lum = [](ALLEGRO_COLOR c) { return c.r + c.g + c.b; };
    for (int kit = 0; kit < 6; kit++) {
        SCOPED_TRACE(kit);
        const int left = 3 * kit;
        EXPECT_GT(lum(cell(left, 21, 8, 8)), lum(cell(left, 21, 12, 8)) + 0.1f) << "the stripe";
        EXPECT_GT(lum(cell(left, 21, 12, 8)), lum(cell(left + 1, 21, 13, 8)) + 0.1f) << "the shade";
        EXPECT_GT(cell(left, 21, 8, 8).a, 0.99f);
        EXPECT_GT(cell(left, 20, 0, 5).a, 0.99f) << "the rim spans the whole cell";
        EXPECT_EQ(cell(left, 21, 0, 8).a, 0.0f) << "the shaft is narrower than its rim";
        EXPECT_GT(cell(left + 2, 21, 1, 8).a, 0.99f) << "a post fills the block it stands for";
        EXPECT_GT(lum(cell(left + 2, 21, 3, 8)), lum(cell(left + 2, 21, 1, 8)) + 0.1f)
            << "a beam's lit side within its dark outline";
    }
    const ALLEGRO_COLOR top = cell(1, 32, 8, 1), fill = cell(1, 33, 8, 12);
    EXPECT_GT(gap(top, fill), 0.1f);
}

// Each decoy wall is its neighbouring terrain's tile cell, repeated.
TEST_F(pictures, DecoyWallsArePaintedAsTheTerrainBesideThem) {
    picture sheet("tileset.png");
    const struct {
        const char *file;
        int col, row; // the cell its stage lays round the hidden pocket
    } decoys[] = {{"decoyBrickWall.png", 41, 25},     {"decoyBlueRockWall.png", 46, 22},
                  {"decoySandWall.png", 37, 15},      {"decoySandWall2.png", 37, 15},
                  {"decoyBeachBlueWall.png", 31, 15}, {"decoyIceWall.png", 50, 20}};
    for (const auto &d : decoys) {
        SCOPED_TRACE(d.file);
        picture p(d.file);
        ASSERT_NE(p.b, nullptr);
        for (int y = 0; y < p.h(); y++)
            for (int x = 0; x < p.w(); x++)
                ASSERT_LT(
                    gap(p.at(x, y), sheet.at(1 + 17 * d.col + x % 16, 1 + 17 * d.row + y % 16)),
                    0.01f)
                    << x << " " << y;
    }
    picture pipe("decoyGreenPipe.png");
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++)
            ASSERT_LT(
                gap(pipe.at(x, y), sheet.at(1 + 17 * (x / 16) + x % 16, 1 + 17 * 21 + y % 16)),
                0.01f)
                << x << " " << y;
}

// The loose blocks tell apart by their marks, not their colours alone: the
// same shapes turned to grey still differ.
TEST_F(pictures, BricksPrizeBlocksAndSpentBlocksDifferInShape) {
    picture brick("brickOne.png"), prize("snelkBlockSolid.png"), spent("snelkBlockCracked.png");
    auto shape_gap = [](const picture &a, const picture &b) {
        // Each picture's brightness against its own mean: colour cancels out.
        auto norm = [](const picture &p, int x, int y) {
            float mean = 0;
            for (int j = 0; j < 16; j++)
                for (int i = 0; i < 16; i++) {
                    const ALLEGRO_COLOR c = p.at(i, j);
                    mean += c.r + c.g + c.b;
                }
            const ALLEGRO_COLOR c = p.at(x, y);
            return (c.r + c.g + c.b) / (mean / 256.0f);
        };
        int differ = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                differ += std::fabs(norm(a, x, y) - norm(b, x, y)) > 0.25f;
        return differ;
    };
    EXPECT_GT(shape_gap(brick, prize), 20);
    EXPECT_GT(shape_gap(prize, spent), 20);
    EXPECT_GT(shape_gap(brick, spent), 20);
}
} // namespace
