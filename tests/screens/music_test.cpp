/*
 * Checks that each track's descriptor function fills in the file, the loop points and all four
 * texts, and that MUSIC_TRACKS lists the same functions in the same order. It also checks that
 * music_desc_clear nulls and zeroes every field. Each maker fills a caller-supplied music_desc and
 * returns the same pointer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screens/music.h"

TEST(Music, EveryTrackNamesItsFileAndLoopPoints) {
    // Each row gives a maker with the file and the loop points, in seconds, that it must set.
    struct {
        music_desc_fn make;
        const char *file;
        double start, end;
    } cases[] = {
        {music_desc_retro_castle, "retro_castle.ogg", 0, 9},
        {music_desc_glitch, "glitch.ogg", 0, 2},
        {music_desc_ending, "ending.ogg", 0, 123},
        {music_desc_athletic, "meAndPimbor.ogg", 13.6, 114.05},
        {music_desc_darkness, "world8.ogg", 10, 325},
        {music_desc_icey, "SunkenSecrets.ogg", 0, 244},
        {music_desc_map, "map.ogg", 0, 35},
        {music_desc_ragtime, "athletic_ragtime.ogg", 1.5, 74},
        {music_desc_ragtime_two, "grenzel.ogg", 3.5, 115},
        {music_desc_indian_ragga, "Tavrosk_2_Grenzel's_Island_Indian_Ragga_Gimbrel.ogg", 1, 158},
        {music_desc_underground_ragtime, "underground_ragtime.ogg", 0, 12},
        {music_desc_overworld, "jazzy.ogg", 0, 169},
        {music_desc_seaside, "beach.ogg", 7.6, 252},
        {music_desc_underground, "Delquin_Water_Main_Gimbrel.ogg", 0, 7079},
        {music_desc_castle, "Tavrosk_Tarvel_vs_Zarnith_Gimbrel.ogg", 12, 225},
        {music_desc_secret, "secretCourse.ogg", 2, 79},
        {music_desc_airship, "airship.ogg", 0, 145},
        {music_desc_title, "crickets.ogg", 0, 49},
        {music_desc_credits, "credits.ogg", 0, 196},
    };
    // Adding a track without adding its row here fails to compile.
    static_assert(sizeof cases / sizeof cases[0] == MUSIC_TRACK_COUNT);
    std::set<std::string> files;
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
        const auto &c = cases[i];
        music_desc d;
        // A stale value is planted first, so the check fails if a maker leaves file unset.
        d.file = "stale";
        EXPECT_EQ(c.make(&d), &d);
        EXPECT_STREQ(d.file, c.file);
        EXPECT_EQ(d.loop_start, c.start) << c.file;
        EXPECT_EQ(d.loop_end, c.end) << c.file;
        // Every text must be set even when it is empty, so the string reads below never see null.
        for (const char *t : {d.short_title, d.full_title, d.credit, d.note})
            EXPECT_NE(t, nullptr) << c.file;
        EXPECT_GT(std::string(d.credit).size(), 0u) << c.file;
        // Index i of MUSIC_TRACKS must be the very function that row i names.
        EXPECT_EQ(MUSIC_TRACKS[i], c.make) << c.file;
        files.insert(d.file);
    }
    // The set drops duplicate names, so 19 entries means no two tracks share a file.
    EXPECT_EQ(files.size(), 19u);
}

TEST(Music, ClearEmptiesAndThreeNotesAreEmpty) {
    music_desc d;
    music_desc_title(&d);
    // Clearing after a full fill shows that every field is reset.
    music_desc_clear(&d);
    EXPECT_EQ(d.file, nullptr);
    EXPECT_EQ(d.short_title, nullptr);
    EXPECT_EQ(d.full_title, nullptr);
    EXPECT_EQ(d.credit, nullptr);
    EXPECT_EQ(d.note, nullptr);
    EXPECT_EQ(d.loop_start, 0);
    EXPECT_EQ(d.loop_end, 0);
    for (music_desc_fn f : MUSIC_TRACKS) {
        f(&d);
        // Only these three tracks carry an empty note; every other track must have a non-empty
        // one.
        const bool empty_note =
            f == music_desc_retro_castle || f == music_desc_glitch || f == music_desc_ending;
        EXPECT_EQ(std::string(d.note).empty(), empty_note) << d.file;
    }
    music_desc_glitch(&d);
    // The short title is not the bare file stem, and the full title contains at least one digit.
    EXPECT_STRNE(d.short_title, "glitch");
    EXPECT_NE(std::string(d.full_title).find_first_of("0123456789"), std::string::npos);
}
