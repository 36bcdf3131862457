// The sprite anchor the player needs before the sprite module names it; drop
// this file once core/sprite.h carries the anchors.
#pragma once
#include <cstdint>

constexpr int32_t ANCHOR_BOTTOM = 3; // drawn centred on box.cx, standing on box.y2
