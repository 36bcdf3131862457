#include "core/assets.h"

bool assets_load_all(render_context *, audio_context *) { return true; }
