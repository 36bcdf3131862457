// The packing table checked against what the game's animations must be:
// every animation with its frame count, sheet and frame sizes; the sizes
// that are fixed frame by frame; the rectangles other code draws from by
// position; and a packing in which no two frames share a pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frames/frame_table.h"
#include "frames/frames.h"

namespace {

// Short aliases for the three sheets keep each row of the tables below on one line. They are
// compared with frame_rect::sheet and also used directly as indexes into the per_sheet counters.
constexpr frame_sheet M = FRAME_SHEET_MASTER;
constexpr frame_sheet B = FRAME_SHEET_BOSSES;
constexpr frame_sheet P = FRAME_SHEET_PROPS;

// One row per animation: its name as listed in FRAME_ANIMS, its exact frame count, inclusive
// bounds that every frame's width and height must fall within, and the sheet that every one of its
// frames must sit on.
struct anim_expect {
    const char *name;
    // Must equal frame_anim::count exactly, not merely bound it.
    int frames;
    // Inclusive bounds. Equal minimum and maximum pin every frame to one size. For example, {17,
    // 17, 22, 22} for frame_pimbor_stand means 17x22, while frame_coin's 6..18 only brackets
    // widths that FrameByFrameSizes pins one by one.
    int w_min, w_max, h_min, h_max;
    // Checked against every frame of the animation, not just the first. This is what lets the
    // per-sheet totals count a whole animation by the sheet of its frame 0.
    frame_sheet sheet;
};

// Characters (with the sixteen prop pictures last), then enemies, objects
// and effects, then bosses, stage actors, placed figures, map and scenes.
const anim_expect ANIMS_EXPECTED[] = {
    {"frame_pimbor_stand", 1, 17, 17, 22, 22, M},
    {"frame_pimbor_walk", 8, 16, 20, 22, 23, M},
    {"frame_pimbor_skid", 2, 18, 18, 22, 22, M},
    {"frame_pimbor_jump", 3, 18, 21, 22, 22, M},
    {"frame_pimbor_fall", 1, 19, 19, 23, 23, M},
    {"frame_pimbor_climb", 2, 18, 18, 24, 24, M},
    {"frame_pimbor_die", 1, 21, 21, 23, 23, M},
    {"frame_pimbor_effect", 1, 11, 11, 7, 7, M},
    {"frame_pimbor_old_stand", 1, 12, 12, 16, 16, M},
    {"frame_pimbor_old_walk", 3, 11, 15, 15, 16, M},
    {"frame_pimbor_old_skid", 1, 13, 13, 16, 16, M},
    {"frame_pimbor_old_jump", 1, 16, 16, 16, 16, M},
    {"frame_pimbor_old_climb", 2, 12, 13, 15, 16, M},
    {"frame_pimbor_old_die", 1, 14, 14, 14, 14, M},
    {"frame_dalvet_stand", 1, 16, 16, 26, 26, M},
    {"frame_dalvet_walk", 8, 16, 19, 24, 26, M},
    {"frame_dalvet_skid", 1, 16, 16, 26, 26, M},
    {"frame_dalvet_jump", 3, 17, 18, 25, 27, M},
    {"frame_dalvet_fall", 1, 18, 18, 27, 27, M},
    {"frame_dalvet_climb", 2, 20, 20, 37, 37, M},
    {"frame_dalvet_die", 1, 19, 19, 25, 25, M},
    {"frame_dalvet_effect", 1, 11, 11, 7, 7, M},
    {"frame_dalvet_old_stand", 1, 14, 14, 27, 27, M},
    {"frame_dalvet_old_walk", 3, 14, 16, 26, 27, M},
    {"frame_dalvet_old_skid", 1, 16, 16, 28, 28, M},
    {"frame_dalvet_old_jump", 1, 16, 16, 26, 26, M},
    {"frame_dalvet_old_climb", 2, 16, 16, 25, 25, M},
    {"frame_dalvet_old_die", 1, 16, 16, 16, 16, M},
    {"frame_brimvi_stand", 2, 22, 22, 26, 26, M},
    {"frame_brimvi_walk", 6, 22, 22, 25, 27, M},
    {"frame_brimvi_skid", 1, 22, 22, 24, 24, M},
    {"frame_brimvi_jump", 2, 22, 22, 27, 27, M},
    {"frame_brimvi_fall", 1, 22, 22, 26, 26, M},
    {"frame_brimvi_climb", 2, 26, 26, 28, 28, M},
    {"frame_brimvi_double_jump", 2, 28, 28, 31, 31, M},
    {"frame_brimvi_die", 3, 22, 22, 24, 26, M},
    {"frame_brimvi_effect", 1, 12, 12, 8, 8, M},
    {"frame_brimvi_old_stand", 1, 16, 16, 19, 19, M},
    {"frame_brimvi_old_walk", 2, 16, 16, 19, 19, M},
    {"frame_brimvi_old_jump", 1, 16, 16, 19, 19, M},
    {"frame_brimvi_old_climb", 2, 15, 15, 19, 19, M},
    {"frame_krobb_stand", 1, 30, 30, 34, 34, M},
    {"frame_krobb_walk", 10, 24, 32, 34, 35, M},
    {"frame_krobb_skid", 3, 27, 32, 26, 33, M},
    {"frame_krobb_jump", 4, 28, 31, 28, 35, M},
    {"frame_krobb_fall", 1, 31, 31, 32, 32, M},
    {"frame_krobb_climb", 2, 24, 24, 32, 32, M},
    {"frame_krobb_die", 4, 31, 32, 29, 32, M},
    {"frame_krobb_effect", 1, 17, 17, 10, 10, M},
    {"frame_krobb_old_stand", 1, 20, 20, 29, 29, M},
    {"frame_krobb_old_walk", 4, 21, 24, 27, 29, M},
    {"frame_krobb_old_skid", 1, 32, 32, 32, 32, M},
    {"frame_krobb_old_jump", 7, 21, 24, 20, 31, M},
    {"frame_krobb_old_climb", 2, 25, 25, 31, 31, M},
    {"frame_krobb_old_die", 1, 30, 30, 32, 32, M},
    {"frame_skavvit_stand", 1, 19, 19, 30, 30, M},
    {"frame_skavvit_walk", 8, 17, 28, 29, 31, M},
    {"frame_skavvit_skid", 1, 23, 23, 32, 32, M},
    {"frame_skavvit_jump", 3, 24, 26, 26, 32, M},
    {"frame_skavvit_fall", 1, 23, 23, 31, 31, M},
    {"frame_skavvit_climb", 2, 15, 15, 35, 35, M},
    {"frame_skavvit_double_jump", 4, 29, 30, 17, 17, M},
    {"frame_skavvit_die", 1, 26, 26, 32, 32, M},
    {"frame_skavvit_effect", 1, 13, 13, 9, 9, M},
    {"frame_skavvit_old_stand", 1, 18, 18, 36, 36, M},
    {"frame_skavvit_old_walk", 2, 18, 30, 36, 36, M},
    {"frame_skavvit_old_jump", 1, 30, 30, 36, 36, M},
    {"frame_skavvit_old_climb", 2, 18, 18, 36, 36, M},
    {"frame_orlavi_stand", 1, 20, 20, 38, 38, M},
    {"frame_orlavi_walk", 4, 20, 20, 36, 39, M},
    {"frame_orlavi_skid", 4, 24, 25, 34, 34, M},
    {"frame_orlavi_jump", 5, 20, 23, 34, 38, M},
    {"frame_orlavi_fall", 3, 23, 23, 36, 36, M},
    {"frame_orlavi_climb", 2, 20, 20, 37, 37, M},
    {"frame_orlavi_die", 6, 19, 23, 34, 38, M},
    {"frame_orlavi_effect", 1, 7, 7, 4, 4, M},
    {"frame_orlavi_old_stand", 1, 16, 16, 32, 32, M},
    {"frame_orlavi_old_walk", 1, 15, 15, 32, 32, M},
    {"frame_orlavi_old_jump", 1, 15, 15, 32, 32, M},
    {"frame_orlavi_old_climb", 2, 16, 16, 32, 32, M},
    {"frame_orlavi_old_die", 1, 16, 16, 24, 24, M},
    {"frame_grenzel_stand", 1, 25, 25, 30, 30, M},
    {"frame_grenzel_walk", 12, 26, 26, 28, 31, M},
    {"frame_grenzel_skid", 1, 23, 23, 27, 27, M},
    {"frame_grenzel_jump", 9, 23, 27, 27, 33, M},
    {"frame_grenzel_fall", 1, 26, 26, 25, 25, M},
    {"frame_grenzel_double_jump", 4, 21, 25, 31, 34, M},
    {"frame_grenzel_tongue", 1, 29, 29, 25, 25, M},
    {"frame_grenzel_swallow", 3, 26, 28, 26, 33, M},
    {"frame_grenzel_die", 1, 25, 25, 32, 32, M},
    {"frame_grenzel_effect", 1, 7, 7, 6, 6, M},
    {"frame_grenzel_old_stand", 1, 25, 25, 32, 32, M},
    {"frame_grenzel_old_walk", 2, 25, 25, 31, 32, M},
    {"frame_grenzel_old_jump", 1, 25, 25, 32, 32, M},
    {"frame_grenzel_old_double_jump", 2, 25, 25, 30, 31, M},
    {"frame_grenzel_old_tongue", 1, 25, 25, 24, 24, M},
    {"frame_grenzel_old_die", 1, 24, 24, 32, 32, M},
    {"frame_brick", 1, 16, 16, 16, 16, M},
    {"frame_brick_debris", 1, 10, 10, 10, 10, M},
    {"frame_item_block", 14, 16, 16, 16, 16, M},
    {"frame_item_block_overlay", 14, 16, 16, 16, 16, M},
    {"frame_used_block", 3, 16, 16, 16, 16, M},
    {"frame_used_block_overlay", 3, 16, 16, 16, 16, M},
    {"frame_perch_block", 1, 16, 16, 16, 16, M},
    {"frame_bridge", 1, 16, 16, 16, 16, M},
    {"frame_bridge_switch", 1, 16, 16, 16, 16, M},
    {"frame_springboard", 4, 16, 16, 16, 16, M},
    {"frame_lift", 1, 46, 46, 16, 16, M},
    {"frame_swing_platform", 1, 48, 48, 8, 8, M},
    {"frame_coin", 10, 6, 18, 18, 18, M},
    {"frame_world_coin", 4, 16, 16, 25, 25, M},
    {"frame_unlock_pickup", 1, 16, 16, 16, 16, M},
    {"frame_popup_fleer", 1, 14, 14, 15, 15, M},
    {"frame_popup_seeker", 1, 14, 14, 13, 13, M},
    {"frame_shell", 4, 16, 16, 15, 15, M},
    {"frame_shell_world2", 4, 16, 16, 15, 15, M},
    {"frame_shell_world4", 4, 16, 16, 15, 15, M},
    {"frame_shell_world5", 4, 16, 16, 15, 15, M},
    {"frame_shell_world6", 4, 16, 16, 15, 15, M},
    {"frame_shell_world7", 4, 16, 16, 15, 15, M},
    {"frame_shell_winged", 4, 16, 16, 15, 15, M},
    {"frame_shell_walker", 11, 21, 23, 29, 32, M},
    {"frame_shell_walker_world2", 11, 21, 23, 31, 34, M},
    {"frame_shell_walker_world4", 11, 21, 23, 37, 40, M},
    {"frame_shell_walker_world5", 11, 21, 23, 29, 32, M},
    {"frame_shell_walker_world6", 11, 21, 23, 29, 32, M},
    {"frame_shell_walker_world7", 11, 21, 23, 29, 32, M},
    {"frame_two_hit_walker_a", 4, 19, 20, 20, 20, M},
    {"frame_two_hit_walker_b", 4, 19, 20, 20, 20, M},
    {"frame_two_hit_walker_c", 4, 19, 20, 20, 20, M},
    {"frame_two_hit_walker_d", 4, 19, 20, 20, 20, M},
    {"frame_chaser_air", 1, 18, 18, 17, 17, M},
    {"frame_chaser_cave_air", 1, 18, 18, 17, 17, M},
    {"frame_chaser_castle_air", 1, 18, 18, 17, 17, M},
    {"frame_chaser_wall_above", 1, 16, 16, 18, 18, M},
    {"frame_chaser_cave_wall_above", 1, 16, 16, 18, 18, M},
    {"frame_chaser_castle_wall_above", 1, 16, 16, 18, 18, M},
    {"frame_chaser_wall_below", 1, 16, 16, 18, 18, M},
    {"frame_chaser_cave_wall_below", 1, 16, 16, 18, 18, M},
    {"frame_chaser_castle_wall_below", 1, 16, 16, 18, 18, M},
    {"frame_chaser_wall_level", 1, 16, 16, 18, 18, M},
    {"frame_chaser_cave_wall_level", 1, 16, 16, 18, 18, M},
    {"frame_chaser_castle_wall_level", 1, 16, 16, 18, 18, M},
    {"frame_chaser_above", 6, 16, 20, 18, 20, M},
    {"frame_chaser_cave_above", 6, 16, 20, 18, 20, M},
    {"frame_chaser_castle_above", 6, 16, 20, 18, 20, M},
    {"frame_chaser_below", 6, 16, 20, 18, 20, M},
    {"frame_chaser_cave_below", 6, 16, 20, 18, 20, M},
    {"frame_chaser_castle_below", 6, 16, 20, 18, 20, M},
    {"frame_chaser_level", 6, 16, 20, 18, 20, M},
    {"frame_chaser_cave_level", 6, 16, 20, 18, 20, M},
    {"frame_chaser_castle_level", 6, 16, 20, 18, 20, M},
    {"frame_knife_hopper", 4, 31, 31, 32, 34, M},
    {"frame_knife_hopper_jump", 4, 31, 31, 34, 36, M},
    {"frame_knife_hopper_alert", 4, 31, 31, 46, 48, M},
    {"frame_knife_hopper_alert_jump", 4, 31, 31, 48, 50, M},
    {"frame_fast_runner", 4, 16, 20, 16, 17, M},
    {"frame_lurker", 4, 19, 21, 15, 17, M},
    {"frame_rager", 4, 16, 16, 15, 15, M},
    {"frame_popper", 5, 16, 18, 21, 23, M},
    {"frame_small_hopper", 1, 16, 16, 16, 16, M},
    {"frame_small_hopper_jump", 1, 16, 16, 16, 16, M},
    {"frame_leaper", 8, 23, 25, 28, 35, M},
    {"frame_emitted_walker", 8, 23, 23, 20, 20, M},
    {"frame_drifter", 6, 26, 30, 34, 37, M},
    {"frame_burrower", 4, 33, 36, 23, 24, M},
    {"frame_dasher", 3, 28, 29, 22, 22, M},
    {"frame_segment_body", 1, 15, 15, 14, 14, M},
    {"frame_segment_head_0", 1, 16, 16, 15, 15, M},
    {"frame_segment_head_1", 1, 16, 16, 19, 19, M},
    {"frame_segment_head_2", 1, 16, 16, 20, 20, M},
    {"frame_segment_head_3", 1, 17, 17, 20, 20, M},
    {"frame_flapper", 1, 14, 14, 17, 17, M},
    {"frame_flapper_flap", 2, 24, 28, 15, 18, M},
    {"frame_faller", 1, 25, 25, 21, 21, M},
    {"frame_winged_flyer", 6, 33, 40, 29, 40, M},
    {"frame_rear_swooper", 1, 36, 36, 39, 39, M},
    {"frame_rear_swooper_turn", 3, 36, 36, 25, 41, M},
    {"frame_rear_swooper_shot", 1, 39, 39, 7, 7, M},
    {"frame_pipe_plant", 7, 24, 25, 24, 29, M},
    {"frame_pipe_plant_retract", 1, 25, 25, 28, 28, M},
    {"frame_pipe_plant_cave", 7, 24, 25, 24, 29, M},
    {"frame_trap_blade", 1, 8, 8, 16, 16, M},
    {"frame_spinner", 1, 32, 32, 32, 32, M},
    {"frame_smasher_down", 1, 32, 32, 32, 32, M},
    {"frame_smasher_left", 1, 32, 32, 32, 32, M},
    {"frame_smasher_right", 1, 32, 32, 32, 32, M},
    {"frame_smasher_up", 1, 32, 32, 32, 32, M},
    {"frame_smasher_cow", 2, 40, 40, 31, 31, M},
    {"frame_smasher_drop_a", 1, 55, 55, 50, 50, M},
    {"frame_smasher_drop_b", 1, 44, 44, 46, 46, M},
    {"frame_smasher_drop_c", 1, 32, 32, 32, 32, M},
    {"frame_smasher_drop_d", 6, 20, 36, 48, 48, M},
    {"frame_crusher", 10, 36, 38, 270, 270, M},
    {"frame_fire_bar", 1, 10, 10, 10, 10, M},
    {"frame_glow", 1, 32, 32, 32, 32, M},
    {"frame_flame_jumper", 3, 14, 14, 16, 16, M},
    {"frame_flame_jumper_glow", 1, 64, 64, 64, 64, M},
    {"frame_flame_particle", 1, 5, 5, 5, 5, M},
    {"frame_window", 1, 71, 71, 72, 72, M},
    {"frame_window_broken", 1, 71, 71, 72, 72, M},
    {"frame_launcher", 1, 20, 20, 32, 32, M},
    {"frame_launcher_aim", 6, 30, 40, 36, 39, M},
    {"frame_launcher_fire", 5, 20, 40, 32, 42, M},
    {"frame_bullet", 1, 37, 37, 30, 30, M},
    {"frame_shooter", 3, 21, 22, 32, 33, M},
    {"frame_homing_shot", 4, 13, 13, 13, 15, M},
    {"frame_lobber", 2, 21, 27, 24, 24, M},
    {"frame_lobber_throw", 2, 21, 27, 24, 24, M},
    {"frame_lobber_reload", 3, 24, 24, 23, 24, M},
    {"frame_volley_thrower", 3, 20, 21, 21, 23, M},
    {"frame_thrown_object", 4, 12, 14, 12, 14, M},
    {"frame_walking_bomb", 8, 16, 16, 19, 20, M},
    {"frame_lit_bomb", 2, 16, 17, 21, 23, M},
    {"frame_blast", 2, 32, 32, 30, 31, M},
    {"frame_dot", 1, 2, 2, 2, 2, M},
    {"frame_sparkle", 1, 5, 5, 5, 5, M},
    {"frame_dust", 1, 8, 8, 8, 8, M},
    {"frame_snowflake", 1, 5, 5, 3, 3, M},
    {"frame_boss_patroller", 1, 22, 22, 26, 26, B},
    {"frame_boss_lobber_windup", 2, 92, 92, 64, 64, B},
    {"frame_boss_lobber_rest", 1, 80, 80, 64, 64, B},
    {"frame_boss_lobber_throw", 1, 86, 86, 64, 64, B},
    {"frame_boss_lobber_shot", 2, 24, 24, 20, 20, M},
    {"frame_boss_pouncer", 1, 96, 96, 112, 112, B},
    {"frame_boss_vine_plant", 4, 56, 62, 52, 58, B},
    {"frame_boss_hopper", 3, 47, 48, 48, 49, B},
    {"frame_boss_hopper_throw", 1, 47, 47, 47, 47, B},
    {"frame_boss_hopper_shot", 1, 16, 16, 16, 16, M},
    {"frame_boss_sky_dropper_asleep", 6, 42, 42, 46, 46, B},
    {"frame_boss_sky_dropper_jump", 4, 38, 46, 38, 54, B},
    {"frame_boss_wall_smasher", 3, 171, 171, 207, 207, B},
    {"frame_boss_thrower", 1, 59, 59, 68, 68, B},
    {"frame_boss_thrower_throw", 1, 78, 78, 71, 71, B},
    {"frame_boss_thrower_volley", 1, 80, 80, 65, 65, B},
    {"frame_boss_thrower_hurt", 1, 72, 72, 74, 74, B},
    {"frame_boss_thrower_defeated", 1, 77, 77, 80, 80, B},
    {"frame_leaping_giant", 1, 54, 54, 22, 22, B},
    {"frame_leaping_giant_leap", 3, 125, 128, 120, 122, B},
    {"frame_devourer", 4, 16, 16, 48, 63, B},
    {"frame_burst_monster_swell", 1, 40, 40, 35, 35, M},
    {"frame_burst_monster", 1, 58, 58, 48, 48, B},
    {"frame_far_giant", 4, 23, 29, 33, 35, M},
    {"frame_far_giant_throw", 1, 27, 27, 34, 34, M},
    {"frame_far_shot", 1, 11, 11, 11, 11, M},
    {"frame_far_shot_drop", 1, 70, 70, 92, 92, B},
    {"frame_storm_cloud", 1, 38, 38, 32, 32, M},
    {"frame_storm_cloud_leader", 1, 38, 38, 32, 32, M},
    {"frame_storm_cloud_strike", 5, 38, 38, 32, 32, M},
    {"frame_storm_cloud_recover", 3, 38, 38, 32, 32, M},
    {"frame_storm_drop_wide", 1, 14, 14, 16, 16, M},
    {"frame_storm_drop_narrow", 1, 9, 9, 14, 14, M},
    {"frame_storm_drop_thin", 1, 6, 6, 14, 14, M},
    {"frame_cloud_rider", 1, 35, 35, 32, 32, M},
    {"frame_cloud_rider_load", 2, 47, 51, 53, 53, M},
    {"frame_cloud_bomber", 1, 26, 26, 30, 30, M},
    {"frame_cloud_bomber_throw", 8, 26, 26, 22, 31, M},
    {"frame_cloud_bomber_world7", 1, 20, 20, 32, 32, M},
    {"frame_cloud_bomber_world7_throw", 4, 20, 21, 32, 32, M},
    {"frame_cloud_stalker", 1, 24, 24, 23, 23, M},
    {"frame_tentacle", 8, 71, 71, 61, 81, M},
    {"frame_poof_trap", 1, 14, 14, 24, 24, M},
    {"frame_bird_guide", 2, 18, 20, 22, 23, M},
    {"frame_eraser_button", 1, 20, 20, 21, 21, M},
    {"frame_eraser_button_pressed", 1, 20, 20, 14, 14, M},
    {"frame_npc_castle_1", 1, 17, 17, 24, 24, M},
    {"frame_npc_castle_3", 4, 23, 23, 31, 31, M},
    {"frame_npc_castle_4_a", 1, 11, 11, 16, 16, M},
    {"frame_npc_castle_4_b", 1, 19, 19, 23, 23, M},
    {"frame_npc_castle_6", 1, 18, 18, 25, 25, M},
    {"frame_hollibar", 1, 22, 22, 27, 27, M},
    {"frame_stage_1_1_hopper_stand", 1, 16, 16, 20, 20, M},
    {"frame_stage_1_1_hopper_jump", 1, 16, 16, 24, 24, M},
    {"frame_stage_1_1_ledge_npc", 4, 16, 16, 24, 25, M},
    {"frame_kidnap_sign", 1, 66, 66, 55, 55, M},
    {"frame_runner", 4, 18, 18, 28, 29, M},
    {"frame_bounce_sprite", 7, 50, 50, 78, 78, B},
    {"frame_castle_2_critter", 3, 19, 20, 17, 17, M},
    {"frame_castle_3_pillar", 1, 48, 48, 128, 128, B},
    {"frame_stage_5_2_platform", 1, 16, 16, 16, 16, M},
    {"frame_stage_9_3_platform", 1, 32, 32, 8, 8, M},
    {"frame_castle_8_room_c_platform", 1, 48, 48, 48, 48, M},
    {"frame_warp_entry_a", 1, 32, 32, 32, 32, M},
    {"frame_warp_entry_b", 1, 32, 32, 32, 32, M},
    {"frame_warp_entry_c", 1, 32, 32, 32, 32, M},
    {"frame_warp_entry_d", 1, 32, 32, 32, 32, M},
    {"frame_lightning", 3, 21, 21, 200, 200, M},
    {"frame_leaf", 1, 9, 9, 9, 9, M},
    {"frame_map_flag_pole", 1, 3, 3, 16, 16, M},
    {"frame_map_flag", 7, 7, 7, 16, 16, M},
    {"frame_scene_c_walker", 4, 27, 27, 30, 30, M},
    {"frame_props_scene_c_object", 1, 63, 63, 69, 69, P},
    {"frame_props_block", 1, 32, 32, 25, 25, P},
    {"frame_props_curtain_top", 1, 143, 143, 143, 143, P},
    {"frame_props_curtain_bottom", 1, 104, 104, 149, 149, P},
    {"frame_skavvit_prop_0", 1, 19, 19, 17, 17, M},
    {"frame_skavvit_prop_1", 1, 13, 13, 18, 18, M},
    {"frame_skavvit_prop_2", 1, 24, 24, 32, 32, M},
    {"frame_skavvit_prop_3", 1, 16, 16, 16, 16, M},
    {"frame_skavvit_prop_4", 1, 20, 20, 19, 19, M},
    {"frame_skavvit_prop_5", 1, 22, 22, 30, 30, M},
    {"frame_skavvit_prop_6", 1, 17, 17, 22, 22, M},
    {"frame_skavvit_prop_7", 1, 23, 23, 13, 13, M},
    {"frame_skavvit_prop_8", 1, 16, 16, 14, 14, M},
    {"frame_skavvit_prop_9", 1, 28, 28, 24, 24, M},
    {"frame_skavvit_prop_10", 1, 25, 25, 25, 25, M},
    {"frame_skavvit_prop_11", 1, 19, 19, 17, 17, M},
    {"frame_skavvit_prop_12", 1, 14, 14, 20, 20, M},
    {"frame_skavvit_prop_13", 1, 18, 18, 18, 18, M},
    {"frame_skavvit_prop_14", 1, 23, 23, 25, 25, M},
    {"frame_skavvit_prop_15", 1, 24, 24, 12, 12, M},
};

// One exact rectangle, with position and size, for a single frame of one animation on one sheet.
// Unlike anim_expect there is no range; every field must match the table.
struct rect_expect {
    const char *name;
    // Zero-based index within the animation. The test checks it against the animation's count
    // before looking the frame up.
    int frame;
    frame_sheet sheet;
    // Top-left corner and size in sheet pixels. The rectangle covers x up to but not including x +
    // w, the same half-open convention the overlap test uses.
    int x, y, w, h;
};

// Rectangles that screens, stages and actors rely on by position.
const rect_expect RECTS_FIXED[] = {
    {"frame_coin", 0, M, 177, 632, 6, 18},
    {"frame_coin", 1, M, 663, 628, 8, 18},
    {"frame_coin", 2, M, 141, 632, 12, 18},
    {"frame_map_flag_pole", 0, M, 263, 651, 3, 16},
    {"frame_map_flag", 0, M, 176, 650, 7, 16},
    {"frame_map_flag", 1, M, 847, 662, 7, 16},
    {"frame_map_flag", 2, M, 358, 663, 7, 16},
    {"frame_props_curtain_top", 0, P, 132, 0, 143, 143},
    {"frame_props_curtain_bottom", 0, P, 28, 0, 104, 149},
    {"frame_props_block", 0, P, 79, 149, 32, 25},
    {"frame_props_scene_c_object", 0, P, 842, 72, 63, 69},
    {"frame_scene_c_walker", 0, M, 157, 432, 27, 30},
    {"frame_scene_c_walker", 1, M, 184, 432, 27, 30},
    {"frame_scene_c_walker", 2, M, 211, 432, 27, 30},
    {"frame_scene_c_walker", 3, M, 238, 432, 27, 30},
    {"frame_chaser_castle_level", 0, M, 762, 628, 16, 18},
    {"frame_chaser_castle_level", 1, M, 556, 608, 17, 20},
    {"frame_chaser_castle_level", 2, M, 496, 609, 18, 19},
    {"frame_chaser_castle_level", 3, M, 412, 628, 20, 18},
    {"frame_chaser_castle_level", 4, M, 201, 612, 18, 19},
    {"frame_chaser_castle_level", 5, M, 861, 624, 16, 19},
    {"frame_hollibar", 0, M, 876, 505, 22, 27},
    {"frame_pimbor_stand", 0, M, 840, 586, 17, 22},
    {"frame_orlavi_stand", 0, M, 390, 200, 20, 38},
    {"frame_dalvet_stand", 0, M, 582, 537, 16, 26},
    {"frame_krobb_stand", 0, M, 168, 270, 30, 34},
    {"frame_skavvit_stand", 0, M, 616, 454, 19, 30},
    {"frame_grenzel_stand", 0, M, 912, 446, 25, 30},
    {"frame_brimvi_stand", 0, M, 71, 519, 22, 26},
    {"frame_brimvi_stand", 1, M, 93, 519, 22, 26},
    {"frame_stage_1_1_hopper_stand", 0, M, 811, 608, 16, 20},
    {"frame_stage_1_1_hopper_jump", 0, M, 702, 563, 16, 24},
    {"frame_stage_1_1_ledge_npc", 0, M, 718, 563, 16, 24},
    {"frame_stage_1_1_ledge_npc", 1, M, 734, 563, 16, 24},
    {"frame_stage_1_1_ledge_npc", 2, M, 90, 545, 16, 25},
    {"frame_stage_1_1_ledge_npc", 3, M, 106, 545, 16, 25},
    {"frame_kidnap_sign", 0, M, 573, 75, 66, 55},
    {"frame_runner", 0, M, 175, 491, 18, 28},
    {"frame_runner", 1, M, 498, 482, 18, 29},
    {"frame_runner", 2, M, 193, 491, 18, 28},
    {"frame_runner", 3, M, 211, 491, 18, 28},
    {"frame_lightning", 0, M, 368, 0, 21, 200},
    {"frame_lightning", 1, M, 389, 0, 21, 200},
    {"frame_lightning", 2, M, 410, 0, 21, 200},
    {"frame_warp_entry_a", 0, M, 368, 341, 32, 32},
    {"frame_warp_entry_b", 0, M, 906, 351, 32, 32},
    {"frame_bridge_switch", 0, M, 564, 646, 16, 16},
    {"frame_castle_2_critter", 0, M, 909, 643, 19, 17},
    {"frame_castle_2_critter", 1, M, 247, 634, 20, 17},
    {"frame_castle_2_critter", 2, M, 928, 643, 19, 17},
    {"frame_castle_3_pillar", 0, B, 480, 207, 48, 128},
    {"frame_emitted_walker", 0, M, 723, 587, 23, 20},
    {"frame_emitted_walker", 1, M, 210, 592, 23, 20},
    {"frame_emitted_walker", 2, M, 0, 593, 23, 20},
    {"frame_emitted_walker", 3, M, 23, 593, 23, 20},
    {"frame_emitted_walker", 4, M, 46, 593, 23, 20},
    {"frame_emitted_walker", 5, M, 69, 593, 23, 20},
    {"frame_emitted_walker", 6, M, 92, 593, 23, 20},
    {"frame_emitted_walker", 7, M, 115, 593, 23, 20},
    {"frame_glow", 0, M, 0, 338, 32, 32},
    {"frame_leaper", 0, M, 833, 260, 23, 35},
    {"frame_leaper", 1, M, 316, 304, 23, 33},
    {"frame_leaper", 2, M, 382, 484, 25, 28},
    {"frame_leaper", 3, M, 339, 304, 23, 33},
    {"frame_leaper", 4, M, 0, 305, 23, 33},
    {"frame_leaper", 5, M, 362, 308, 23, 33},
    {"frame_leaper", 6, M, 385, 308, 23, 33},
    {"frame_leaper", 7, M, 937, 318, 23, 33},
    {"frame_npc_castle_1", 0, M, 669, 563, 17, 24},
    {"frame_npc_castle_3", 0, M, 333, 405, 23, 31},
    {"frame_npc_castle_3", 1, M, 356, 405, 23, 31},
    {"frame_npc_castle_3", 2, M, 893, 415, 23, 31},
    {"frame_npc_castle_3", 3, M, 916, 415, 23, 31},
    {"frame_npc_castle_4_a", 0, M, 836, 662, 11, 16},
    {"frame_npc_castle_4_b", 0, M, 854, 563, 19, 23},
    {"frame_boss_lobber_windup", 0, B, 436, 570, 92, 64},
    {"frame_boss_lobber_windup", 1, B, 528, 570, 92, 64},
    {"frame_boss_lobber_rest", 0, B, 620, 570, 80, 64},
    {"frame_boss_lobber_throw", 0, B, 287, 558, 86, 64},
    {"frame_boss_pouncer", 0, B, 910, 207, 96, 112},
    {"frame_boss_lobber_shot", 0, M, 675, 587, 24, 20},
    {"frame_boss_lobber_shot", 1, M, 699, 587, 24, 20},
    {"frame_leaf", 0, M, 94, 681, 9, 9},
    {"frame_tentacle", 0, M, 857, 0, 71, 72},
    {"frame_tentacle", 1, M, 502, 0, 71, 80},
    {"frame_tentacle", 2, M, 431, 0, 71, 81},
    {"frame_tentacle", 3, M, 779, 74, 71, 61},
    {"frame_tentacle", 4, M, 715, 0, 71, 74},
    {"frame_tentacle", 5, M, 573, 0, 71, 75},
    {"frame_tentacle", 6, M, 644, 0, 71, 75},
    {"frame_tentacle", 7, M, 786, 0, 71, 74},
    {"frame_warp_entry_c", 0, M, 549, 357, 32, 32},
    {"frame_npc_castle_6", 0, M, 754, 538, 18, 25},
    {"frame_stage_5_2_platform", 0, M, 522, 662, 16, 16},
    {"frame_shell_walker_world5", 0, M, 428, 360, 22, 32},
    {"frame_shell_walker_world5", 1, M, 519, 421, 21, 31},
    {"frame_shell_walker_world5", 2, M, 340, 466, 21, 29},
    {"frame_springboard", 0, M, 442, 662, 16, 16},
    {"frame_springboard", 1, M, 458, 662, 16, 16},
    {"frame_springboard", 2, M, 474, 662, 16, 16},
    {"frame_springboard", 3, M, 490, 662, 16, 16},
    {"frame_world_coin", 0, M, 122, 545, 16, 25},
    {"frame_world_coin", 1, M, 138, 545, 16, 25},
    {"frame_world_coin", 2, M, 154, 545, 16, 25},
    {"frame_smasher_drop_d", 0, M, 670, 128, 36, 48},
    {"frame_smasher_drop_d", 1, M, 462, 131, 28, 48},
    {"frame_smasher_drop_d", 2, M, 518, 133, 20, 48},
    {"frame_far_giant", 0, M, 951, 284, 27, 34},
    {"frame_far_giant", 1, M, 804, 260, 29, 35},
    {"frame_far_giant", 2, M, 557, 290, 26, 34},
    {"frame_far_giant", 3, M, 960, 318, 23, 33},
    {"frame_far_giant_throw", 0, M, 341, 270, 27, 34},
    {"frame_far_shot", 0, M, 197, 680, 11, 11},
    {"frame_far_shot_drop", 0, B, 910, 319, 70, 92},
    {"frame_cloud_bomber_world7", 0, M, 574, 389, 20, 32},
    {"frame_cloud_bomber_world7_throw", 0, M, 594, 389, 20, 32},
    {"frame_cloud_bomber_world7_throw", 1, M, 533, 389, 21, 32},
    {"frame_cloud_bomber_world7_throw", 2, M, 614, 389, 20, 32},
    {"frame_boss_wall_smasher", 0, B, 480, 0, 171, 207},
    {"frame_boss_wall_smasher", 1, B, 651, 0, 171, 207},
    {"frame_boss_wall_smasher", 2, B, 822, 0, 171, 207},
    {"frame_warp_entry_d", 0, M, 581, 357, 32, 32},
    {"frame_castle_8_room_c_platform", 0, M, 549, 130, 48, 48},
    {"frame_stage_9_3_platform", 0, M, 307, 681, 32, 8},
};

// Linear search of FRAME_ANIMS by exact string comparison. It returns the first match or nullptr,
// and every caller asserts non-null before dereferencing.
const frame_anim *anim_named(const char *name) {
    for (const frame_anim &a : FRAME_ANIMS)
        if (std::strcmp(a.name, name) == 0) return &a;
    // Reached only when no animation carries the name, for instance a row whose name is
    // misspelled.
    return nullptr;
}

// An animation's frames are stored contiguously in FRAME_TABLE from index first, so frame f lives
// at first + f. With first = 10, frame 2 reads FRAME_TABLE[12]. There is no bounds check, so
// callers keep frame within 0..count-1.
const frame_rect &rect_of(const frame_anim &a, int frame) {
    return FRAME_TABLE[a.first + frame];
}

// Expected width and height of one frame, in the same units as frame_rect::w and h.
struct size {
    int w, h;
};

// Compares an animation's frames, in order, with an exact list of sizes. The ASSERTs here return
// only from this helper, so a missing animation or a wrong count fails the current call while the
// calling test goes on to its next animation.
void expect_sizes(const char *name, const std::vector<size> &sizes) {
    // Every failure inside the helper is tagged with the animation name, since the chaser loop
    // calls it nine times with the same list.
    SCOPED_TRACE(name);
    const frame_anim *a = anim_named(name);
    ASSERT_NE(a, nullptr);
    // Checked before the loop so that neither sizes[i] nor rect_of can read past the end of either
    // sequence.
    ASSERT_EQ(a->count, static_cast<int>(sizes.size()));
    for (int i = 0; i < a->count; i++) {
        // The frame index is added to the message so a mismatch shows which position in the list
        // differs.
        EXPECT_EQ(rect_of(*a, i).w, sizes[i].w) << "frame " << i;
        EXPECT_EQ(rect_of(*a, i).h, sizes[i].h) << "frame " << i;
    }
}

} // namespace

// Checks the expected list itself (311 distinct rows) and each animation's count, sheet and size
// bounds. It also checks that the table holds no animation beyond the list, and the number of
// frames on each sheet.
TEST(FrameLayout, EveryAnimationHasItsFramesSheetAndSizes) {
    // Computed from the array, so adding or dropping a row without updating 311 fails the next
    // line.
    constexpr int expected = sizeof ANIMS_EXPECTED / sizeof ANIMS_EXPECTED[0];
    // 311 is also the number of distinct frame functions that the identity test in frames_test.cpp
    // expects.
    EXPECT_EQ(expected, 311);
    // The table has exactly as many animations as there are rows here.
    EXPECT_EQ(FRAME_ANIM_COUNT, expected);
    // Total frames in the table. It equals the sum of all listed counts and the per-sheet totals
    // checked below: 764 + 50 + 4 = 818.
    EXPECT_EQ(FRAME_TABLE_COUNT, 818);

    // Collects listed names. insert().second is false when a name was already present, which flags
    // a row listed twice.
    std::set<std::string> names;
    for (const anim_expect &e : ANIMS_EXPECTED) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "listed twice";
        const frame_anim *a = anim_named(e.name);
        // An ASSERT in the test body ends the whole test at the first missing animation, so later
        // rows are not reported until it is fixed.
        ASSERT_NE(a, nullptr) << "missing";
        // Must match before the loop, so that rect_of stays within this animation's own slice of
        // FRAME_TABLE.
        ASSERT_EQ(a->count, e.frames);
        for (int i = 0; i < a->count; i++) {
            const frame_rect &r = rect_of(*a, i);
            // Each rect records which animation and index it belongs to. Frame i at first + i must
            // name this animation and carry frame == i, which ties the table's contents to the
            // contiguous layout rect_of assumes.
            EXPECT_STREQ(r.anim, e.name);
            EXPECT_EQ(r.frame, i);
            // Every frame, not just the first, must be on the listed sheet.
            EXPECT_EQ(r.sheet, e.sheet) << "frame " << i;
            // Bounds are inclusive at both ends. A 16-wide frame passes {16, 20} and so does a
            // 20-wide one.
            EXPECT_GE(r.w, e.w_min) << "frame " << i;
            EXPECT_LE(r.w, e.w_max) << "frame " << i;
            EXPECT_GE(r.h, e.h_min) << "frame " << i;
            EXPECT_LE(r.h, e.h_max) << "frame " << i;
        }
    }
    // Nothing in the table beyond the animations listed.
    for (const frame_anim &a : FRAME_ANIMS)
        EXPECT_EQ(names.count(a.name), 1u) << a.name;

    // Zero-initialised counters, one per sheet. Each animation adds its whole count under the
    // sheet of frame 0. This is exact because the loop above already required every frame of an
    // animation to share that sheet, and every row lists at least one frame, so frame 0 exists.
    int per_sheet[FRAME_SHEET_COUNT] = {};
    // Counts animations that consist of a single frame.
    int one_frame = 0;
    for (const frame_anim &a : FRAME_ANIMS) {
        per_sheet[rect_of(a, 0).sheet] += a.count;
        // The comparison yields a bool that adds as 0 or 1.
        one_frame += a.count == 1;
    }
    // 764 + 50 + 4 = 818, the table size checked above. The same tally split by sheet catches a
    // frame moved between sheets even when the total is unchanged.
    EXPECT_EQ(per_sheet[M], 764);
    EXPECT_EQ(per_sheet[B], 50);
    EXPECT_EQ(per_sheet[P], 4);
    // 173 of the 311 animations have exactly one frame.
    EXPECT_EQ(one_frame, 173);
}

// Pins, frame by frame and in order, animations whose frame sizes vary. The ranges in
// ANIMS_EXPECTED can only bracket these sizes.
TEST(FrameLayout, FrameByFrameSizes) {
    // Ten coin frames, all 18 tall. The widths rise from 6 to 18 and fall back to 8, so the
    // narrowest and widest are exactly the 6 and 18 bounds of frame_coin's row.
    expect_sizes("frame_coin", {{6, 18},
                                {8, 18},
                                {12, 18},
                                {16, 18},
                                {18, 18},
                                {16, 18},
                                {14, 18},
                                {12, 18},
                                {12, 18},
                                {8, 18}});
    // Frame 0 is 28x15 and frame 1 is 24x18, so each frame reaches one end of both its width range
    // (24..28) and its height range (15..18).
    expect_sizes("frame_flapper_flap", {{28, 15}, {24, 18}});
    // One size list shared by all nine chaser animations that move on the ground or walls.
    const std::vector<size> chaser = {{16, 18}, {17, 20}, {18, 19}, {20, 18}, {18, 19}, {16, 19}};
    // Builds the 3 x 3 = 9 names; for example, "" with "above" gives frame_chaser_above, and
    // "castle_" with "level" gives frame_chaser_castle_level. The temporary std::string lives
    // until the end of the full expression, so the c_str() pointer stays valid for the whole call.
    for (const char *look : {"", "cave_", "castle_"})
        for (const char *situation : {"above", "below", "level"})
            expect_sizes(("frame_chaser_" + std::string(look) + situation).c_str(), chaser);
}

// Compares each fixed rectangle exactly with the table and tallies the rows per sheet.
TEST(FrameLayout, FixedRectanglesAreExact) {
    constexpr int fixed = sizeof RECTS_FIXED / sizeof RECTS_FIXED[0];
    // Row count of RECTS_FIXED; it equals the per-sheet tallies below, 110 + 10 + 4.
    EXPECT_EQ(fixed, 124);
    int per_sheet[FRAME_SHEET_COUNT] = {};
    for (const rect_expect &e : RECTS_FIXED) {
        // Tags failures with both the animation and the frame index, since many rows share a name.
        SCOPED_TRACE(std::string(e.name) + " frame " + std::to_string(e.frame));
        // Tallies by the sheet written in the row. A row that names the wrong sheet fails the
        // sheet comparison below but still counts here.
        per_sheet[e.sheet]++;
        const frame_anim *a = anim_named(e.name);
        ASSERT_NE(a, nullptr);
        // Guards rect_of so that a frame index beyond the animation cannot read a neighbouring
        // animation's rect.
        ASSERT_LT(e.frame, a->count);
        const frame_rect &r = rect_of(*a, e.frame);
        EXPECT_EQ(r.sheet, e.sheet);
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.w, e.w);
        EXPECT_EQ(r.h, e.h);
    }
    // 10 of the 50 boss-sheet frames are pinned. All 4 props-sheet frames are pinned, matching the
    // props total of 4 in the first test.
    EXPECT_EQ(per_sheet[M], 110);
    EXPECT_EQ(per_sheet[B], 10);
    EXPECT_EQ(per_sheet[P], 4);
}

// Every rect must have positive size and lie within its sheet's dimensions. No two rects on the
// same sheet may share a pixel. All 818 * 817 / 2 = 334,153 pairs are compared.
TEST(FrameLayout, FramesLieInsideTheirSheetsAndNeverOverlap) {
    for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
        const frame_rect &r = FRAME_TABLE[i];
        SCOPED_TRACE(std::string(r.anim) + " frame " + std::to_string(r.frame));
        // Checked before FRAME_SHEET_SIZES is indexed with the sheet value.
        ASSERT_LT(r.sheet, FRAME_SHEET_COUNT);
        const frame_sheet_size &s = FRAME_SHEET_SIZES[r.sheet];
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_GT(r.w, 0);
        EXPECT_GT(r.h, 0);
        // x + w is one past the right edge, so a frame whose right edge reaches exactly the sheet
        // width passes. The same holds for height on the next line.
        EXPECT_LE(r.x + r.w, s.w);
        EXPECT_LE(r.y + r.h, s.h);
        // Starting at i + 1 compares each pair once and never compares a rect with itself.
        for (int j = i + 1; j < FRAME_TABLE_COUNT; j++) {
            const frame_rect &o = FRAME_TABLE[j];
            // Rects on different sheets cannot collide, whatever their coordinates.
            if (o.sheet != r.sheet) continue;
            // Two half-open rectangles share no pixel when one lies wholly to the right of, left
            // of, below or above the other. Touching edges count as apart: lightning frame 0 at x
            // = 368, w = 21 ends at 389, where frame 1 starts.
            bool apart =
                o.x >= r.x + r.w || r.x >= o.x + o.w || o.y >= r.y + r.h || r.y >= o.y + o.h;
            // The scoped trace names the first rect of the pair and the message names the second.
            EXPECT_TRUE(apart) << "overlaps " << o.anim << " frame " << o.frame;
        }
    }
}
