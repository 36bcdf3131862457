// The generated res.big of the build folder, mounted as the game reads it,
// and its pictures loaded back as memory bitmaps: what the archive tests look
// at, as a player's machine would be given it.
#pragma once
#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_physfs.h>
#include <gtest/gtest.h>
#include <physfs.h>

// Starts Allegro's image loading over the archive; call under
// ASSERT_NO_FATAL_FAILURE, and archive_unmount in the test's tear-down.
inline void archive_mount() {
    ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
    ASSERT_TRUE(al_init_image_addon());
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ASSERT_TRUE(PHYSFS_init(nullptr));
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0)) << "res.big missing from the build folder";
    al_set_physfs_file_interface();
}

inline void archive_unmount() {
    al_set_standard_file_interface();
    PHYSFS_deinit();
}

// One picture of the archive, null where it is missing.
struct archive_picture {
    ALLEGRO_BITMAP *b;
    explicit archive_picture(const char *file) : b(al_load_bitmap(file)) {}
    ~archive_picture() {
        if (b) al_destroy_bitmap(b);
    }
    archive_picture(const archive_picture &) = delete;
    archive_picture &operator=(const archive_picture &) = delete;
    int w() const { return al_get_bitmap_width(b); }
    int h() const { return al_get_bitmap_height(b); }
    ALLEGRO_COLOR at(int x, int y) const { return al_get_pixel(b, x, y); }
    float alpha(int x, int y) const { return at(x, y).a; }
};
