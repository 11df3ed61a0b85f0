#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Timer.h"

class Button;

// One line of the credits page.
struct CreditLine {
    const char* text;
    int16_t x;
    int16_t y;
    Color color;
    uint16_t font;
    int32_t align;
    // The inside of the frame the line belongs to, painted in the
    // background: rising in the roll, it shows only there.
    Rect frame;
};

// The credits page, in drawing order.
const CreditLine* CreditLines(int& count);

// The credits: the page, opened from the main menu, or its roll after the
// story's end, in which the lines rise from below the screen into their
// places on the page. The main menu handles leaving.
class Credits {
public:
    // Pixels a second the lines rise at in the roll.
    static constexpr uint32_t kRollSpeed = 60;
    static constexpr int32_t kRollFrom = 720;

    void StartRoll() { roll_.Start(); }
    void StopRoll() { roll_.Stop(); }
    // How far below its place each line is now: 0 on the page and once the
    // roll is done.
    int32_t Offset() const;
    // The background, the lines and the way back.
    void Draw(const Button& back) const;

private:
    Timer roll_;
};
