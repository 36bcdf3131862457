// One of each kind of bricks, coins, item blocks, chasers, pipes, spinners,
// crushers, fire bars, decoy walls, shells and their walkers, flappers,
// leapers, fallers, launchers, burrowers, dashers, shooters, emitters and
// bombs, lifts, ropes and swing platforms, embers and melt blocks, flame
// jumpers, bulb hoppers, segment stacks, waypoint flyers, world pickups, the
// exit door, the secret foods, the message figure and the later worlds' kinds
// (plants, girders, the sway column, the gate and the rest) on a flat floor
// over a liquid, with one of each set piece and one-stage actor around them,
// played through the level update and draw with the generated sheets, and
// saved as actors_showcase.png in the build folder for a look.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_primitives.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <physfs.h>

#include "actors/actor_eggplant_garlic.h"
#include "actors/actor_exit_door.h"
#include "actors/actor_npc.h"
#include "actors/balloons.h"
#include "actors/bird_guide.h"
#include "actors/bombs.h"
#include "actors/bricks.h"
#include "actors/bridges.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/climb_cells.h"
#include "actors/cloud_bomber.h"
#include "actors/cloud_rider.h"
#include "actors/cloud_stalker.h"
#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/eraser_button.h"
#include "actors/fast_runners.h"
#include "actors/flappers.h"
#include "actors/giant_squid.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/liquid.h"
#include "actors/pipe_plants.h"
#include "actors/rope_striker.h"
#include "actors/secret_star.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/springboards.h"
#include "actors/storm_clouds.h"
#include "actors/sway_columns.h"
#include "actors/trick_pipe.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/update.h"
#include "stages/debug_bosses.h"
#include "tests/actors/showcase_bosses.h"
#include "stages/debug_stage.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"
#include "tests/level/player_harness.h"

namespace {
constexpr int SHOWN_PICTURES[] = {BMP_MASTER,        BMP_DECOY_BRICK_WALL, BMP_PIMBOR_DOWN_PIPE,
                                  BMP_TRICK_PIPE,    BMP_DOOR_OPEN,        BMP_DOOR_SHUT,
                                  BMP_EGGPLANT,      BMP_GARLIC,           BMP_CLOUD_FACE,
                                  BMP_KILLER_CLOUD1, BMP_GIANT_SQUINDLE,   BMP_BG_CLOUDS};

// What the common kind update will run for these kinds, in its order.
void kinds_per_frame(game_state *s) {
    squash_corpses_update(s);
    spinners_update(s);
    fire_bar_pool &f = s->fire_bars;
    motion_orbit(f.box, f.angle, f.angular_speed, f.radius, f.centre_x, f.centre_y, f.count);
    warp_pipes_enter_check(s, s->warp_pipes.box, s->warp_pipes.count);
    coins_update(s);
    sparkles_update(s);
    crushers_update(s);
    hidden_blocks_update(s);
    item_blocks_update(s, &s->bricks);
    item_blocks_update(s, &s->item_blocks);
    blocks_update_shimmer(s, s->bricks.sprite, s->bricks.shimmer, s->bricks.count);
    blocks_update_shimmer(s, s->item_blocks.sprite, s->item_blocks.shimmer, s->item_blocks.count);
}

bool screen_has(ALLEGRO_BITMAP *screen, int r, int g, int b) {
    unsigned char pr, pg, pb;
    for (int y = 0; y < al_get_bitmap_height(screen); y++)
        for (int x = 0; x < al_get_bitmap_width(screen); x++) {
            al_unmap_rgb(al_get_pixel(screen, x, y), &pr, &pg, &pb);
            if (std::abs(pr - r) <= 1 && std::abs(pg - g) <= 1 && std::abs(pb - b) <= 1)
                return true;
        }
    return false;
}

bool any_colour(ALLEGRO_BITMAP *b, int x0, int y0, int x1, int y1, int r, int g, int bl) {
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            if (pixel_is(b, x, y, r, g, bl)) return true;
    return false;
}

void place_everything(game_state *s) {
    const float floor = RIG_FLOOR_Y;
    for (int i = 0; i < 4; i++)
        brick_spawn(s, 90.0f + 14 * i, floor - 64);
    item_block_spawn_content(s, 146, floor - 64, ITEM_CONTENT_COIN);
    used_block_spawn(s, 160, floor - 64);
    perch_block_spawn(s, 174, floor - 64);
    coin_spawn(s, 100, floor - 96);
    coin_spawn(s, 120, floor - 96);
    world_coin_spawn(s, 200, floor - 110);
    falling_coin_spawn(s, 230, floor - 100);
    chaser_spawn(s, 250, floor - 14);
    springy_chaser_spawn(s, 280, floor - 14);
    knife_hopper_spawn(s, 310, floor - 14);
    warp_pipe_spawn_teleport(s, 340, floor - 32, frame_warp_entry_a, 60, 150);
    spinner_spawn(s, 390, floor - 40, -0.5f, 0.3f, false);
    crusher_spawn(s, 420, floor - 60, 2000, 4, 0);
    fire_bar_spawn(s, 300, 100, 5, 0.03f);
    decoy_wall_add(s, 440, floor - 48, 32, 48, BMP_DECOY_BRICK_WALL);
    actor_npc_spawn(60, floor - 16, frame_chaser_level, "Welcome to the sandbox!\nOne of each.");

    // The air above them, then the floor to the right.
    winged_patroller_spawn_hover(s, 200, 40);
    winged_circler_spawn(s, 250, 30, 12, 0.05f);
    flapper_spawn(s, 300, 40);
    faller_spawn(s, 340, -40);
    launcher_spawn(s, 400, 60);
    walker_emitter_spawn(s, 460, 120, 0, -1.5f, 0.5f, 3);
    leaper_spawn(s, 430, 10, 150, 2.0f);
    burrower_spawn(s, 186, floor - 14);
    shell_spawn(s, false, 226, floor - 14);
    shell_walker_spawn(s, 236, floor - 18);
    shooter_spawn(s, 100, floor - 64 - 28); // on the bricks
    dasher_spawn(s, 466, floor - 14);
    walking_bomb_spawn(s, 450, floor - 14);

    lift_spawn(s, 120, 0); // on the liquid, under the floor's band
    // Below the figure's panel, which covers the top of the picture.
    tightrope_spawn_fragile(s, 150, floor - 136, 230);
    tightrope_spawn(s, 250, floor - 136, 330);
    swing_platform_spawn(s, 250, floor - 100, 0.03f, 30);
    waypoint_flyer_spawn(s, 3, 7, 6, 7, 6, 9, 3, 9); // clear of the column
    bulb_hopper_spawn(s, 24, floor - 16);
    bulb_hopper_spawn(s, 470, floor - 16);
    segment_stack_spawn(s, 455, floor - 14, 0.1f, 3, 440, 478);
    melt_block_spawn(s, 180, floor - 40, 16, 0.1f);
    flame_jumper_spawn(s, 360, 120);
    unlock_pickup_spawn_world1(s, 206, floor - 30);
    actor_exit_door_spawn(4, floor - 33, 0);
    actor_eggplant_spawn(s, 290, floor - 90);
    actor_garlic_spawn(s, 320, floor - 90);
}

// The stage-only actors' updates and a strip of embers, as a castle's tick adds them.
void stage_actors_update(game_state *s) {
    actor_exit_door_update(s);
    actor_eggplant_update(s);
    actor_garlic_update(s);
    box embers;
    box_make(&embers, 0, RIG_FLOOR_Y, 480, 20);
    for (int i = 0; i < 4; i++)
        ember_spawn_in_box(s, embers, 0.0f);
}

void stage_actors_draw(game_state *s, render_context *render) {
    actor_exit_door_draw(s, render);
    actor_eggplant_draw(render, s->camera.offset_x[0], s->camera.offset_y[0]);
    actor_garlic_draw(render, s->camera.offset_x[0], s->camera.offset_y[0]);
}

// The set pieces belong to stages far apart; here each is moved into the
// picture after its spawn.
constexpr float STRIKER_SHIFT = -3000.0f;

void place_set_pieces(game_state *s) {
    const float floor = RIG_FLOOR_Y;
    actor_cloud_bomber_spawn(s, 400, 0);
    box_make(&actor_cloud_bomber_record().box, 260, 40, 20, 26);
    actor_cloud_rider_spawn(s);
    actor_cloud_rider_statics &rider = actor_cloud_rider_record();
    box_make(&rider.box, 420, 34, 20, 26);
    box_make(&rider.load_box, 414, 52, 32, 32);
    actor_storm_clouds_clear();
    actor_storm_cloud_add(200, 110);
    actor_storm_cloud_add(228, 122);
    actor_storm_cloud_add_leader(420, 120);
    actor_giant_squid_reset();
    actor_giant_squid_statics &squid = actor_giant_squid_record();
    squid.x = 250;
    squid.base = 60; // its first rise starts from here
    actor_tentacle_spawn(20, floor - 32, 0);
    actor_tentacle_spawn(36, 32, TENTACLE_FROM_ABOVE);
    actor_cloud_stalker_spawn();
    actor_cloud_stalker_statics &stalker = actor_cloud_stalker_record();
    stalker.cloud_level = 0.01f; // hunting, its clouds all but gone
    box_make(&stalker.box, 470, floor - 24, 16, 16);
    actor_rope_striker_spawn();
    actor_star_spawn(s, 240, 150);
    actor_bird_guide_spawn();
    box_make(&actor_bird_guide_record().box, 180, floor - 16, 16, 16);
    eraser_button_spawn(s, 200, floor - 16);
}

// Its anchor lies far outside the picture, so it is drawn again with the view
// shifted to it.
void draw_rope_striker_here(game_state *s) {
    const float ox = s->camera.offset_x[0];
    s->camera.offset_x[0] = STRIKER_SHIFT;
    actor_rope_striker_draw(s);
    s->camera.offset_x[0] = ox;
}

// The later worlds' kinds: in view the two plants near the player (out by the
// last frame), a still girder, the column half outside the left edge as in
// its one room, and the gate; the rest further on.
void place_later_kinds(game_state *s) {
    const float floor = RIG_FLOOR_Y;
    pipe_plant_spawn(s, 114, floor - 16, 0, 0, PIPE_PLANT_UP);
    pipe_plant_spawn(s, 134, floor - 16, 0, 1, PIPE_PLANT_UP);
    trigger_platform_spawn(s, 150, 130, 5000, PLATFORM_DIR_RIGHT, 1, nullptr);
    sway_column_spawn(s, -24, floor - 150, 150);
    trick_pipe_spawn(s, 250, 150);
    // The bridge lies in the band below the floor, out of everyone's way.
    bridge_spawn(s, 0, floor + 10);
    bridge_switch_spawn(s, 0, 470, floor);
    pipe_plant_spawn(s, 700, 0, 0, 0, PIPE_PLANT_DOWN);
    pipe_plant_spawn(s, 740, floor - 60, 0, 0, PIPE_PLANT_LEFT);
    pipe_plant_spawn(s, 780, floor - 60, 0, 0, PIPE_PLANT_RIGHT);
    smasher_queue_spawn_at_player_down(s, 820, 40, 800);
    thrown_object_spawn(s, 860, floor - 60, -2, -5, 14, 900, frame_thrown_object, -1);
    fast_runner_queue_spawn(s, 900, floor - 14);
    popper_spawn(s, 940, floor - 14, 0.2f, 4);
    small_hopper_spawn(s, 980, floor - 10, 3);
    item_block_spawn_content(s, 1020, floor - 64, ITEM_CONTENT_SEEKER);
    drifter_spawn_right(s, 1060, floor - 32);
    volley_thrower_spawn(s, 1100, floor - 16);
    lobber_spawn(s, 1140, floor - 20);
    trap_blade_spawn(s, 1180, floor - 16);
    lurker_spawn(s, 1220, floor - 14);
    rager_spawn(s, 1260, floor - 14);
    rear_swooper_queue_spawn(s, 1800, floor - 80);
    two_hit_walker_spawn(s, 1340, floor - 16);
    breaking_window_spawn(s, 1380, floor - 72);
    balloon_spawn(s, 1460, floor - 80);
    springboard_spawn(s, 1500, floor - 16);
    trigger_platform_spawn_falling(s, 1540, floor - 80, 5000, 5100, PLATFORM_DIR_LEFT, 1, nullptr);
    climb_cell_add(s, 1580, floor - 16);
}
} // namespace

TEST(ActorShowcase, OneOfEachKindPlaysAndIsSavedAsAPicture) {
    render_context *render = fixture_render_create();
    ASSERT_TRUE(al_init_image_addon());
    ASSERT_TRUE(PHYSFS_init(nullptr));
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0)) << "res.big missing from the build folder";
    al_set_physfs_file_interface();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    for (int id : SHOWN_PICTURES) {
        render->bitmaps[id] = al_load_bitmap(BMP_FILES[id]);
        ASSERT_NE(render->bitmaps[id], nullptr) << BMP_FILES[id];
    }
    for (int id : SHOWCASE_BOSS_BITMAPS)
        render->bitmaps[id] = al_load_bitmap(BMP_FILES[id]);
    al_set_standard_file_interface();
    PHYSFS_deinit();
    ASSERT_TRUE(al_init_font_addon());
    render->font = al_create_builtin_font();

    player_rig *rig = rig_new(CHAR_PIMBOR, 58, RIG_FLOOR_Y - 40);
    game_state *s = rig->state;
    box_make(&s->level_bounds, 0, 0, 2048, 272);
    box_make(&s->camera.view[0], 0, 0, 480, 270);
    s->camera.limit[0] = s->level_bounds;
    s->camera.count = 1;
    shooters_reset_clock();
    liquid_draw_reset();
    liquid_spawn(s, 262, 262, 0, render);
    place_everything(s);
    showcase_bosses_place(s);
    place_later_kinds(s);
    place_set_pieces(s);
    for (int f = 0; f < 90; f++) {
        level_update(s);
        liquid_update(s);
        kinds_per_frame(s);
        actor_npc_update(s);
        showcase_bosses_tick(s, f);
        stage_actors_update(s);
        debug_stage_set_pieces_update(s);
        actor_bird_guide_check_touch(s);
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(92, 148, 252));
        debug_stage_set_pieces_draw_back(s, render);
        // The rig's floor has no tiles: a band shows where it lies.
        al_draw_filled_rectangle(0, RIG_FLOOR_Y, 480, 270, al_map_rgb(120, 80, 40));
        debug_bosses_draw_back(s, render);
        level_draw(s, render);
        liquid_draw(s, al_map_rgb(32, 178, 170));
        actor_npc_draw(s, render);
        stage_actors_draw(s, render);
        showcase_bosses_draw_front(s, render);
        debug_stage_set_pieces_draw_front(s, render);
        draw_rope_striker_here(s);
        s->sounds.count = 0;
    }
    EXPECT_EQ(s->bricks.count, 4);
    EXPECT_EQ(s->coins.count, 2);
    EXPECT_GT(s->sparkles.count, 0);
    EXPECT_EQ(s->chasers.count, 1);
    EXPECT_EQ(s->crushers.count, 1);
    EXPECT_EQ(actor_npc_peek().stopped, 1) << "the player starts at the figure";
    EXPECT_EQ(s->player.dying, 0);
    EXPECT_GT(actor_cloud_bomber_record().puffs.count, 0);
    EXPECT_GT(actor_cloud_rider_record().puffs.count, 0);
    EXPECT_EQ(actor_storm_clouds_record().count, 3);
    EXPECT_FLOAT_EQ(actor_tentacles_record().box[1].y, 8) << "the hanging tentacle came down";
    EXPECT_EQ(actor_star_record().shown, 1);
    EXPECT_EQ(s->eraser_buttons.pressed[0], 0);
    const struct {
        const char *kind;
        int32_t count;
    } kinds[] = {
        {"shells", s->shells.count},
        {"shell walkers", s->shell_walkers.count},
        {"winged patrollers", s->winged_patrollers.count},
        {"winged circlers", s->winged_circlers.count},
        {"flappers", s->flappers.count},
        {"leapers", s->leapers.count},
        {"fallers", s->fallers.count},
        {"launchers", s->launchers.count},
        {"burrowers", s->burrowers.count},
        {"dashers", s->dashers.count},
        {"shooters", s->shooters.count},
        {"walker emitters", s->walker_emitters.count},
        {"walking bombs", s->walking_bombs.count},
    };
    for (const auto &k : kinds)
        EXPECT_EQ(k.count, 1) << k.kind;
    EXPECT_EQ(s->emitted_walkers.count, 3);
    EXPECT_GT(s->foam_dots.count, 0);
    EXPECT_EQ(s->pipe_plants.active[0] + s->pipe_plants.active[1], 2) << "both stems show";
    EXPECT_EQ(s->trigger_platforms.count, 2);
    EXPECT_EQ(s->sway_columns.count, 1);
    // The stem's lawn green, the girder's red and the column's grey are in the picture.
    EXPECT_TRUE(screen_has(render->screen, 124, 252, 0));
    EXPECT_TRUE(screen_has(render->screen, 200, 0, 0));
    EXPECT_TRUE(screen_has(render->screen, 230, 230, 230));
    ASSERT_EQ(s->lifts.count, 1);
    EXPECT_NEAR(s->lifts.box[0].y, 254.0f, 4.0f) << "riding the liquid";
    EXPECT_GT(s->lifts.box[0].x, 150.0f) << "and drifting right";
    EXPECT_EQ(s->tightropes.count, 2);
    EXPECT_EQ(s->tightropes.cut[1].cut, 0) << "nobody stood on the fragile rope";
    EXPECT_EQ(s->waypoint_flyers.count, 1);
    EXPECT_GT(s->waypoint_flyers.box[0].y, 130.0f) << "the flyer rounds its loop";
    ASSERT_EQ(s->bulb_hoppers.count, 2);
    EXPECT_NE(s->bulb_hoppers.contact[0].ground, 0) << "the hoppers stand on the floor";
    EXPECT_NEAR(s->bulb_hoppers.box[1].y2, RIG_FLOOR_Y, 1.0f);
    EXPECT_EQ(s->segment_stacks.piece_count[0], 4);
    EXPECT_NE(s->swing_platforms.angle[0], 0.0f);
    EXPECT_LT(s->melt_blocks.box[0].w, 16.0f) << "the melt block melts in view";
    EXPECT_GT(s->flame_particles.count, 0);
    EXPECT_GT(s->embers.count, 0);
    EXPECT_EQ(s->unlock_pickups.count, 1);
    EXPECT_EQ(actor_exit_door_peek().door_value, -1.0f) << "the player is past the trigger";
    EXPECT_EQ(actor_eggplant_peek().shown, 1);
    // The hand-drawn kinds show in the picture.
    ALLEGRO_BITMAP *shot = render->screen;
    EXPECT_TRUE(any_colour(shot, 0, 210, 60, 245, 244, 240, 242)) << "a hopper's pale leaves";
    EXPECT_TRUE(any_colour(shot, 24, 90, 130, 200, 224, 26, 14))
        << "the flyer's red spots, anywhere on its swinging loop";
    EXPECT_TRUE(any_colour(shot, 260, 110, 320, 125, 255, 255, 255)) << "a rope's white core";
    EXPECT_TRUE(al_save_bitmap("actors_showcase.png", render->screen));
    for (int id : SHOWN_PICTURES) {
        al_destroy_bitmap(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    for (int id : SHOWCASE_BOSS_BITMAPS) {
        if (render->bitmaps[id]) al_destroy_bitmap(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    al_destroy_font(render->font);
    render->font = nullptr;
    rig_free(rig);
    fixture_render_destroy(render);
}
