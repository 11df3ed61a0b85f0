#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Timer.h"
#include "engine/XmlFile.h"

// How the person being talked to regards the player, as a bar across the
// opinion scale, with a mark at the opinion that wins the talk. After a
// reply the bar runs from the old opinion to the new one, so the player sees
// what the reply did and how far there is still to go.
class OpinionMeter {
public:
    // How long the bar takes to reach a new opinion.
    static constexpr uint32_t kSlideMs = 600;

    // Reads the layout's "meter" element; a layout without one shows none.
    void Load(const XmlNode* node);
    // A talk begins: the bar stands at `opinion`; `goal` is the opinion that
    // wins it, -1 for a talk that wins nothing.
    void Start(int32_t opinion, int32_t goal);
    // The reply moved the opinion: the bar slides there from where it shows.
    void MoveTo(int32_t opinion);
    // The opinion the bar shows now.
    int32_t Shown() const;
    int32_t Goal() const { return goal_; }
    bool Loaded() const { return loaded_; }
    void Draw() const;

    int16_t x = 0, y = 0;
    // The bar's inside: where the fill starts and how wide a full one is.
    int16_t barX = 0, barY = 0;
    uint16_t barW = 0;
    std::string bg;
    std::string fill;
    std::string goalMark;
    std::string label;
    int16_t labelX = 0, labelY = 0;
    uint16_t font = 0;
    Color color{};

private:
    // Where `opinion` lies on the bar, in pixels from its left.
    int32_t Offset(int32_t opinion) const;

    bool loaded_ = false;
    int32_t from_ = 0;
    int32_t to_ = 0;
    int32_t goal_ = -1;
    Timer slide_;
};
