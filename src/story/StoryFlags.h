#pragma once

// Raised when the player has something new to look at, shown and cleared by
// the heads-up display: a new objective in the journal, a new item in the
// inventory. The item flag is raised where an item really arrives, not where
// the story asks for one, since an unknown item or a full inventory gives
// nothing.
extern bool gNewObjectiveFlag;
extern bool gNewItemFlag;
