// The world map's picture: the backdrop and the world banners, the tinted
// title, the stage information, the nodes, flags and castles for sale, the
// purchase message, the coin counter with its count-down, and the level.
#include "screens/map.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/tween.h"
#include "level/draw.h"
#include "level/level.h"

namespace {
// Banners slide between y 270 and 10, 10 pixels per drawn frame: 26 frames each way.
constexpr float BANNER_TOP = 10.0f, BANNER_BOTTOM = 270.0f, BANNER_STEP = 10.0f;
constexpr float BANNER_X = 28.0f;
// The tint takes 20 drawn frames to go from 0 to 1.
constexpr float TINT_STEP = 0.05f;
constexpr float TITLE_X = 64.0f, TITLE_Y = 32.0f;
constexpr float INFO_X = 290.0f, INFO_Y = 44.0f, INFO_RIGHT = 362.0f;
constexpr float ATTEMPTS_Y = 61.0f, BEST_Y = 71.0f, TOTAL_Y = 81.0f;
constexpr float ICON_SIZE = 32.0f;
// The entry value also serves as the icon's rotation angle in draw_nodes.
constexpr float ENTRY_DROP = 100.0f; // pixels below per unit of entry
constexpr float MESSAGE_HIDDEN = -20.0f, MESSAGE_STEP = 10.0f;
// With a height of 270 the limit is 89.1. The message climbs -20, -10, ..., 80, 90 and stops at
// 90.
constexpr float MESSAGE_SHOWN_SHARE = 0.33f; // of the screen height
constexpr int COIN_RISE_FRAMES = 12;
constexpr int COIN_RISE_START_Y = 40;
constexpr const char *MSG_UNLOCK = "Press JUMP to unlock";
constexpr const char *MSG_POOR = "You don't have enough coins!!";

constexpr int TINT_COUNT = 13;
constexpr color WHITE_TINT = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr color rgb(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
// Indexed from the current world, with entries c and c + 1 mixed by the tint fade.
constexpr color TITLE_TINTS[TINT_COUNT] = {
    WHITE_TINT,         WHITE_TINT,         rgb(255, 160, 0), rgb(255, 182, 193), rgb(51, 25, 0),
    rgb(204, 255, 255), rgb(229, 204, 255), rgb(102, 0, 51),  WHITE_TINT,         WHITE_TINT,
    WHITE_TINT,         WHITE_TINT,         WHITE_TINT};

ALLEGRO_COLOR al_colour(const color &c) {
    return al_map_rgba_f(c.r, c.g, c.b, c.a);
}

void draw_bitmap(const render_context *render, int id, float x, float y) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id)) al_draw_bitmap(b, x, y, 0);
}

void draw_text(const render_context *render, ALLEGRO_COLOR c, float x, float y, int align,
               const char *text) {
    if (render->font) al_draw_text(render->font, c, x, y, align, text);
}

bool world_open(const game_state *s, int w) {
    // World 1 is always open. World w uses the flag at PFLAG_WORLD_OPEN + w − 2, so world 2 uses
    // PFLAG_WORLD_OPEN itself.
    return w == 1 || s->profile.flags[PFLAG_WORLD_OPEN + w - 2] != 0;
}

// Moves state on every draw call. A world's left edge is the nearest placed end of an earlier
// world. Its banner rises, and it becomes the current world, while it is open and the player lies
// between that edge and the world's own end.
void draw_banners(game_state *s, render_context *render) {
    const box &body = s->player.box;
    for (int w = 1; w <= 8; w++) {
        float left = 0.0f;
        for (int k = w - 1; k >= 0; k--)
            if (map_s.map_world_end_x[k] != MAP_WORLD_NOT_PLACED) {
                left = map_s.map_world_end_x[k];
                break;
            }
        float &y = map_s.map_banner_y[w];
        if (world_open(s, w) && left < body.x && map_s.map_world_end_x[w] > body.cx) {
            map_s.map_current_world = w;
            if (y > BANNER_TOP) y -= BANNER_STEP;
        } else if (y < BANNER_BOTTOM) {
            y += BANNER_STEP;
        }
        al_draw_filled_rectangle(38, y + 10, 464, y + 250, al_map_rgb(10, 40, 55));
        // Banner bitmaps for worlds 1 to 8 must be consecutive ids from BMP_BACK1.
        draw_bitmap(render, BMP_BACK1 + w - 1, BANNER_X, y);
    }
}

void draw_title(render_context *render) {
    // Changing world restarts the fade from 0; otherwise the fade climbs by TINT_STEP until it
    // reaches 1.
    if (map_s.map_current_world != map_s.map_tint_world) {
        map_s.map_tint_world = map_s.map_current_world;
        map_s.map_tint_fade = 0.0f;
    } else if (map_s.map_tint_fade < 1.0f) {
        map_s.map_tint_fade += TINT_STEP;
    }
    int c = map_s.map_current_world;
    // A world outside the table falls back to entries 0 and 1.
    if (c < 0 || c + 1 >= TINT_COUNT) c = 0;
    color tint;
    color_lerp(&tint, &TITLE_TINTS[c + 1], &TITLE_TINTS[c], map_s.map_tint_fade);
    if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_VORNHALT_TITLE))
        al_draw_tinted_bitmap(b, al_colour(tint), TITLE_X, TITLE_Y, 0);
}

void draw_stage_info(const game_state *s, render_context *render) {
    const map_node_pool &n = s->map_nodes;
    const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
    char text[64];
    for (int i = n.count - 1; i >= 0; i--) {
        if (!box_overlaps(&n.box[i], &s->player.box)) continue;
        const int w = n.world[i], st = n.stage[i];
        // Nodes whose world or stage is outside the profile's arrays are skipped before indexing.
        if (w < 0 || w >= PROFILE_WORLDS || st < 0 || st >= PROFILE_STAGES) continue;
        snprintf(text, sizeof text, "World %d-%d", w + 1, st + 1);
        draw_text(render, white, INFO_X, INFO_Y, ALLEGRO_ALIGN_LEFT, text);
        const int32_t *total = s->profile.total_time[w][st];
        // With both total-time fields zero, only the stage name is drawn. Otherwise each time
        // prints its first field and then its second padded to two digits.
        if (total[0] == 0 && total[1] == 0) continue;
        const int32_t *best = s->profile.best_time[w][st];
        snprintf(text, sizeof text, "Best Completion Time %d:%02d", best[0], best[1]);
        draw_text(render, white, INFO_RIGHT, BEST_Y, ALLEGRO_ALIGN_RIGHT, text);
        snprintf(text, sizeof text, "Total Time %d:%02d", total[0], total[1]);
        draw_text(render, white, INFO_RIGHT, TOTAL_Y, ALLEGRO_ALIGN_RIGHT, text);
        snprintf(text, sizeof text, "Attempts: %d", s->profile.deaths[w][st]);
        draw_text(render, white, INFO_RIGHT, ATTEMPTS_Y, ALLEGRO_ALIGN_RIGHT, text);
    }
}

bool all_coins_collected(const game_state *s, int w, int st) {
    if (w < 0 || w >= PROFILE_WORLDS || st < 0 || st >= PROFILE_STAGES) return false;
    int got = 0;
    for (int k = 0; k < PROFILE_COINS; k++)
        if (s->profile.coins[w][st][k]) got++;
    // Counts the collected flags and compares them with the level's coin total. Out-of-range
    // indices count as not collected.
    return got == level_coin_total(w, st);
}

void draw_nodes(const game_state *s, render_context *render, float ox, float oy) {
    const map_node_pool &n = s->map_nodes;
    for (int i = n.count - 1; i >= 0; i--) {
        const float sx = n.scale_x[i], sy = n.scale_y[i];
        // The icon is centred on the node's box and rests on its bottom edge, with its size scaled
        // by the node's scale.
        const float x = n.box[i].cx + ox - ICON_SIZE * 0.5f * sx;
        const float y = n.box[i].y2 + oy - ICON_SIZE * sy;
        // The outline appears only while the node is not being entered. It is thicker and yellow
        // when every coin of the stage is collected.
        if (n.entry[i] == 0.0f) {
            const bool full = all_coins_collected(s, n.world[i], n.stage[i]);
            al_draw_rectangle(x, y, x + ICON_SIZE * sx, y + ICON_SIZE * sy,
                              full ? al_map_rgb(255, 255, 153) : al_map_rgb(255, 255, 255),
                              full ? 4.0f : 2.0f);
        }
        if (n.icon[i] < 0 || n.icon[i] >= BMP_COUNT) continue;
        if (ALLEGRO_BITMAP *b = render_bitmap(render, n.icon[i]))
            al_draw_tinted_scaled_rotated_bitmap_region(
                b, n.scroll[i], 0, ICON_SIZE, ICON_SIZE, al_map_rgb(200, 200, 200), 0, 0, x,
                y + ENTRY_DROP * n.entry[i], sx, sy, n.entry[i], 0);
    }
}

// Returns the cost of the near castle of lowest index, or -1 when none is near.
int draw_locked_nodes(const game_state *s, render_context *render, float ox, float oy) {
    const map_locked_node_pool &l = s->map_locked_nodes;
    int cost = -1;
    char text[16];
    for (int i = l.count - 1; i >= 0; i--) {
        // Blocks are drawn 8 pixels above their box, and the cost bubble 32 pixels above the
        // block.
        const float x = l.box[i].x + ox, y = l.box[i].y + oy - 8.0f;
        draw_bitmap(render, BMP_SNELK_BLOCK_SOLID, x, y);
        if (!l.near[i]) continue;
        cost = l.cost[i];
        draw_bitmap(render, BMP_COST_BUBBLE, x - 8.0f, y - 32.0f);
        snprintf(text, sizeof text, "%d", cost);
        draw_text(render, al_map_rgb(0, 0, 0), x + 28.0f, y - 24.0f, ALLEGRO_ALIGN_CENTRE, text);
    }
    return cost;
}

void draw_message(render_context *render, int cost, int available) {
    float &y = map_s.map_message_y;
    const char *text;
    // A near castle slides the message in and picks the text by funds: 5 coins against a cost of 8
    // shows MSG_POOR. With none near, the message slides out, and the text only checks for
    // negative funds.
    if (cost >= 0) {
        if (y < MESSAGE_SHOWN_SHARE * static_cast<float>(render->height)) y += MESSAGE_STEP;
        text = available >= cost ? MSG_UNLOCK : MSG_POOR;
    } else {
        if (y > MESSAGE_HIDDEN) y -= MESSAGE_STEP;
        text = available < 0 ? MSG_POOR : MSG_UNLOCK;
    }
    draw_text(render, al_map_rgb(255, 255, 255), static_cast<float>(render->width) * 0.5f, y,
              ALLEGRO_ALIGN_CENTRE, text);
}

// Each coin of a purchase takes one frame to deduct, queue the coin sound and start a coin at y
// 40. The coin then rises 2 pixels a frame for 12 frames, to y 16, so each coin spends 13 frames.
void draw_coin_counter(render_context *render, int shown) {
    const float right = static_cast<float>(render->width);
    char text[24];
    snprintf(text, sizeof text, "x%d", shown);
    draw_text(render, al_map_rgb(255, 255, 255), right - 80.0f, 44.0f, ALLEGRO_ALIGN_LEFT, text);
    draw_bitmap(render, BMP_COIN_ONE, right - 96.0f, 40.0f);
    if (map_s.map_purchase_countdown == 0) return;
    if (map_s.map_coin_tick > 0) {
        map_s.map_coin_tick--;
        map_s.map_coin_y -= 2;
        draw_bitmap(render, BMP_COIN_ONE, right - 96.0f, static_cast<float>(map_s.map_coin_y));
    } else {
        map_s.map_purchase_countdown--;
        map_s.map_shown_coins--;
        map_s.map_coin_tick = COIN_RISE_FRAMES;
        map_s.map_coin_y = COIN_RISE_START_Y;
        map_s.map_pending_sound = SND_COIN;
    }
}
} // namespace

void map_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_clear_to_color(al_map_rgb(0, 0, 155));
    draw_banners(s, render);
    // Past the end of world 8 the backdrop is cleared to dark blue, wiping the banners drawn just
    // before.
    if (s->player.box.x2 > map_s.map_world_end_x[8]) al_clear_to_color(al_map_rgb(0, 0, 55));
    draw_title(render);
    draw_stage_info(s, render);
    map_draw_hud(s, render);
}

void map_draw_hud(game_state *s, render_context *render) {
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    const int shown = map_s.map_shown_coins;
    // Nodes, flags, locked nodes and the message are drawn in one held batch. Holding ends before
    // the counter and the level.
    al_hold_bitmap_drawing(true);
    draw_nodes(s, render, ox, oy);
    sprites_draw(s->map_flags.sprite, s->map_flags.box, s->map_flags.count, ox, oy, render);
    // Read from the profile each frame, separately from the animated shown count.
    const int available = profile_coins_available(&s->profile);
    const int cost = draw_locked_nodes(s, render, ox, oy);
    draw_message(render, cost, available);
    al_hold_bitmap_drawing(false);
    draw_coin_counter(render, shown);
    level_draw(s, render);
    // The coin sound from draw_coin_counter is queued only after the level draw, and the field is
    // then cleared.
    if (map_s.map_pending_sound) {
        sound_queue_push(&s->sounds, map_s.map_pending_sound, 0.0f);
        map_s.map_pending_sound = 0;
    }
}
