// The ice cave behind world 6's castle and its cave stage: one picture laid
// as a fixed grid over the whole level, scrolling with it, pale and half
// see-through.
#pragma once

struct render_context;

constexpr int ICE_CAVE_COLUMNS = 55, ICE_CAVE_ROWS = 5; // 64 px apart
constexpr float ICE_CAVE_STEP = 64.0f;

// Every copy, in view or not, at 64 i + ox, 64 j; ox is view 0's offset.
void ice_cave_draw(render_context *render, float ox);
