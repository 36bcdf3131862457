#include "level/clock.h"

#include <gtest/gtest.h>

namespace {
int64_t fake_now = 0;
int64_t fake_clock() {
    return fake_now;
}

class StageClock : public ::testing::Test {
  protected:
    void SetUp() override {
        level_clock_reset();
        fake_now = 1'700'000'000;
        level_clock_set_time_source(fake_clock);
    }
    void TearDown() override {
        level_clock_set_time_source(nullptr);
        level_clock_reset();
    }
    static void pass(int64_t seconds) {
        fake_now += seconds;
        level_clock_advance();
    }
    static void expect_reads(uint32_t minutes, uint32_t seconds) {
        EXPECT_EQ(level_clock_minutes(), minutes);
        EXPECT_EQ(level_clock_seconds(), seconds);
    }
};
} // namespace

TEST_F(StageClock, StartCountsFromNowNotFromTheLastDrawnLevel) {
    // Nothing drew a level before: the reference is still 0, 1.7e9 s ago.
    level_clock_start();
    level_clock_advance();
    expect_reads(0, 0);
    pass(5);
    expect_reads(0, 5);

    // A scene of 40 s between two levels draws none and adds nothing.
    level_clock_stop();
    fake_now += 40;
    level_clock_start();
    pass(1);
    expect_reads(0, 1);
}

TEST_F(StageClock, SecondsCarryToTheNextMinuteAndAStallEndsThereToo) {
    level_clock_start();
    pass(59);
    expect_reads(0, 59);
    pass(1);
    expect_reads(1, 0);
    pass(50);
    expect_reads(1, 50);
    pass(100); // the frame loop stalled
    expect_reads(2, 0);
    for (int i = 0; i < 60; i++)
        level_clock_advance(); // the same second, frame after frame
    expect_reads(2, 0);
}

TEST_F(StageClock, AStoppedClockFollowsTheWallClockAndCountsNothingOfIt) {
    level_clock_start();
    pass(10);
    level_clock_stop();
    EXPECT_FALSE(level_clock_running());
    pass(30);
    expect_reads(0, 10);
    level_clock_start();
    EXPECT_TRUE(level_clock_running());
    expect_reads(0, 0);
}
