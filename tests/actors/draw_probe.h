// Looks at what a draw left on a memory bitmap: the hand-drawn kinds are
// tested by the pixels they ink rather than by their calls. Also the plain
// pictures such a draw needs.
#pragma once
#include <allegro5/allegro.h>

// Pixels of the rectangle x0 <= x < x1, y0 <= y < y1 drawn at least half
// opaque; pixels outside the bitmap do not count.
inline int inked(ALLEGRO_BITMAP *b, int x0, int y0, int x1, int y1) {
    const int w = al_get_bitmap_width(b), h = al_get_bitmap_height(b);
    int n = 0;
    for (int y = y0 < 0 ? 0 : y0; y < y1 && y < h; y++)
        for (int x = x0 < 0 ? 0 : x0; x < x1 && x < w; x++)
            n += al_get_pixel(b, x, y).a > 0.5f;
    return n;
}

// Whether a pixel is close to (r, g, b) in bytes and opaque.
inline bool pixel_is(ALLEGRO_BITMAP *b, int x, int y, int r, int g, int bl) {
    unsigned char pr, pg, pb, pa;
    al_unmap_rgba(al_get_pixel(b, x, y), &pr, &pg, &pb, &pa);
    auto near = [](int a, int c) { return a - c <= 2 && c - a <= 2; };
    return pa > 250 && near(pr, r) && near(pg, g) && near(pb, bl);
}

// A memory bitmap of one colour, for a picture or a sheet a draw needs; the
// caller destroys it.
inline ALLEGRO_BITMAP *solid_bitmap(int w, int h, ALLEGRO_COLOR c) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *b = al_create_bitmap(w, h);
    al_set_target_bitmap(b);
    al_clear_to_color(c);
    return b;
}
