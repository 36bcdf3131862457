// One of each kind of bricks, coins, item blocks, chasers, pipes, spinners,
// crushers, fire bars, decoy walls, shells and their walkers, flappers,
// leapers, fallers, launchers, burrowers, dashers, shooters, emitters and
// bombs, and the message figure on a flat floor over a liquid, played
// through the level update and draw with the generated sheets, and saved as
// actors_showcase.png in the build folder for a look.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>
#include <physfs.h>

#include "actors/actor_npc.h"
#include "actors/bombs.h"
#include "actors/bricks.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/coins.h"
#include "actors/flappers.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/liquid.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/update.h"
#include "stages/debug_bosses.h"
#include "tests/actors/showcase_bosses.h"
#include "tests/level/level_fixture.h"
#include "tests/level/player_harness.h"

namespace {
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
}
} // namespace

TEST(ActorShowcase, OneOfEachKindPlaysAndIsSavedAsAPicture) {
    render_context *render = fixture_render_create();
    ASSERT_TRUE(al_init_image_addon());
    ASSERT_TRUE(PHYSFS_init(nullptr));
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0)) << "res.big missing from the build folder";
    al_set_physfs_file_interface();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    for (int id : {BMP_MASTER, BMP_DECOY_BRICK_WALL, BMP_PIMBOR_DOWN_PIPE}) {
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
    for (int f = 0; f < 90; f++) {
        level_update(s);
        liquid_update(s);
        kinds_per_frame(s);
        actor_npc_update(s);
        showcase_bosses_tick(s, f);
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(92, 148, 252));
        // The rig's floor has no tiles: a band shows where it lies.
        al_draw_filled_rectangle(0, RIG_FLOOR_Y, 480, 270, al_map_rgb(120, 80, 40));
        debug_bosses_draw_back(s, render);
        level_draw(s, render);
        liquid_draw(s, al_map_rgb(32, 178, 170));
        actor_npc_draw(s, render);
        showcase_bosses_draw_front(s, render);
        s->sounds.count = 0;
    }
    EXPECT_EQ(s->bricks.count, 4);
    EXPECT_EQ(s->coins.count, 2);
    EXPECT_GT(s->sparkles.count, 0);
    EXPECT_EQ(s->chasers.count, 1);
    EXPECT_EQ(s->crushers.count, 1);
    EXPECT_EQ(actor_npc_peek().stopped, 1) << "the player starts at the figure";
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
    EXPECT_TRUE(al_save_bitmap("actors_showcase.png", render->screen));
    for (int id : {BMP_MASTER, BMP_DECOY_BRICK_WALL, BMP_PIMBOR_DOWN_PIPE}) {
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
