// The registry of records that outlive a state: every record fits in it, and
// the program-start values it kept come back, for a replay that must start
// as a fresh program would.
#include <gtest/gtest.h>

#include "core/statics.h"
#include "stages/world9/stage_9_4.h"

TEST(Statics, EveryRecordFitsAndItsStartComesBack) {
    EXPECT_LT(statics_count(), STATICS_CAPACITY) << "a full registry has refused a record";
    for (int i = 0; i < statics_count(); i++)
        ASSERT_NE(statics_at(i).start, nullptr) << statics_at(i).name;
    // 9-4's cannon index is never reset by the game: a second visit goes on
    // with the table where the first left it.
    stage_9_4_cannon_index = 7;
    statics_restore_start();
    EXPECT_EQ(stage_9_4_cannon_index, 0);
}
