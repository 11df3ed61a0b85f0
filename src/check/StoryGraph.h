#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "story/EventSequence.h"

// The story drawn for Graphviz: one cluster per sequence, one node per event
// (its place, kind, speaker and first words), an edge for each way the story
// can go on (labelled by the reply picked or the opinion a talk needs, and by
// the triggers the next event waits for), and the story variables as nodes
// of their own with an edge from each event that sets or clears one and to
// each event that tests it. Events no path from a sequence's start reaches,
// and events after which the sequence waits for nothing without ending, are
// coloured so a writer finds them in a large picture.
class StoryGraph {
public:
    // Sequences are drawn in the order added; the sequence is copied.
    void Add(const std::string& name, const EventSequence& sequence);
    void Write(std::ostream& out) const;

private:
    std::vector<std::pair<std::string, EventSequence>> sequences_;
};
