// The build's generated res.big mounted, and its font and every picture loaded
// into a render context with the silent recording mixer: where tests that draw
// the real pictures start.
#pragma once
#include <string>

struct render_context;
struct audio_context;

// Mounts the archive at path and loads into render; the audio context, or
// null (with the test failure saying what) when anything is missing.
audio_context *game_assets_load(render_context *render, const std::string &archive);
// Releases render and audio and unmounts the archive.
void game_assets_release(render_context *render, audio_context *audio);
