#include "core/render.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/fast_draw.h"
#include "core/log.h"
#include "core/platform/clock.h"
#include "core/state.h"

namespace {
constexpr double FPS_INTERVAL = 1.0; // seconds between frame-rate measurements
// Room for every tile of five full layers on the 480x270 screen and the
// sprites besides, so the batch never has to grow while a frame is drawn.
constexpr uint32_t BATCH_QUADS = 4096;
constexpr int DECODE_THREADS_MAX = 8; // more gains nothing on 329 small pictures
// Every decoding thread gets a heap of its own from the C library, which
// keeps what the largest pictures it decoded took after they are freed: 3 to
// 7 MB a thread here. Where the pictures are uploaded, the uploads are the
// slower half under a software rasteriser, so one thread decoding ahead of
// them, with the loading thread's help when it falls behind, keeps up, and
// more would only hold more memory. Memory bitmaps are kept as decoded, so
// there every core decodes.
constexpr int UPLOAD_DECODE_THREADS = 1;
// Pictures decoded but not yet uploaded, at most: each waits in memory until
// its upload, so this bounds what decoding adds to the peak, while the
// decoding thread still runs on through the upload of a large one.
constexpr int UPLOAD_DECODE_AHEAD = 8;

// Pictures shared between the decoding threads and the loading thread, which
// takes them in order as they arrive. The fields after lock are guarded by it.
struct decode_job {
    const char *const *paths;
    ALLEGRO_BITMAP **out; // a decoded memory bitmap, or null where it failed
    bool *decoded;        // out[i] is final
    int count;
    int ahead;                           // how far past taken a picture may be started
    const ALLEGRO_FILE_INTERFACE *files; // the loading thread's, so they read the archive too
    int format;
    ALLEGRO_MUTEX *lock;
    ALLEGRO_COND *changed; // a picture was decoded or taken, or the job was stopped
    int next;              // the next picture to start; count once all are or the job stopped
    int taken;             // pictures the loading thread is done with, in order
};

bool startable(const decode_job *job) {
    return job->next < job->count && job->next < job->taken + job->ahead;
}

// The next picture to decode, or -1 when there is none. A decoding thread
// waits while the loading thread is too far behind; the loading thread never
// does, as it would only wait on itself.
int claim_picture(decode_job *job, bool loader) {
    al_lock_mutex(job->lock);
    while (!loader && job->next < job->count && !startable(job))
        al_wait_cond(job->changed, job->lock);
    const int i = startable(job) ? job->next++ : -1;
    al_unlock_mutex(job->lock);
    return i;
}

// Pictures are decoded into memory bitmaps, which needs no display.
void decode_picture(decode_job *job, int i) {
    ALLEGRO_BITMAP *bmp = al_load_bitmap(job->paths[i]);
    al_lock_mutex(job->lock);
    job->out[i] = bmp;
    job->decoded[i] = true;
    al_broadcast_cond(job->changed);
    al_unlock_mutex(job->lock);
}

// New-bitmap settings and the file interface belong to each thread, so a
// decoding thread copies the loader's before it takes any picture.
void *decode_pictures(ALLEGRO_THREAD *, void *arg) {
    decode_job *job = static_cast<decode_job *>(arg);
    al_set_new_file_interface(job->files);
    al_set_new_bitmap_format(job->format);
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    for (int i = claim_picture(job, false); i >= 0; i = claim_picture(job, false))
        decode_picture(job, i);
    return nullptr;
}

// Picture i once it is decoded; until then the loading thread decodes one of
// the next itself rather than sit idle. Its own settings are put back each
// time: left at memory bitmaps, the uploads that follow would keep every
// picture, and every bitmap made after them, on the software path.
ALLEGRO_BITMAP *take_decoded(decode_job *job, int i) {
    for (;;) {
        al_lock_mutex(job->lock);
        const bool ready = job->decoded[i], can_help = startable(job);
        if (!ready && !can_help) al_wait_cond(job->changed, job->lock);
        al_unlock_mutex(job->lock);
        if (ready) return job->out[i];
        const int mine = can_help ? claim_picture(job, true) : -1;
        if (mine < 0) continue;
        ALLEGRO_STATE loader;
        al_store_state(&loader, ALLEGRO_STATE_NEW_BITMAP_PARAMETERS);
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        decode_picture(job, mine);
        al_restore_state(&loader);
    }
}

// The loading thread is done with picture i, so one more may be started.
void release_taken(decode_job *job, int i) {
    al_lock_mutex(job->lock);
    job->taken = i + 1;
    al_broadcast_cond(job->changed);
    al_unlock_mutex(job->lock);
}

// No picture is started any more; those already started still finish.
void stop_decoding(decode_job *job) {
    al_lock_mutex(job->lock);
    job->next = job->count;
    al_broadcast_cond(job->changed);
    al_unlock_mutex(job->lock);
}

// Pictures become display bitmaps of the loader's own settings, but without
// Allegro's preserved copy of their pixels: that copy would double what they
// hold, and they can always be read again from the archive. Memory bitmaps
// have nothing to preserve and keep the flags as they were.
int archive_bitmap_flags() {
    const int flags = al_get_new_bitmap_flags();
    if (!al_get_current_display() || (flags & ALLEGRO_MEMORY_BITMAP)) return flags;
    return flags | ALLEGRO_NO_PRESERVE_TEXTURE;
}

bool is_clear(const color &c) {
    return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f;
}

// Whether the stretch leaves no border of the display's back buffer uncovered.
bool covers_display(const render_context *render) {
    return render->dest[0] <= 0 && render->dest[1] <= 0 &&
           render->dest[0] + render->dest[2] >= al_get_display_width(render->display) &&
           render->dest[1] + render->dest[3] >= al_get_display_height(render->display);
}

// Every picture that does not load says so, by name, on the same line format.
void report_unloaded(const char *path) {
    fprintf(stderr, "Could not load -- %s", path);
}

bool start_addons() {
    return al_init_image_addon() && al_init_font_addon() && al_init_ttf_addon() &&
           al_init_primitives_addon();
}

// X servers without mode lists report none; the monitor's own size is the
// next best thing, and a window manager-less server keeps that size.
void display_size(int *w, int *h) {
    *w = 0;
    *h = 0;
    int modes = al_get_num_display_modes();
    ALLEGRO_DISPLAY_MODE mode;
    if (modes > 0 && al_get_display_mode(modes - 1, &mode)) {
        *w = mode.width;
        *h = mode.height;
        return;
    }
    ALLEGRO_MONITOR_INFO info;
    if (al_get_monitor_info(0, &info)) {
        *w = info.x2 - info.x1;
        *h = info.y2 - info.y1;
    }
}

// Releases whatever a create got as far as making; the table's bitmaps go
// before the display so they are not converted to memory bitmaps first.
void release(render_context *render) {
    for (int i = 0; i < render->bitmap_count; i++)
        if (render->bitmaps[i]) al_destroy_bitmap(render->bitmaps[i]);
    if (render->font) al_destroy_font(render->font);
    if (render->screen) al_destroy_bitmap(render->screen);
    if (render->effect) al_destroy_bitmap(render->effect);
    fast_draw_destroy(render->fast_draw);
    if (render->display) al_destroy_display(render->display);
    delete render;
}

render_context *create_failed(render_context *render) {
    int err = errno;
    if (render) log_render_report(render);
    fprintf(stderr, "Load time error -- %s\n", strerror(err));
    if (render) release(render);
    log_error(err, "Cannot activate video system");
    fputs("Could not start core game system. Details in error.log\n", stderr);
    return nullptr;
}
} // namespace

render_context *render_create(float width, float height) {
    render_context *render = new render_context{};
    render->width = width;
    render->height = height;
    al_set_new_display_flags(ALLEGRO_FULLSCREEN_WINDOW | ALLEGRO_OPENGL);
    int w, h;
    display_size(&w, &h);
    render->display = al_create_display(w, h);
    if (!render->display) return create_failed(render);
    render->screen = al_create_bitmap(static_cast<int>(width), static_cast<int>(height));
    render->dest[0] = 0;
    render->dest[1] = 0;
    render->dest[2] = al_get_display_width(render->display);
    render->dest[3] = al_get_display_height(render->display);
    render->effect = al_create_bitmap(static_cast<int>(width), static_cast<int>(height));
    render->fast_draw = fast_draw_create(BATCH_QUADS, true);
    if (!render->screen || !render->effect || !start_addons()) return create_failed(render);
    return render;
}

render_context *render_create_offscreen(float width, float height) {
    if (!start_addons()) return nullptr;
    render_context *render = new render_context{};
    render->width = width;
    render->height = height;
    int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->screen = al_create_bitmap(static_cast<int>(width), static_cast<int>(height));
    render->effect = al_create_bitmap(static_cast<int>(width), static_cast<int>(height));
    al_set_new_bitmap_flags(flags);
    render->dest[2] = static_cast<int32_t>(width);
    render->dest[3] = static_cast<int32_t>(height);
    render->fast_draw = fast_draw_create(BATCH_QUADS, true);
    if (!render->screen || !render->effect) {
        release(render);
        return nullptr;
    }
    return render;
}

void render_destroy(render_context *render) {
    if (!render) return;
    bool owned_drivers = render->display != nullptr;
    release(render);
    if (owned_drivers) {
        al_uninstall_keyboard();
        al_uninstall_joystick();
    }
}

ALLEGRO_BITMAP *render_bitmap(const render_context *render, int id) {
    return render->bitmaps[id];
}

void render_target_screen(render_context *render) {
    if (render->screen) al_set_target_bitmap(render->screen);
}

void render_begin(render_context *render) {
    render_target_screen(render);
    render->anim_step = 1;
}

// Over opaque black the screen's premultiplied colours come out as they are,
// so on the display a plain copy shows the same picture without reading the
// back buffer, and a copy that covers it needs no clear either. Other targets
// (the photograph's copy) keep their opaque alpha: they are drawn again later.
void render_stretch(const render_context *render) {
    const bool on_display =
        render->display && al_get_target_bitmap() == al_get_backbuffer(render->display);
    if (!render->screen || !on_display || !covers_display(render))
        al_clear_to_color(al_map_rgba_f(0, 0, 0, 1));
    if (!render->screen) return;
    ALLEGRO_STATE blend;
    if (on_display) {
        al_store_state(&blend, ALLEGRO_STATE_BLENDER);
        al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    }
    al_draw_scaled_bitmap(render->screen, 0, 0, render->width, render->height,
                          static_cast<float>(render->dest[0]), static_cast<float>(render->dest[1]),
                          static_cast<float>(render->dest[2]), static_cast<float>(render->dest[3]),
                          0);
    if (on_display) al_restore_state(&blend);
}

void render_present(render_context *render) {
    if (render->display) {
        al_set_target_backbuffer(render->display);
        render_stretch(render);
    }
    double now = clock_seconds();
    render->last_present = now;
    if (now - render->last_fps_time >= FPS_INTERVAL) {
        render->fps = render->frames / (now - render->last_fps_time);
        render->last_fps_time = now;
        render->frames = 1;
    } else {
        render->frames++;
    }
    if (render->display) al_flip_display();
    render->anim_step = 0;
}

void render_draw_lights(game_state *state, render_context *render) {
    if (!render->effect || !render->screen) return;
    al_set_target_bitmap(render->effect);
    const color &d = state->darkness;
    al_clear_to_color(al_map_rgba_f(d.r, d.g, d.b, d.a));
    render->lights_drawn = 0;
    if (state->lights) state->lights(state, render);
    al_set_target_bitmap(render->screen);
    if (!is_clear(d) || render->lights_drawn > 0) {
        al_set_blender(ALLEGRO_DEST_MINUS_SRC, ALLEGRO_ONE, ALLEGRO_ONE);
        al_draw_bitmap(render->effect, 0, 0, 0);
    }
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
}

void render_note_light(render_context *render) {
    render->lights_drawn++;
}

void render_fill_screen(render_context *render, float r, float g, float b, float a) {
    if (!render->screen) return;
    al_draw_filled_rectangle(0, 0, render->width, render->height,
                             al_map_rgba_f(r * a, g * a, b * a, a));
}

bool render_load_bitmap(render_context *render, const char *path) {
    ALLEGRO_BITMAP *bmp = nullptr;
    if (render->bitmap_count < RENDER_BITMAP_MAX) {
        const int flags = al_get_new_bitmap_flags();
        al_set_new_bitmap_flags(archive_bitmap_flags());
        bmp = al_load_bitmap(path);
        al_set_new_bitmap_flags(flags);
        render->bitmaps[render->bitmap_count++] = bmp;
    }
    if (!bmp) report_unloaded(path);
    return bmp != nullptr;
}

// Uploading each picture as soon as it is decoded, with only a few decoded
// ahead, keeps the peak near what the uploaded pictures hold. Without a lock
// or a condition no thread is started, and the loading thread decodes every
// picture itself (Allegro's lock calls let a null lock pass, and it never
// has to wait).
bool render_load_bitmaps(render_context *render, const char *const *paths, int count) {
    ALLEGRO_BITMAP *decoded[RENDER_BITMAP_MAX] = {};
    bool done[RENDER_BITMAP_MAX] = {};
    const int room = std::max(0, RENDER_BITMAP_MAX - render->bitmap_count);
    const int n = std::clamp(count, 0, room);
    const int flags = al_get_new_bitmap_flags();
    const bool upload = al_get_current_display() && !(flags & ALLEGRO_MEMORY_BITMAP);
    decode_job job{paths,
                   decoded,
                   done,
                   n,
                   upload ? UPLOAD_DECODE_AHEAD : n,
                   al_get_new_file_interface(),
                   al_get_new_bitmap_format(),
                   al_create_mutex(),
                   al_create_cond(),
                   0,
                   0};
    const int wanted =
        upload ? UPLOAD_DECODE_THREADS : std::clamp(al_get_cpu_count(), 1, DECODE_THREADS_MAX) - 1;
    ALLEGRO_THREAD *threads[DECODE_THREADS_MAX] = {};
    for (int t = 0; t < wanted && job.lock && job.changed; t++)
        if ((threads[t] = al_create_thread(decode_pictures, &job))) al_start_thread(threads[t]);
    al_set_new_bitmap_flags(archive_bitmap_flags());
    int i = 0;
    for (; i < n; i++) {
        ALLEGRO_BITMAP *bmp = take_decoded(&job, i);
        if (!bmp) break;
        // Becomes a display bitmap under the loader's own settings, as a
        // direct load would have made it, and the decoded pixels are freed.
        if (upload) al_convert_bitmap(bmp);
        render->bitmaps[render->bitmap_count++] = bmp;
        release_taken(&job, i);
    }
    al_set_new_bitmap_flags(flags);
    if (i < n) stop_decoding(&job);
    for (ALLEGRO_THREAD *t : threads)
        if (t) al_destroy_thread(t); // joins it first
    if (job.changed) al_destroy_cond(job.changed);
    if (job.lock) al_destroy_mutex(job.lock);
    if (i == count) return true;
    for (int j = i + 1; j < n; j++)
        if (decoded[j]) al_destroy_bitmap(decoded[j]);
    if (i < n) {
        render->bitmaps[render->bitmap_count++] = nullptr;
        report_unloaded(paths[i]);
        return false;
    }
    return render_load_bitmap(render, paths[i]); // the table is full: says so and fails
}
