// Every test process starts the Allegro system once: standard paths, file
// interfaces and memory bitmaps need it, a display does not.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

namespace {
struct allegro_env : testing::Environment {
    void SetUp() override { ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr)); }
    void TearDown() override { al_uninstall_system(); }
};

const testing::Environment *const installed = testing::AddGlobalTestEnvironment(new allegro_env);
} // namespace
