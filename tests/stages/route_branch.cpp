/*
 * Saves and restores whole play states for the route recorder by treating the game state and every
 * statics record as one byte image. branch_root_take copies that image once. branch_save keeps
 * only the 4 KB pages that differ from it, XORed with the root and compressed with zlib, plus the
 * route keys' raw input and the render's timing. branch_load rebuilds the image from the root,
 * reapplies those pages and restores the outside values.
 */
#include "tests/stages/route_branch.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "core/input.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "tests/stages/routes.h"

namespace {
// Pages are counted per region, so a region's last page may be short.
constexpr size_t PAGE = 4096;

// The image's regions in order: the state, then each registered record.
struct region {
    unsigned char *data;
    size_t size;
};

// The state comes first, then the statics in index order; every offset and page index in a branch
// depends on this order staying the same between take, save and load.
template <class Fn> void each_region(const game_state *state, Fn fn) {
    fn(region{reinterpret_cast<unsigned char *>(const_cast<game_state *>(state)),
              sizeof(game_state)});
    for (int i = 0; i < statics_count(); i++) {
        const statics_record &r = statics_at(i);
        fn(region{static_cast<unsigned char *>(r.data), r.size});
    }
}
} // namespace

void branch_root_take(branch_root *root, const game_state *state) {
    root->image.clear();
    each_region(state,
                [&](region r) { root->image.insert(root->image.end(), r.data, r.data + r.size); });
}

void branch_save(const branch_root &root, const game_state *state, const render_context *render,
                 uint8_t held, long frames, branch *out) {
    out->pages.clear();
    // A changed page is kept as its difference from the root's, mostly zero
    // bytes, and the lot compressed: a branch of castle 8-5's rooms, whose
    // lava sea moves every frame, takes about 75 KB where its pages took 390.
    thread_local std::vector<unsigned char> changed;
    changed.clear();
    size_t at = 0;          // the region's offset in the image
    uint32_t page_base = 0; // its first page's index
    each_region(state, [&](region r) {
        const uint32_t pages = static_cast<uint32_t>((r.size + PAGE - 1) / PAGE);
        for (uint32_t p = 0; p < pages; p++) {
            // len trims a region's last page: a 10000-byte region has three pages, and the third
            // holds 10000 - 8192 = 1808 bytes.
            const size_t from = p * PAGE, len = std::min(PAGE, r.size - from);
            const unsigned char *was = &root.image[at + from];
            if (std::memcmp(r.data + from, was, len) == 0) continue;
            // page_base numbers pages across all regions, so the list ascends and branch_load can
            // walk it in one pass.
            out->pages.push_back(page_base + p);
            for (size_t k = 0; k < len; k++)
                changed.push_back(static_cast<unsigned char>(r.data[from + k] ^ was[k]));
        }
        at += r.size;
        page_base += pages;
    });
    out->plain_size = changed.size();
    uLongf packed = compressBound(static_cast<uLong>(changed.size()));
    out->bytes.resize(packed);
    if (compress2(out->bytes.data(), &packed, changed.data(), static_cast<uLong>(changed.size()),
                  Z_BEST_SPEED) != Z_OK)
        packed = 0;
    out->bytes.resize(packed);
    out->bytes.shrink_to_fit();
    out->held = held;
    out->frames = frames;
    for (int k = 0; k < ROUTE_KEY_COUNT; k++) {
        const int32_t *entry = state->binding[route_key_action(k)];
        // An action with no binding is recorded as 0.
        out->raw[k] = entry ? *entry : 0;
    }
    out->fps = render->fps;
    out->last_present = render->last_present;
    out->last_fps_time = render->last_fps_time;
    out->render_frames = render->frames;
}

bool branch_load(const branch_root &root, const branch &b, game_state *state,
                 render_context *render) {
    thread_local std::vector<unsigned char> changed;
    changed.resize(b.plain_size);
    uLongf plain = static_cast<uLongf>(b.plain_size);
    if (uncompress(changed.data(), &plain, b.bytes.data(), static_cast<uLong>(b.bytes.size())) !=
            Z_OK ||
        plain != b.plain_size)
        return false;
    int32_t *bindings[ACTION_COUNT];
    // The image holds the saved run's binding pointers, so the state's own pointers are copied out
    // first and put back after the regions are rewritten.
    std::memcpy(bindings, state->binding, sizeof bindings);
    size_t at = 0, next = 0, byte = 0;
    uint32_t page_base = 0;
    each_region(state, [&](region r) {
        // Each region is reset to the root and then has its kept pages XORed back in; byte walks
        // the unpacked changes in the order branch_save wrote them.
        std::memcpy(r.data, &root.image[at], r.size);
        const uint32_t pages = static_cast<uint32_t>((r.size + PAGE - 1) / PAGE);
        for (; next < b.pages.size() && b.pages[next] < page_base + pages; next++) {
            const size_t from = (b.pages[next] - page_base) * PAGE;
            const size_t len = std::min(PAGE, r.size - from);
            for (size_t k = 0; k < len; k++)
                r.data[from + k] = static_cast<unsigned char>(r.data[from + k] ^ changed[byte + k]);
            byte += len;
        }
        at += r.size;
        page_base += pages;
    });
    std::memcpy(state->binding, bindings, sizeof bindings);
    for (int k = 0; k < ROUTE_KEY_COUNT; k++)
        if (int32_t *entry = state->binding[route_key_action(k)]) *entry = b.raw[k];
    render->fps = b.fps;
    render->last_present = b.last_present;
    render->last_fps_time = b.last_fps_time;
    render->frames = b.render_frames;
    return true;
}

size_t branch_size(const branch &b) {
    // Counts the packed bytes, the page list and the struct's own size.
    return b.bytes.size() + b.pages.size() * sizeof(uint32_t) + sizeof b;
}
