// The few sheet, sound and anchor identifiers the player needs before the
// asset and sprite tables carry them. Values are the load positions of the
// asset list; drop this file once core/assets.h and core/sprite.h name them.
#pragma once
#include <cstdint>

constexpr int32_t BMP_MASTER = 171; // "master.png": players, enemies, items

constexpr int32_t SND_CAMERA = 6;
constexpr int32_t SND_JUMP = 35;
constexpr int32_t SND_KICK = 36;
constexpr int32_t SND_POOF = 63;
constexpr int32_t SND_GRENZEL_JUMP = 107;
constexpr int32_t SND_GRENZEL_SECOND_JUMP = 108;

constexpr int32_t ANCHOR_BOTTOM = 3; // drawn centred on box.cx, standing on box.y2
