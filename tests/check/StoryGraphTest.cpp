#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "check/StoryGraph.h"
#include "support/FreshServices.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each small story beside its expected picture in tests/check/graph/:
// NAME.xml is one sequence, NAME.dot the graph it must give. Setting
// TOLLBROOK_WRITE_GOLDEN=1 rewrites the .dot files, to be read before they
// are committed.
class StoryGraphTest : public ServicesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoryGraphTest, DrawsTheSequenceAsItsGoldenFile) {
    const std::string base = std::string("tests/check/graph/") + GetParam();
    EventSequence sequence;
    ASSERT_GT(LoadEventFile(base + ".xml", sequence.events), 0u);
    StoryGraph graph;
    graph.Add(GetParam(), sequence);
    std::ostringstream out;
    graph.Write(out);
    const char* write = std::getenv("TOLLBROOK_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream(base + ".dot", std::ios::binary) << out.str();
    }
    EXPECT_EQ(ReadAll(base + ".dot"), out.str());
}

// cycle: an edge back to the start, nothing marked. dead_end: the story
// stops with no end; the variable set and tested is drawn both ways.
// unreachable: an event no next leads to. reply: edges labelled by the
// replies' first words, a cleared variable. opinion: a talk's two branches
// by the threshold, a negated variable trigger. item: triggers on the edge
// from the start, quotes escaped.
INSTANTIATE_TEST_SUITE_P(Cases, StoryGraphTest,
                         ::testing::Values("cycle", "dead_end", "unreachable", "reply", "opinion",
                                           "item"));

}  // namespace
