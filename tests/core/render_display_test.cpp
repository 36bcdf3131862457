// The render context on the virtual display: where the pictures live after
// loading, and what the present shows.
#include "core/render.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>
#include <physfs.h>

#include <string>
#include <vector>

#include "core/app.h"
#include "core/assets.h"
#include "core/events.h"
#include "level/death.h"
#include "level/photo.h"
#include "screens/title.h"
#include "tests/support/game_assets.h"
#include "tests/support/scratch_dir.h"

// Drawing to the display runs llvmpipe's generated code, whose frames the slow
// unwinder (needed for the leak suppressions) cannot walk: the plain build
// covers these.
#if defined(VORNHALT_SANITIZED)
#define SKIP_ON_SANITIZER() GTEST_SKIP()
#else
#define SKIP_ON_SANITIZER() (void)0
#endif

namespace {
bool on_display(ALLEGRO_BITMAP *b) {
    return b && !(al_get_bitmap_flags(b) & ALLEGRO_MEMORY_BITMAP);
}

// Allegro keeps a copy of a preserved display bitmap's pixels once they are
// written by a lock or an upload: the pictures from the archive go without,
// while what the game draws into keeps the caller's setting.
bool preserved(ALLEGRO_BITMAP *b) {
    return b && !(al_get_bitmap_flags(b) & ALLEGRO_NO_PRESERVE_TEXTURE);
}

// A few frames of the title through the real runner. The photograph copy is
// asked for after the second frame, and what the runner made on the way is
// looked at before the source closes and the program ends.
struct look {
    int ticks = 0;
    bool transition_on_display = false, copy_on_display = false;
    bool transition_preserved = false, copy_preserved = false;
};
look seen;
int source_token;
event_source *look_open() {
    return reinterpret_cast<event_source *>(&source_token);
}
void look_none(event_source *) {}
bool look_wait(event_source *, ALLEGRO_EVENT *out) {
    if (seen.ticks == 2) photo_copy_request();
    if (seen.ticks == 4) {
        seen.transition_on_display = on_display(level_old_frame) && on_display(level_new_frame);
        seen.copy_on_display = on_display(photo_copy_bitmap());
        seen.transition_preserved = preserved(level_old_frame) && preserved(level_new_frame);
        seen.copy_preserved = preserved(photo_copy_bitmap());
        return false;
    }
    *out = {};
    out->type = ALLEGRO_EVENT_TIMER;
    seen.ticks++;
    return true;
}
bool look_empty(event_source *) {
    return true;
}
const event_source_ops LOOK_EVENTS = {look_open, look_none, look_none, look_wait, look_empty};
} // namespace

TEST(RenderDisplay, PicturesAndEveryBitmapMadeAfterThemAreDisplayBitmaps) {
    SKIP_ON_SANITIZER();
    scratch_dir dir;
    render_context *render = render_create(480, 270);
    ASSERT_NE(render, nullptr);
    const int flags = al_get_new_bitmap_flags();
    audio_context *audio = game_assets_load(render, dir.old_cwd + "/res.big");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(al_get_new_bitmap_flags(), flags);
    ASSERT_EQ(render->bitmap_count, BMP_COUNT);
    int in_memory = 0, with_copy = 0;
    for (int i = 0; i < render->bitmap_count; i++) {
        in_memory += !on_display(render->bitmaps[i]);
        with_copy += preserved(render->bitmaps[i]);
    }
    EXPECT_EQ(in_memory, 0);
    EXPECT_EQ(with_copy, 0);
    EXPECT_TRUE(on_display(render->screen));
    EXPECT_TRUE(on_display(render->effect));
    EXPECT_TRUE(preserved(render->screen));
    EXPECT_TRUE(preserved(render->effect));

    events_set(&LOOK_EVENTS);
    seen = {};
    app_run(title_new, render, audio);
    events_set(nullptr);
    EXPECT_EQ(seen.ticks, 4);
    EXPECT_TRUE(seen.transition_on_display);
    EXPECT_TRUE(seen.copy_on_display);
    EXPECT_TRUE(seen.transition_preserved);
    EXPECT_TRUE(seen.copy_preserved);

    photo_copy_reset();
    game_assets_release(render, audio);
}

// The decoding thread runs ahead of the uploads, so when a picture is missing
// some after it are decoded already: they are dropped, and what came before
// is uploaded as a whole load would have made it.
TEST(RenderDisplay, AMissingPictureStopsTheUploadsThere) {
    SKIP_ON_SANITIZER();
    scratch_dir dir;
    render_context *render = render_create(480, 270);
    ASSERT_NE(render, nullptr);
    ASSERT_TRUE(PHYSFS_init(nullptr));
    ASSERT_TRUE(PHYSFS_mount((dir.old_cwd + "/res.big").c_str(), nullptr, 0));
    al_set_physfs_file_interface();
    const char *paths[12] = {BMP_FILES[BMP_MASTER], BMP_FILES[0], BMP_FILES[1], "missing.png"};
    for (int i = 4; i < 12; i++)
        paths[i] = BMP_FILES[BMP_MASTER - i];
    const int flags = al_get_new_bitmap_flags();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(render_load_bitmaps(render, paths, 12));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not load -- missing.png");
    EXPECT_EQ(al_get_new_bitmap_flags(), flags);
    ASSERT_EQ(render->bitmap_count, 4);
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(on_display(render->bitmaps[i])) << paths[i];
        EXPECT_FALSE(preserved(render->bitmaps[i])) << paths[i];
    }
    EXPECT_EQ(al_get_bitmap_width(render->bitmaps[0]), 1024);
    EXPECT_EQ(render->bitmaps[3], nullptr);

    // One picture alone goes the same way.
    EXPECT_TRUE(render_load_bitmap(render, BMP_FILES[2]));
    EXPECT_TRUE(on_display(render->bitmaps[4]));
    EXPECT_FALSE(preserved(render->bitmaps[4]));
    EXPECT_EQ(al_get_new_bitmap_flags(), flags);
    render_destroy(render);
    al_set_standard_file_interface();
    PHYSFS_deinit();
}

namespace {
using pixels = std::vector<unsigned char>; // r, g, b of every pixel of the back buffer

pixels read_back(ALLEGRO_DISPLAY *display) {
    ALLEGRO_BITMAP *back = al_get_backbuffer(display);
    const int w = al_get_bitmap_width(back), h = al_get_bitmap_height(back);
    ALLEGRO_LOCKED_REGION *lock =
        al_lock_bitmap(back, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    pixels out;
    if (!lock) return out;
    out.reserve(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; y++) {
        const unsigned char *row = static_cast<const unsigned char *>(lock->data) + y * lock->pitch;
        for (int x = 0; x < w; x++)
            out.insert(out.end(), row + 4 * x, row + 4 * x + 3);
    }
    al_unlock_bitmap(back);
    return out;
}

// The largest difference of one channel between two pictures, and where.
struct difference {
    int most = 0;
    size_t at = 0;
};
difference compare(const pixels &a, const pixels &b) {
    difference d;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        const int e = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
        if (e > d.most) d = {e, i / 3};
    }
    return d;
}

// Opaque colours, a translucent band as the fades leave it, a band the lights
// pass has taken the alpha out of and one that is fully transparent.
void paint_mixed_frame(render_context *render) {
    render_begin(render);
    al_clear_to_color(al_map_rgb(30, 60, 90));
    al_draw_filled_rectangle(20, 20, 200, 100, al_map_rgb(250, 200, 10));
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_filled_rectangle(0, 120, 480, 160, al_map_rgba(64, 32, 16, 128));
    al_draw_filled_rectangle(0, 160, 480, 200, al_map_rgba(100, 100, 100, 0));
    al_draw_filled_rectangle(0, 200, 480, 240, al_map_rgba(0, 0, 0, 0));
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
    al_draw_filled_rectangle(240, 0, 300, 270, al_map_rgba(0, 0, 120, 120)); // a fade's overlay
    al_set_target_backbuffer(render->display);
}

// The present as it was: opaque black, then the screen blended over it.
pixels cleared_and_blended(render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_scaled_bitmap(render->screen, 0, 0, render->width, render->height,
                          static_cast<float>(render->dest[0]), static_cast<float>(render->dest[1]),
                          static_cast<float>(render->dest[2]), static_cast<float>(render->dest[3]),
                          0);
    return read_back(render->display);
}
} // namespace

TEST(RenderDisplay, ThePresentShowsWhatAClearAndABlendedStretchShowed) {
    SKIP_ON_SANITIZER();
    render_context *render = render_create(480, 270);
    ASSERT_NE(render, nullptr);
    const int w = al_get_display_width(render->display), h = al_get_display_height(render->display);
    paint_mixed_frame(render);
    const pixels before = cleared_and_blended(render);
    ASSERT_EQ(before.size(), static_cast<size_t>(w) * h * 3);

    // Whatever the last frame left in the back buffer is covered.
    al_clear_to_color(al_map_rgb(255, 0, 255));
    render_stretch(render);
    const difference whole = compare(before, read_back(render->display));
    EXPECT_LE(whole.most, 1) << "at x " << whole.at % w << ", y " << whole.at / w;
    int op, src, dst;
    al_get_blender(&op, &src, &dst);
    EXPECT_EQ(op, ALLEGRO_ADD);
    EXPECT_EQ(src, ALLEGRO_ONE);
    EXPECT_EQ(dst, ALLEGRO_INVERSE_ALPHA);

    // A stretch that leaves borders keeps them black.
    render->dest[0] = w / 4;
    render->dest[2] = w / 2;
    const pixels letterbox = cleared_and_blended(render);
    al_clear_to_color(al_map_rgb(255, 0, 255));
    render_stretch(render);
    const pixels shown = read_back(render->display);
    const difference bordered = compare(letterbox, shown);
    EXPECT_LE(bordered.most, 1) << "at x " << bordered.at % w << ", y " << bordered.at / w;
    const size_t border = (static_cast<size_t>(h / 2) * w + 2) * 3;
    EXPECT_EQ(shown[border] + shown[border + 1] + shown[border + 2], 0);
    al_flip_display();
    render_destroy(render);
}
