#pragma once

#include <cstdint>
#include <string_view>

// The direction codes shared by sprites, movement paths and level exits.
namespace Direction {

constexpr int32_t kNone = -1;
constexpr int32_t kDown = 0;
constexpr int32_t kUp = 1;
constexpr int32_t kLeft = 2;
constexpr int32_t kRight = 3;

// The words files use for them, by code (down, up, left, right).
inline constexpr const char* kNames[] = {"down", "up", "left", "right"};

// The direction a word names, or `other` for any other word.
inline int32_t FromName(std::string_view name, int32_t other) {
    for (int32_t code = kDown; code <= kRight; ++code) {
        if (name == kNames[code]) return code;
    }
    return other;
}

}  // namespace Direction
