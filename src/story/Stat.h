#pragma once

#include <cstdint>
#include <string>

#include "engine/XmlReaders.h"

// A number together with the text displays draw. A value read from a people
// file keeps the text as its author wrote it; any value the game sets or
// changes is written back as plain decimal.
struct StatValue {
    StatValue() = default;
    explicit StatValue(int32_t value) { Set(value); }

    void Set(int32_t value) {
        number = value;
        text = NumberToString(value);
    }
    void SetText(const std::string& written) {
        text = written;
        number = StringToNumber<int32_t>(written);
    }

    int32_t number = 0;
    std::string text = "0";
};

// One of a person's four stats: its current and its full value. For health
// the full value is the maximum the current one is kept under.
struct Stat {
    StatValue cur{5};
    StatValue val{5};
};
