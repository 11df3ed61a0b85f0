#pragma once

#include <cstdint>

// The direction codes shared by sprites, movement paths and level exits.
namespace Direction {

constexpr int32_t kNone = -1;
constexpr int32_t kDown = 0;
constexpr int32_t kUp = 1;
constexpr int32_t kLeft = 2;
constexpr int32_t kRight = 3;

}  // namespace Direction
