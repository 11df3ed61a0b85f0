/*
 * Passes the question on to the story with the current level, area and inventory.
 */
#include "story/StoryTalkTest.h"

#include "story/EventManager.h"

bool StoryTalkTest::WouldAnswer(const std::string& name) {
    return story_.WouldAnswer(name, inventory_, location_, area_);
}
