#pragma once

#include <cstdint>

#include "engine/XmlFile.h"

// One pick of each of the three conversation options (body language,
// opinion, tone), as the people files name what a person likes or hates and
// talk events name their best and worst replies; -1 means no pick.
struct ReplyChoice {
    // Reads "body", "opinion" and "tone"; a missing one is reported and kept.
    void Load(const XmlNode* node);

    int32_t body = -1;
    int32_t opinion = -1;
    int32_t tone = -1;
};
