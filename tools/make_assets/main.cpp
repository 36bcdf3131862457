// make_assets OUT FONT: writes every placeholder the game loads into the zip
// archive OUT (res.big), with FONT copied in as "font.ttf". The same inputs
// always give the same bytes, so builds and tests are reproducible.
#include "tools/make_assets/make_assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <zip.h>

namespace {
constexpr time_t FIXED_MTIME =
    946684800; // 2000-01-01, so the archive bytes never depend on the clock
constexpr int LABEL_FONT_SIZE = 8;

struct pool_args {
    std::atomic<int> next{0};
    int count;
    void (*fn)(void *, int);
    void *ctx;
};

void pool_worker(pool_args *a) {
    for (int i = a->next++; i < a->count; i = a->next++)
        a->fn(a->ctx, i);
}

bool read_file(const char *path, std::vector<uint8_t> &out) {
    FILE *f = fopen(path, "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok && !out.empty();
}

// Stored entries only: PNG and Ogg are compressed already, and PhysFS reads
// stored members without inflating.
bool write_zip(const char *path, const std::vector<archive_entry> &entries) {
    const std::string tmp = std::string(path) + ".tmp";
    int err = 0;
    zip_t *z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    for (const archive_entry &e : entries) {
        zip_source_t *src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        zip_int64_t idx = src ? zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(idx), FIXED_MTIME, 0);
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        return false;
    }
    return rename(tmp.c_str(), path) == 0;
}

struct audio_work {
    std::vector<archive_entry> entries;
    int threads;
};

void audio_thread(audio_work *w) {
    music_write(w->entries, w->threads);
    sounds_write(w->entries, w->threads);
}
} // namespace

void parallel_for(int count, int threads, void (*fn)(void *, int), void *ctx) {
    pool_args a;
    a.count = count;
    a.fn = fn;
    a.ctx = ctx;
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; t++)
        pool.emplace_back(pool_worker, &a);
    pool_worker(&a);
    for (std::thread &t : pool)
        t.join();
}

int main(int argc, char **argv) {
    if (argc != 3) {
        fputs("usage: make_assets OUT.big FONT.ttf\n", stderr);
        return 2;
    }
    if (!al_install_system(ALLEGRO_VERSION_INT, nullptr) || !al_init_image_addon() ||
        !al_init_primitives_addon() || !al_init_font_addon() || !al_init_ttf_addon()) {
        fputs("make_assets: could not start Allegro\n", stderr);
        return 1;
    }
    std::vector<uint8_t> font_bytes;
    if (!read_file(argv[2], font_bytes)) {
        fprintf(stderr, "make_assets: could not read %s\n", argv[2]);
        return 1;
    }
    // Labels are drawn without anti-aliasing so every pixel is opaque.
    ALLEGRO_FONT *font = al_load_ttf_font(argv[2], LABEL_FONT_SIZE, ALLEGRO_TTF_MONOCHROME);
    if (!font) {
        fprintf(stderr, "make_assets: could not load %s\n", argv[2]);
        return 1;
    }

    // Encoding the music is most of the work; it runs beside the painting.
    unsigned hw = std::thread::hardware_concurrency();
    audio_work audio;
    audio.threads = hw > 1 ? static_cast<int>(hw) : 1;
    std::thread audio_runner(audio_thread, &audio);

    std::vector<archive_entry> entries;
    bool ok = images_write(entries, font);
    audio_runner.join();
    al_destroy_font(font);
    for (archive_entry &e : audio.entries) {
        if (e.data.empty()) {
            fprintf(stderr, "make_assets: could not encode %s\n", e.name.c_str());
            ok = false;
        }
        entries.push_back(std::move(e));
    }
    entries.push_back({"font.ttf", std::move(font_bytes)});
    if (!ok || !write_zip(argv[1], entries)) {
        fprintf(stderr, "make_assets: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
