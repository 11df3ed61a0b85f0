#pragma once

#include <string>

// Answers whether addressing a person now would start something in the
// story. The story owns the events and what they wait for; the game hands
// the level an implementation, so the talk bubble never promises a talk
// that does nothing.
class TalkTest {
public:
    virtual ~TalkTest() = default;
    virtual bool WouldAnswer(const std::string& name) = 0;
};
