#include "stages/world1/stage_1_3.h"

#include <allegro5/allegro.h>

#include <cmath>

#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "actors/cloud_bomber.h"
#include "actors/storm_clouds.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world1/stage_1_4.h"

namespace {
constexpr const char *LAYOUT = "stage_1_3";

// The bomber comes back after a stomp only while the view's left edge is
// still short of this x; fast lets it climb and sink three times as quickly.
constexpr float BOMBER_RESPAWN_X = 400.0f;
constexpr int32_t BOMBER_FAST = 1;

struct point {
    float x, y;
};
// Top-left corners of the clouds' 14 x 14 boxes. The seventh hangs below
// the gap in the bottom row at columns 153 to 155, its top on the level's
// bottom edge.
const point STORM_CLOUDS[] = {
    {576.0f, 224.0f},  {1136.0f, 48.0f},  {1374.4f, 153.6f}, {1672.0f, 144.0f}, {1744.0f, 160.0f},
    {2000.0f, 80.0f},  {2464.0f, 272.0f}, {2496.0f, 192.0f}, {2528.0f, 208.0f}, {2560.0f, 192.0f},
    {2592.0f, 208.0f}, {2672.0f, 208.0f}, {2704.0f, 192.0f},
};
constexpr point LEADER = {3312.0f, 112.0f};

constexpr unsigned char SKY_R = 200, SKY_G = 240, SKY_B = 255;
constexpr double PLODDS_PARALLAX = 0.05; // taken in double, as written
constexpr float PLODDS_Y = 126.0f;

// Pictures fixed in the level: each lands on a whole screen pixel, except
// the one at 1976, which has always been drawn where the view puts it.
struct backdrop_cloud {
    int32_t bitmap;
    float level_x, screen_y;
    bool whole_pixel;
};
const backdrop_cloud BACKDROP_CLOUDS[] = {
    {BMP_KILLER_CLOUD5, -96.0f, 128.0f, true},  {BMP_KILLER_CLOUD1, 1104.0f, 16.0f, true},
    {BMP_KILLER_CLOUD4, 544.0f, 192.0f, true},  {BMP_KILLER_CLOUD6, 320.0f, 96.0f, true},
    {BMP_KILLER_CLOUD2, 640.0f, 128.0f, true},  {BMP_KILLER_CLOUD8, 912.0f, 112.0f, true},
    {BMP_KILLER_CLOUD5, 1280.0f, 128.0f, true}, {BMP_KILLER_CLOUD1, 1632.0f, 112.0f, true},
    {BMP_KILLER_CLOUD6, 1664.0f, 112.0f, true}, {BMP_KILLER_CLOUD3, 1976.0f, 56.0f, false},
    {BMP_KILLER_CLOUD1, 2240.0f, 144.0f, true}, {BMP_KILLER_CLOUD5, 2400.0f, 128.0f, true},
    {BMP_KILLER_CLOUD4, 2688.0f, 128.0f, true}, {BMP_KILLER_CLOUD7, 2880.0f, 112.0f, true},
    {BMP_KILLER_CLOUD2, 3040.0f, 160.0f, true}, {BMP_KILLER_CLOUD8, 3360.0f, 112.0f, true},
};
static_assert(sizeof BACKDROP_CLOUDS / sizeof BACKDROP_CLOUDS[0] == 16);

const stage_frame_desc STAGE = {
    .setup = stage_1_3_setup,
    .draw = stage_1_3_draw,
    .tick = stage_1_3_tick,
    .lights = nullptr,
    .music = music_desc_ragtime,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_1_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_1_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_1_3_new);
    actor_cloud_bomber_spawn(s, BOMBER_RESPAWN_X, BOMBER_FAST);
    // The clouds outlive the state: a restart must not find last visit's.
    actor_storm_clouds_clear();
    for (const point &c : STORM_CLOUDS)
        actor_storm_cloud_add(c.x, c.y);
    actor_storm_cloud_add_leader(LEADER.x, LEADER.y);
    stage_frame_exit_by_mode(s, stage_1_4_new);
}

void stage_1_3_tick(game_state *s) {
    level_update(s);
    actor_cloud_bomber_update(s);
    actor_storm_clouds_update(s);
}

void stage_1_3_draw(game_state *s, render_context *render) {
    const float ox = s->camera.offset_x[0];
    al_clear_to_color(al_map_rgb(SKY_R, SKY_G, SKY_B));
    draw_at(render, BMP_BG_PLODDS, static_cast<float>(PLODDS_PARALLAX * static_cast<double>(ox)),
            PLODDS_Y);
    for (const backdrop_cloud &c : BACKDROP_CLOUDS) {
        const float x = ox + c.level_x;
        draw_at(render, c.bitmap, c.whole_pixel ? std::floor(x) : x, c.screen_y);
    }
    actor_storm_clouds_draw(s, render);
    level_draw(s, render);
    actor_cloud_bomber_draw(s, render);
}
