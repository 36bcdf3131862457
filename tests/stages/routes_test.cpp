// The route file: what it accepts, what it refuses, and that a route written
// reads back as the same keys frame for frame.
#include <gtest/gtest.h>

#include "tests/stages/routes.h"

TEST(RouteFile, ReadsEveryKeyAndRefusesWhatIsNotAStep) {
    const struct {
        const char *text;
        bool ok;
        int bad_line;
    } cases[] = {
        {"12 RJB\n3 -\n1 LUD\n", true, 0},
        {"5 R\n\n7 L\n", true, 0}, // a blank line is nothing
        {"5 R\n0 L\n", false, 2},  // a step of no frames
        {"-3 R\n", false, 1},
        {"5 X\n", false, 1},   // no such key
        {"5 RR\n", false, 1},  // a key twice
        {"5\n", false, 1},     // no keys
        {"5 R J\n", false, 1}, // keys apart
        {"R 5\n", false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        route r;
        int bad = 0;
        EXPECT_EQ(route_parse(c.text, &r, &bad), c.ok);
        if (!c.ok) {
            EXPECT_EQ(bad, c.bad_line);
        }
    }
    route r;
    ASSERT_TRUE(route_parse("12 RJB\n3 -\n1 LUD\n", &r, nullptr));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].keys, ROUTE_RIGHT | ROUTE_JUMP | ROUTE_RUN);
    EXPECT_EQ(r[1].keys, 0);
    EXPECT_EQ(r[2].keys, ROUTE_LEFT | ROUTE_UP | ROUTE_DOWN);
    EXPECT_EQ(route_frames(r), 16);
}

TEST(RouteFile, AWrittenRouteReadsBackFrameForFrame) {
    // Steps of the same keys side by side are written as one.
    const route r = {{3, ROUTE_RIGHT}, {2, ROUTE_RIGHT}, {1, 0}, {4, ROUTE_JUMP | ROUTE_LEFT}};
    const std::string text = route_format(r);
    EXPECT_EQ(text, "5 R\n1 -\n4 LJ\n");
    route back;
    ASSERT_TRUE(route_parse(text, &back, nullptr));
    ASSERT_EQ(route_frames(back), route_frames(r));
    int f = 0;
    for (const route_step &st : r)
        for (int k = 0; k < st.frames; k++, f++) {
            int at = f;
            size_t i = 0;
            while (at >= back[i].frames)
                at -= back[i++].frames;
            EXPECT_EQ(back[i].keys, st.keys) << "frame " << f;
        }
}
