#include <gtest/gtest.h>

#include "actors/runners.h"
#include "core/state.h"

TEST(Runners, RemoveMovesEveryColumnOfTheLast) {
    game_state *s = state_alloc();
    runner_remove(s, 0); // nothing at count 0
    EXPECT_EQ(s->runners.count, 0);
    runner_pool &p = s->runners;
    p.count = 3;
    for (int i = 0; i < 3; i++) {
        box_make(&p.box[i], static_cast<float>(i), 0, 1, 1);
        p.sprite[i].bitmap = i;
        p.mx[i].speed = static_cast<float>(i);
        p.my[i].speed = static_cast<float>(-i);
        p.contact[i].ground = 10 + i;
    }
    runner_remove(s, 0);
    EXPECT_EQ(p.count, 2);
    EXPECT_FLOAT_EQ(p.box[0].x, 2);
    EXPECT_EQ(p.sprite[0].bitmap, 2);
    EXPECT_FLOAT_EQ(p.mx[0].speed, 2);
    EXPECT_FLOAT_EQ(p.my[0].speed, -2);
    EXPECT_EQ(p.contact[0].ground, 12); // a moved runner keeps its own contacts
    state_free(s);
}
