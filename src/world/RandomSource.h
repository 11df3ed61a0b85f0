#pragma once

#include <cstdint>
#include <cstdlib>

// Where the characters' random choices come from: a fighter's approach and
// attack, and everyone's personality. Tests put a scripted source in its
// place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Any non-negative number.
    virtual uint32_t Next() = 0;
};

// The standard generator, seeded once at start-up.
class SystemRandom : public RandomSource {
public:
    uint32_t Next() override { return static_cast<uint32_t>(std::rand()); }
};
