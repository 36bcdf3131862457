// Records the stage draws on their way to Allegro: every picture, tint and
// line a stage's draw passes through, in order, still painted. While one is
// alive the draws go through it; its end restores Allegro's own calls.
#pragma once
#include <allegro5/allegro.h>
#include <vector>

enum draw_kind { DRAWN_BITMAP, DRAWN_TINTED, DRAWN_TINTED_SCALED, DRAWN_LINE };

struct drawn {
    draw_kind kind;
    ALLEGRO_BITMAP *bitmap; // none for a line
    ALLEGRO_COLOR tint;     // white for an untinted picture; a line's colour
    float src[4];           // the scaled form's source rectangle
    float x, y, w, h;       // where it lands; a line's two ends as (x, y)-(w, h)
    int flags;
    float thickness;
};

class draw_recorder {
  public:
    draw_recorder();
    ~draw_recorder();
    draw_recorder(const draw_recorder &) = delete;
    draw_recorder &operator=(const draw_recorder &) = delete;

    std::vector<drawn> calls;
    // The calls that drew this picture.
    std::vector<drawn> of(ALLEGRO_BITMAP *bitmap) const;
    std::vector<drawn> lines() const;
};
