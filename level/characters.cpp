/*
 * Keeps each character's jump constants, movement stats and pictures as tables indexed by
 * char_index, and runs the per-frame character logic from them. char_step moves the player by
 * climbing, ground, ice or air rules, then applies Skavvit's and Grenzel's extras and the jump
 * physics, and finally picks a picture. The order matters because the picture reads the speeds and
 * double-jump state that the earlier steps leave. char_init sets the body and limits at spawn,
 * char_die starts the death hop, and char_spawn_effect launches a falling, spinning sprite from
 * the shared effect pool. A registered file-level latch makes Brimvi's cry and Skavvit's prop
 * throw fire once per double jump, until the player lands.
 */
#include "level/characters.h"

#include <cmath>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player_move.h"
#include "level/tongue.h"

// Row order must match the character values, since char_index picks the row. C++ designated
// initialisers must list fields in declaration order, so a new field goes in the same place in
// every row.
const char_jump_params CHAR_JUMP_PARAMS[CHAR_COUNT] = {
    // CHAR_PIMBOR
    {.apex_factor = 0.6f,
     .fall_frames = 20,
     .impulse_frames = 4,
     .held_frames = 12,
     .apex_start = 1.0f,
     .impulse_speed = 2.5f,
     .held_speed = 3.5f},
    // CHAR_DALVET
    {.apex_factor = 0.8f,
     .fall_frames = 20,
     .impulse_frames = 5,
     .held_frames = 15,
     .apex_start = 1.0f,
     .impulse_speed = 2.0f,
     .held_speed = 3.5f},
    // CHAR_BRIMVI
    {.apex_factor = 0.6f,
     .fall_frames = 20,
     .impulse_frames = 10,
     .held_frames = 20,
     .apex_start = 1.0f,
     .impulse_speed = 2.5f,
     .held_speed = 1.5f},
    // CHAR_KROBB
    {.apex_factor = 9.5f,
     .fall_frames = 20,
     .impulse_frames = 8,
     .held_frames = 25,
     .apex_start = 1.0f,
     .impulse_speed = 2.9f,
     .held_speed = 1.9f},
    // CHAR_SKAVVIT
    {.apex_factor = 10.0f,
     .fall_frames = 20,
     .impulse_frames = 5,
     .held_frames = 13,
     .apex_start = 1.0f,
     .impulse_speed = 3.0f,
     .held_speed = 3.5f},
    // CHAR_ORLAVI
    {.apex_factor = 60.0f,
     .fall_frames = 20,
     .impulse_frames = 3,
     .held_frames = 10,
     .apex_start = 8.0f,
     .impulse_speed = 2.5f,
     .held_speed = 3.5f},
    // CHAR_GRENZEL
    {.apex_factor = 0.8f,
     .fall_frames = 20,
     .impulse_frames = 5,
     .held_frames = 25,
     .apex_start = 1.0f,
     .impulse_speed = 3.5f,
     .held_speed = 2.5f},
};
static_assert(sizeof CHAR_JUMP_PARAMS / sizeof CHAR_JUMP_PARAMS[0] == CHAR_COUNT);

// ground and ice are brace lists read as friction, accel, decel in that order. double_jump is 1
// only for Brimvi, Skavvit and Grenzel, the characters with a double_jump picture. Grenzel also
// has climb_speed and can_climb 0, and its walk_max equals its run_max, so holding run raises no
// limit for it.
const char_stats CHAR_STATS[CHAR_COUNT] = {
    // CHAR_PIMBOR
    {.height = 16,
     .spawn_raise = 0,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.4f,
     .run_max = 3.6f,
     .ground = {0.01f, 0.0875f, 0.02f},
     .ice = {0.001f, 0.04375f, 0.002f},
     .air_accel = 0.0875f,
     .climb_speed = 1.4f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_DALVET
    {.height = 20,
     .spawn_raise = 8,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.6f,
     .run_max = 3.8f,
     .ground = {0.1f, 0.0875f, 0.01f},
     .ice = {0.01f, 0.04375f, 0.0001f},
     .air_accel = 0.0875f,
     .climb_speed = 1.6f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_BRIMVI
    {.height = 18,
     .spawn_raise = 6,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 15,
     .walk_max = 1.2f,
     .run_max = 3.4f,
     .ground = {0.2f, 0.0875f, 0.02f},
     .ice = {0.02f, 0.04375f, 0.0002f},
     .air_accel = 0.0875f,
     .climb_speed = 1.2f,
     .can_climb = 1,
     .double_jump = 1},
    // CHAR_KROBB
    {.height = 24,
     .spawn_raise = 8,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.0f,
     .run_max = 2.0f,
     .ground = {0.1f, 0.0575f, 0.01f},
     .ice = {0.01f, 0.02875f, 0.0001f},
     .air_accel = 0.0575f,
     .climb_speed = 1.0f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_SKAVVIT
    {.height = 20,
     .spawn_raise = 8,
     .y_max = 3.0f,
     .gravity = 3.0f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.8f,
     .run_max = 3.4f,
     .ground = {0.05f, 0.09f, 0.005f},
     .ice = {0.005f, 0.045f, 0.00005f},
     .air_accel = 0.09f,
     .climb_speed = 1.8f,
     .can_climb = 1,
     .double_jump = 1},
    // CHAR_ORLAVI
    {.height = 30,
     .spawn_raise = 14,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.2f,
     .run_max = 2.5f,
     .ground = {0.15f, 0.0675f, 0.02f},
     .ice = {0.015f, 0.03375f, 0.0002f},
     .air_accel = 0.0675f,
     .climb_speed = 1.2f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_GRENZEL
    {.height = 18,
     .spawn_raise = 6,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 15,
     .walk_max = 3.4f,
     .run_max = 3.4f,
     .ground = {0.2f, 0.0875f, 0.02f},
     .ice = {0.02f, 0.04375f, 0.0002f},
     .air_accel = 0.0875f,
     .climb_speed = 0,
     .can_climb = 0,
     .double_jump = 1},
};
static_assert(sizeof CHAR_STATS / sizeof CHAR_STATS[0] == CHAR_COUNT);

// The first index is the costume, chosen by settings_old_clothes_on in char_looks_of, and the
// second is char_index. choose_picture asks for climb only when the character is not Grenzel, for
// tongue and swallow only for Grenzel, and for double_jump only when the stats row allows one,
// which keeps it off the null entries.
const char_looks CHAR_LOOKS[2][CHAR_COUNT] = {
    {
        {.stand = frame_pimbor_stand,
         .walk = frame_pimbor_walk,
         .skid = frame_pimbor_skid,
         .rise = frame_pimbor_jump,
         .fall = frame_pimbor_fall,
         .double_jump = nullptr,
         .climb = frame_pimbor_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_pimbor_die,
         .effect = frame_pimbor_effect},
        {.stand = frame_dalvet_stand,
         .walk = frame_dalvet_walk,
         .skid = frame_dalvet_skid,
         .rise = frame_dalvet_jump,
         .fall = frame_dalvet_fall,
         .double_jump = nullptr,
         .climb = frame_dalvet_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_dalvet_die,
         .effect = frame_dalvet_effect},
        {.stand = frame_brimvi_stand,
         .walk = frame_brimvi_walk,
         .skid = frame_brimvi_skid,
         .rise = frame_brimvi_jump,
         .fall = frame_brimvi_fall,
         .double_jump = frame_brimvi_double_jump,
         .climb = frame_brimvi_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_brimvi_die,
         .effect = frame_brimvi_effect},
        {.stand = frame_krobb_stand,
         .walk = frame_krobb_walk,
         .skid = frame_krobb_skid,
         .rise = frame_krobb_jump,
         .fall = frame_krobb_fall,
         .double_jump = nullptr,
         .climb = frame_krobb_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_krobb_die,
         .effect = frame_krobb_effect},
        {.stand = frame_skavvit_stand,
         .walk = frame_skavvit_walk,
         .skid = frame_skavvit_skid,
         .rise = frame_skavvit_jump,
         .fall = frame_skavvit_fall,
         .double_jump = frame_skavvit_double_jump,
         .climb = frame_skavvit_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_skavvit_die,
         .effect = frame_skavvit_effect},
        {.stand = frame_orlavi_stand,
         .walk = frame_orlavi_walk,
         .skid = frame_orlavi_skid,
         .rise = frame_orlavi_jump,
         .fall = frame_orlavi_fall,
         .double_jump = nullptr,
         .climb = frame_orlavi_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_orlavi_die,
         .effect = frame_orlavi_effect},
        {.stand = frame_grenzel_stand,
         .walk = frame_grenzel_walk,
         .skid = frame_grenzel_skid,
         .rise = frame_grenzel_jump,
         .fall = frame_grenzel_fall,
         .double_jump = frame_grenzel_double_jump,
         .climb = nullptr,
         .tongue = frame_grenzel_tongue,
         .swallow = frame_grenzel_swallow,
         .die = frame_grenzel_die,
         .effect = frame_grenzel_effect},
    },
    // The old clothes have fewer pictures, so some states share one.
    {
        {.stand = frame_pimbor_old_stand,
         .walk = frame_pimbor_old_walk,
         .skid = frame_pimbor_old_skid,
         .rise = frame_pimbor_old_jump,
         .fall = frame_pimbor_old_jump,
         .double_jump = nullptr,
         .climb = frame_pimbor_old_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_pimbor_old_die,
         .effect = frame_pimbor_effect},
        {.stand = frame_dalvet_old_stand,
         .walk = frame_dalvet_old_walk,
         .skid = frame_dalvet_old_skid,
         .rise = frame_dalvet_old_jump,
         .fall = frame_dalvet_old_jump,
         .double_jump = nullptr,
         .climb = frame_dalvet_old_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_dalvet_old_die,
         .effect = frame_dalvet_effect},
        {.stand = frame_brimvi_old_stand,
         .walk = frame_brimvi_old_walk,
         .skid = frame_brimvi_old_jump,
         .rise = frame_brimvi_old_jump,
         .fall = frame_brimvi_old_jump,
         .double_jump = frame_brimvi_old_jump,
         .climb = frame_brimvi_old_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_brimvi_old_jump,
         .effect = frame_brimvi_effect},
        {.stand = frame_krobb_old_stand,
         .walk = frame_krobb_old_walk,
         .skid = frame_krobb_old_skid,
         .rise = frame_krobb_old_jump,
         .fall = frame_krobb_old_jump,
         .double_jump = nullptr,
         .climb = frame_krobb_old_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_krobb_old_die,
         .effect = frame_krobb_effect},
        {.stand = frame_skavvit_old_stand,
         .walk = frame_skavvit_old_walk,
         .skid = frame_skavvit_old_stand,
         .rise = frame_skavvit_old_jump,
         .fall = frame_skavvit_old_jump,
         .double_jump = frame_skavvit_old_walk,
         .climb = frame_skavvit_old_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_skavvit_old_walk,
         .effect = frame_skavvit_effect},
        {.stand = frame_orlavi_old_stand,
         .walk = frame_orlavi_old_walk,
         .skid = frame_orlavi_old_stand,
         .rise = frame_orlavi_old_jump,
         .fall = frame_orlavi_old_jump,
         .double_jump = nullptr,
         .climb = frame_orlavi_old_climb,
         .tongue = nullptr,
         .swallow = nullptr,
         .die = frame_orlavi_old_die,
         .effect = frame_orlavi_effect},
        {.stand = frame_grenzel_old_stand,
         .walk = frame_grenzel_old_walk,
         .skid = frame_grenzel_old_stand,
         .rise = frame_grenzel_old_jump,
         .fall = frame_grenzel_old_jump,
         .double_jump = frame_grenzel_old_double_jump,
         .climb = nullptr,
         .tongue = frame_grenzel_old_tongue,
         .swallow = frame_grenzel_old_stand,
         .die = frame_grenzel_old_die,
         .effect = frame_grenzel_effect},
    },
};
static_assert(sizeof CHAR_LOOKS[0] / sizeof CHAR_LOOKS[0][0] == CHAR_COUNT);

namespace {
// The x speed is multiplied by this each air frame of Skavvit's double jump;
// the speed limit caps it.
constexpr float SKAVVIT_DOUBLE_JUMP_PUSH = 1.5f;
constexpr float DEATH_HOP = -8.0f; // pixels a frame, capped by the fall-speed limit
constexpr float DEATH_GRAVITY = 0.1f;
constexpr int32_t DEATH_UPSIDE_DOWN = 2;
constexpr uint8_t RUN_PERIOD = 2; // ticks a walking frame is held while running
constexpr uint8_t WALK_PERIOD = 4;
constexpr float EFFECT_GRAVITY = 0.3f;
constexpr float EFFECT_SPIN = -0.01f; // radians a frame

// One movement routine runs per frame. Climbing wins even on the ground; otherwise ground contact
// picks ground or air movement. The player's ground type selects the row's ground or ice
// constants.
void move(player *p, const char_stats *st, bool on_ground) {
    if (p->climbing) {
        player_move_free(p, st->climb_speed);
    } else if (on_ground) {
        // The double jump is re-armed on every ground frame, so any touch of the ground gives it
        // back.
        if (st->double_jump) p->double_jump = DOUBLE_JUMP_ARMED;
        // A ground type of neither kind takes no ground movement at all.
        if (p->ground_type == GROUND_NORMAL)
            player_move_ground(p, st->walk_max, st->run_max, st->ground.friction, st->ground.accel,
                               st->ground.decel);
        else if (p->ground_type == GROUND_ICE)
            player_move_ground(p, st->walk_max, st->run_max, st->ice.friction, st->ice.accel,
                               st->ice.decel);
    } else {
        // The air uses the same two speed limits as the ground, but only air_accel is passed and
        // no friction or decel.
        player_move_air(p, st->walk_max, st->run_max, st->air_accel);
    }
}

// Called after move, so the push multiplies the speed that air movement has just set: 2 becomes 3
// this frame. It runs before choose_picture, so it sees the animation chosen on the previous
// frame, and the height follows the picture one frame behind.
void skavvit_extras(player *p, bool on_ground) {
    if (!on_ground && p->double_jump == DOUBLE_JUMP_USED)
        p->motion_x.speed *= SKAVVIT_DOUBLE_JUMP_PUSH;
    // Only the normal costume's curled picture is smaller; the old clothes'
    // double jump shows another picture and keeps the full height.
    const bool curled = p->sprite.anim.getter == frame_skavvit_double_jump;
    // Skavvit's row height of 20 equals SKAVVIT_HEIGHT, so the first curled frame sets the height
    // to 16 and the first frame with another picture restores 20. Matching exact values keeps each
    // change to a single frame.
    if (curled && p->box.h == SKAVVIT_HEIGHT)
        p->box.h = SKAVVIT_CURLED_HEIGHT;
    else if (!curled && p->box.h == SKAVVIT_CURLED_HEIGHT)
        p->box.h = SKAVVIT_HEIGHT;
}

// Pictures go by priority, and each early return skips the rest: swallow, then tongue, then climb,
// then ground, then air.
void choose_picture(player *p, int c, const char_stats *st, bool on_ground) {
    const char_looks *look = char_looks_of(c);
    ::anim *a = &p->sprite.anim;
    // While the swallow counter is non-zero, it drops by one each frame and the swallow picture
    // shows. A counter of 3 shows it for three frames, and the fourth frame falls through. Facing
    // is not updated during a swallow.
    if (c == CHAR_GRENZEL && tongue_swallow_frames_get() != 0) {
        tongue_swallow_frames_set(tongue_swallow_frames_get() - 1);
        anim_set(a, look->swallow, false);
        return;
    }
    if (p->motion_x.speed < 0 && p->sprite.flags == 1)
        p->sprite.flags = 0;
    else if (p->motion_x.speed > 0 && p->sprite.flags == 0)
        p->sprite.flags = 1;
    // This comes after the facing update, so the player still turns while the tongue is out.
    if (c == CHAR_GRENZEL && p->tongue_state != TONGUE_IDLE) {
        anim_set(a, look->tongue, false);
        return;
    }
    // Grenzel is left out because its climb pictures are null; char_init also clears its
    // can_climb.
    if (p->climbing && c != CHAR_GRENZEL) {
        // Held at its last frame while the player hangs still.
        anim_set(a, look->climb, p->motion_y.speed != 0);
    } else if (on_ground) {
        // Set on every ground frame: a held run holds each picture for 2 ticks instead of 4, so
        // the walk plays twice as fast.
        a->period = p->run_held ? RUN_PERIOD : WALK_PERIOD;
        const float v = p->motion_x.speed;
        // Skid shows when the held direction opposes the speed, for example holding right while
        // still moving left at -1.
        if (v == 0)
            anim_set(a, look->stand, false);
        else if ((p->held_right && v < 0) || (p->held_left && v > 0))
            anim_set(a, look->skid, true);
        else
            anim_set(a, look->walk, true);
    } else if (st->double_jump && p->double_jump == DOUBLE_JUMP_USED) {
        // In the air the double-jump picture outranks rise and fall. A y speed from -0.05 to 1.0
        // matches no branch, so the previous picture stays and the top of an arc keeps what it
        // had.
        anim_set(a, look->double_jump, true);
    } else if (p->motion_y.speed < CHAR_RISE_PICTURE) {
        anim_set(a, look->rise, false);
    } else if (p->motion_y.speed > CHAR_FALL_PICTURE) {
        anim_set(a, look->fall, false);
    }
}
} // namespace

// Example: -1 and 7 both give CHAR_PIMBOR's row, so every table lookup stays within the CHAR_COUNT
// rows.
int char_index(int32_t character) {
    return character >= 0 && character < CHAR_COUNT ? character : CHAR_PIMBOR;
}

const char_stats *char_stats_of(int32_t character) {
    return &CHAR_STATS[char_index(character)];
}

void char_jump_params_get(int32_t character, char_jump_params *out) {
    *out = CHAR_JUMP_PARAMS[char_index(character)];
}

// The costume setting is read on every call, so a costume switch shows at the next anim_set
// without re-initialising the player.
const char_looks *char_looks_of(int32_t character) {
    return &CHAR_LOOKS[settings_old_clothes_on() ? 1 : 0][char_index(character)];
}

// The raise is subtracted from box.y on each call, so this must run once per spawn: Orlavi, 30
// high, starts 14 px above the spawn point. The x limit starts at walk_max; running raises it
// elsewhere.
void char_init(player *p) {
    const int c = char_index(p->character);
    const char_stats *st = &CHAR_STATS[c];
    p->box.w = CHAR_BODY_WIDTH;
    p->box.h = st->height;
    p->box.y -= st->spawn_raise;
    p->motion_x.max = st->walk_max;
    p->motion_y.max = st->y_max;
    p->jump_phase = JUMP_READY;
    p->wall_kick_cooldown = st->wall_kick_cooldown;
    p->wall_kick_bounce = CHAR_WALL_KICK_BOUNCE;
    anim_set(&p->sprite.anim, char_looks_of(c)->stand, false);
    if (c == CHAR_KROBB) box_refresh(&p->box);
    // p->can_climb is written here only for Grenzel, so other characters keep the value the player
    // already had. The tongue starts idle, so choose_picture's tongue branch is off at spawn.
    if (c == CHAR_GRENZEL) {
        p->can_climb = 0;
        p->tongue_state = TONGUE_IDLE;
        tongue_counters_clear();
    }
}

void char_step(player *p) {
    const int c = char_index(p->character);
    const char_stats *st = &CHAR_STATS[c];
    // Ground contact is read once, before any movement, so every step this frame uses the contact
    // from the last collision pass even after the jump physics moves the player.
    const bool on_ground = p->contact.ground != 0;

    move(p, st, on_ground);
    if (c == CHAR_SKAVVIT) skavvit_extras(p, on_ground);
    if (c == CHAR_GRENZEL) tongue_step(p);

    player_jump_physics(p, st->gravity);

    // Krobb's landing squash must not carry into a rise or a hover.
    if (c == CHAR_KROBB && (p->jump_phase == JUMP_IMPULSE || p->jump_phase == JUMP_APEX)) {
        if (p->sprite.scale_x != 1.0f) p->sprite.scale_x = 1.0f;
        if (p->sprite.scale_y != 1.0f) p->sprite.scale_y = 1.0f;
    }

    choose_picture(p, c, st, on_ground);
}

// The die picture loops. In old clothes, Brimvi's die entry reuses its jump picture and Skavvit's
// reuses its walk picture, and only those two get flags 2. The facing code here swaps only the
// values 0 and 1, so it never overwrites that 2.
void char_die(player *p) {
    const int c = char_index(p->character);
    const bool old = settings_old_clothes_on();
    anim_set(&p->sprite.anim, char_looks_of(c)->die, true);
    // Grenzel's old clothes only change the picture: it keeps its speeds.
    if (old && c == CHAR_GRENZEL) return;
    p->motion_y.speed = DEATH_HOP;
    p->motion_y.accel = DEATH_GRAVITY;
    if (old && (c == CHAR_BRIMVI || c == CHAR_SKAVVIT)) p->sprite.flags = DEATH_UPSIDE_DOWN;
}

int char_spawn_effect(game_state *state, int32_t character, float x, float y, float vx, float vy) {
    // This always uses costume 0's effect picture; the old-clothes rows hold the same effect
    // entries anyway. The returned slot indexes the pool's parallel mx, my and spin_rate columns,
    // and nothing is written when there is no free slot.
    const int i = fx_sprite_spawn(state, CHAR_LOOKS[0][char_index(character)].effect, x, y);
    if (i < 0) return -1;
    fx_sprite_pool &fx = state->fx_sprites;
    fx.mx[i].speed = vx;
    fx.my[i].speed = vy;
    fx.my[i].accel = EFFECT_GRAVITY;
    fx.spin_rate[i] = EFFECT_SPIN;
    return i;
}

namespace {
// 0 means armed; CHAR_LATCH_FIRED blocks further specials until a ground frame. The bool exists
// only so that statics_register runs during static initialisation.
int32_t char_special_latch = 0;
[[maybe_unused]] const bool char_special_latch_kept =
    statics_register("special latch", &char_special_latch, sizeof char_special_latch);

constexpr frame_fn SKAVVIT_PROP_FRAMES[SKAVVIT_PROPS] = {
    frame_skavvit_prop_0,  frame_skavvit_prop_1,  frame_skavvit_prop_2,  frame_skavvit_prop_3,
    frame_skavvit_prop_4,  frame_skavvit_prop_5,  frame_skavvit_prop_6,  frame_skavvit_prop_7,
    frame_skavvit_prop_8,  frame_skavvit_prop_9,  frame_skavvit_prop_10, frame_skavvit_prop_11,
    frame_skavvit_prop_12, frame_skavvit_prop_13, frame_skavvit_prop_14, frame_skavvit_prop_15,
};
constexpr float PROP_FALL_LIMIT = 3.5f;

// The prop starts at the body's bottom centre with an x speed drawn between -2 and 4, a downward
// acceleration of 0.1 to 0.3 up to 3.5, and a spin of 0.01 to 0.1. The voice is queued even when
// the pool is full and no prop appears, and the voices are taken as consecutive ids from
// SND_SKAVVIT_1.
void skavvit_throw_prop(game_state *state) {
    const player &p = state->player;
    const int k = rand_range(0, SKAVVIT_PROPS);
    const int i = fx_sprite_spawn(state, SKAVVIT_PROP_FRAMES[k], p.box.cx, p.box.y2);
    if (i >= 0) {
        fx_sprite_pool &fx = state->fx_sprites;
        fx.mx[i].speed = rand_float(-2.0f, 4.0f);
        fx.my[i].accel = rand_float(0.1f, 0.3f);
        fx.my[i].max = PROP_FALL_LIMIT;
        fx.spin_rate[i] = rand_float(0.01f, 0.1f);
    }
    // Sounds of no place in particular go to x 0.
    sound_queue_push(&state->sounds, SND_SKAVVIT_1 + rand_range(0, SKAVVIT_VOICES), 0);
}
} // namespace

// The first frame that reads DOUBLE_JUMP_USED while the latch is 0 fires once and latches; later
// air frames do nothing, and a ground frame clears the latch. Firing is checked first, so a frame
// that both fires and touches ground stays latched until the next ground frame.
void char_specials_update(game_state *state) {
    const player &p = state->player;
    const int c = char_index(p.character);
    if (c != CHAR_BRIMVI && c != CHAR_SKAVVIT) return;
    if (p.double_jump == DOUBLE_JUMP_USED && char_special_latch == 0) {
        if (c == CHAR_BRIMVI)
            sound_queue_push(&state->sounds, SND_BRIMVI_JUMP, 0);
        else
            skavvit_throw_prop(state);
        char_special_latch = CHAR_LATCH_FIRED;
    } else if (char_special_latch != 0 && p.contact.ground != 0) {
        char_special_latch = 0;
    }
}

int32_t char_special_latch_get() {
    return char_special_latch;
}

void char_special_latch_reset() {
    char_special_latch = 0;
}
