/*
 * Defines the two notice flags, both down at program start.
 */
#include "story/StoryFlags.h"

bool gNewObjectiveFlag = false;
bool gNewItemFlag = false;
