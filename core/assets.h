// The asset tables: every bitmap and sample of the game, loaded once at
// start-up; BMP_* and SND_* are their load positions.
#pragma once

struct render_context;
struct audio_context;

// Loads every bitmap and sample; false when one failed (the rest stay empty).
bool assets_load_all(render_context *render, audio_context *audio);
