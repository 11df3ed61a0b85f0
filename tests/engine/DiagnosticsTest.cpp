/*
 * Checks how problems found while reading files are placed, recorded and printed. They enter
 * through Complaint streams or the XML readers, and leave as printed lines, caught from standard
 * error or a sink, and as records that Take hands over after Keep(true). The tests go through the
 * one global gDiagnostics. Held-back lines are summed up only when their file is finished with, so
 * each summary is checked after Done or after the XmlFile's scope has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Complaint.h"
#include "engine/Diagnostics.h"
#include "engine/XmlReaders.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// The search restarts one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class DiagnosticsTest : public ServicesTest {
protected:
    TempDir dir;
};

TEST_F(DiagnosticsTest, AProblemIsPlacedAtTheElementItIsAbout) {
    const std::string path = dir.Write("f.xml", "<root>\n\t<a x=\"1\"/>\n\n\t<b/>\n</root>\n");
    {
        XmlFile file(path);
        CaptureStderr err;
        gDiagnostics.Keep(true);
        Read<int>(file.Root("root")->first_node("b"), "y", 0);
        EXPECT_EQ(err.Text(), path + ": attribute y not found in b\n");
    }
    const std::vector<Diagnostic> kept = gDiagnostics.Take();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].file, path);
    EXPECT_EQ(kept[0].line, 4);
    EXPECT_EQ(kept[0].element, "b");
    EXPECT_EQ(kept[0].message, "attribute y not found in b");
    EXPECT_EQ(kept[0].kind, "attribute-missing");
    EXPECT_EQ(kept[0].severity, Severity::kError);

    // Where the parser stopped, and a missing file as a whole.
    const std::string broken = dir.Write("g.xml", "<root>\n<a>\n<b x=1/>\n</root>\n");
    CaptureStderr err;
    gDiagnostics.Keep(true);
    XmlFile(broken).Loaded();
    XmlFile(dir.Path("none.xml")).Loaded();
    const std::vector<Diagnostic> more = gDiagnostics.Take();
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].file, broken);
    EXPECT_EQ(more[0].line, 3);
    EXPECT_EQ(more[1].file, dir.Path("none.xml"));
    EXPECT_EQ(more[1].line, 0);
    EXPECT_EQ(more[1].text, "Couldn't open " + dir.Path("none.xml"));
}

// One line per problem per file content; a flood of one kind is summed up
// when the file is done with; lines about no file are never held back.
TEST_F(DiagnosticsTest, RepeatsAndFloodsAreHeldBack) {
    const std::string path = dir.Write("save.tbk", "<save/>");
    std::vector<std::string> printed;
    gDiagnostics.SetSink([&](const std::string& line) { printed.push_back(line); });
    for (int i = 0; i < 3; ++i) Complaint(path, "broken") << path << ": broken";
    EXPECT_EQ(printed, std::vector<std::string>{path + ": broken"});

    // The same file written again holds new content: worth a line again.
    dir.Write("save.tbk", "<save loc=\"x\"/>");
    // Two writes this close together can get the same time on a coarse file clock, so the time is
    // moved ahead to make the change show.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    Complaint(path, "broken") << path << ": broken";
    EXPECT_EQ(printed.size(), 2u);

    printed.clear();
    // Each text differs, so these are held back as a flood and not as repeats. Five of the 12 are
    // printed and 7 wait for the summary; "other" is a kind of its own and still gets its line.
    for (int i = 0; i < 12; ++i) Complaint(path, "lost") << path << ": item " << i << " is lost";
    Complaint(path, "other") << path << ": something else";
    EXPECT_EQ(printed.size(), static_cast<size_t>(Diagnostics::kFloodAfter) + 1);
    gDiagnostics.Done(path);
    EXPECT_EQ(printed.back(), "... and 7 more like it in " + path);

    printed.clear();
    for (int i = 0; i < 8; ++i) Complaint(std::string(), "nowhere") << "no file";
    EXPECT_EQ(printed.size(), 8u);
}

// The cases a damaged or oversized save used to fill standard error with.
TEST_F(DiagnosticsTest, ASaveFloodNamesItsFileAndIsSummedUp) {
    std::string objects;
    for (int i = 0; i < 1000; ++i) objects += "<object name=\"p" + std::to_string(i) + "\"/>";
    const std::string path = dir.Write("big.tbk", "<save>" + objects + "</save>");
    CaptureStderr err;
    {
        // The block must close before err is read, as the summary is expected once the file is
        // done with.
        XmlFile file(path);
        for (const XmlNode* node = file.Root("save")->first_node(); node != nullptr;
             node = node->next_sibling()) {
            RequireChild(node, "stats");
        }
    }
    // Five lines and the summary make 6, which leaves 1000 - 5 = 995 for the summary to name.
    EXPECT_EQ(Count(err.Text(), "\n"), static_cast<size_t>(Diagnostics::kFloodAfter) + 1)
        << err.Text();
    EXPECT_EQ(Count(err.Text(), " has no stats element\n"),
              static_cast<size_t>(Diagnostics::kFloodAfter));
    EXPECT_NE(err.Text().find("... and 995 more like it in " + path + "\n"), std::string::npos);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(err.Text().rfind(path + ": object \"p0\" has no stats element\n", 0), 0u);
}

}  // namespace
