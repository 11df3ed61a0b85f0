/*
 * Checks loading XML from a file or from text, and what is left after a load fails. The tests
 * write documents into a temporary folder, load them, then look up the root by name and compare
 * what reached stderr. A failed load leaves Loaded() false and Root() null, with one line naming
 * the path. Damaged text encoding is milder: the document still loads, with the bad bytes replaced
 * and reported.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"
#include "support/TestFiles.h"

namespace {

TEST(XmlFileTest, ByteOrderMarkReadsLikeNone) {
    TempDir dir;
    const std::string body = R"(<root a="1"><child>text</child></root>)";
    // The second text is the same document behind the three bytes of a UTF-8 byte order mark,
    // which must not count as content before the root.
    for (const std::string& text : {body, "\xEF\xBB\xBF" + body}) {
        XmlFile file(dir.Write("f.xml", text));
        ASSERT_TRUE(file.Loaded());
        const XmlNode* root = file.Root("root");
        ASSERT_NE(root, nullptr);
        int32_t a = 0;
        EXPECT_TRUE(LoadNum(a, "a", root));
        EXPECT_EQ(a, 1);
        EXPECT_EQ(NodeText(root->first_node("child")), "text");
    }
}

TEST(XmlFileTest, UnreadableFilesCountAsNotLoaded) {
    TempDir dir;
    struct Case {
        std::string path;
        std::string message;
    };
    const std::string missing = dir.Path("missing.xml");
    const std::string folder = dir.Path("folder");
    // A folder exists at its path but has no text to read, so it must give the same message as a
    // missing file.
    std::filesystem::create_directories(folder);
    const Case cases[] = {
        {missing, "Couldn't open " + missing + "\n"},
        {folder, "Couldn't open " + folder + "\n"},
    };
    for (const Case& c : cases) {
        // Capturing has to start before the XmlFile is built, since its constructor already loads
        // and reports.
        CaptureStderr err;
        XmlFile file(c.path);
        EXPECT_FALSE(file.Loaded());
        EXPECT_EQ(file.Root("root"), nullptr);
        EXPECT_EQ(err.Text(), c.message);
    }
}

TEST(XmlFileTest, MalformedDocumentWritesOneLineAndIsNotLoaded) {
    TempDir dir;
    // A wrong closing tag, a tag cut short, an unquoted value, a bad character reference and a
    // misspelt closing root.
    for (const char* text :
         {"<root><a></root>", "<root", "<root a=1/>", "<r>&#xZZ;</r>", "<root><a/></raot>"}) {
        SCOPED_TRACE(text);
        const std::string path = dir.Write("bad.xml", text);
        CaptureStderr err;
        XmlFile file(path);
        EXPECT_FALSE(file.Loaded());
        EXPECT_EQ(file.Root("root"), nullptr);
        const std::string out = err.Text();
        // Finding the prefix at position 0 means the message starts with the path.
        EXPECT_EQ(out.rfind(path + ": ", 0), 0u) << out;
        EXPECT_GT(out.size(), path.size() + 2);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    }
}

// The parser recurses per element: a file of nothing but opening tags must
// be refused, not run it out of stack, while markup that only looks like
// tags (in comments, CDATA, quoted values) or closes itself does not count.
TEST(XmlFileTest, NestingIsBounded) {
    auto nested = [](int levels, const std::string& inner) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "<a>";
        text += inner;
        for (int i = 0; i < levels; ++i) text += "</a>";
        return text;
    };
    // These sit inside the 256 open elements, so counting even one of them as a level would pass
    // the limit and refuse the first case.
    std::string lookalikes = "<!--" + std::string(4000, '<') + "b-->";
    for (int i = 0; i < 2000; ++i) lookalikes += "<b/><c v=\"<d>\" w='>'/><![CDATA[<e>]]>";
    std::string unclosed;
    for (int i = 0; i < 200000; ++i) unclosed += "<a>";
    TempDir dir;
    // LoadText is given this path as its name, so both ways of loading must give the identical
    // message.
    const std::string path = dir.Path("deep.xml");
    const std::string refused = path + ": elements nested more than 256 deep\n";
    struct Case {
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {nested(256, lookalikes), true},
        {nested(257, ""), false},
        {unclosed, false},
    };
    for (const Case& c : cases) {
        dir.Write("deep.xml", c.text);
        for (bool fromFile : {true, false}) {
            CaptureStderr err;
            XmlFile file;
            EXPECT_EQ(fromFile ? file.Load(path) : file.LoadText(c.text, path), c.loads);
            EXPECT_EQ(file.Loaded(), c.loads);
            EXPECT_EQ(err.Text(), c.loads ? "" : refused);
        }
    }
}

TEST(XmlFileTest, ReloadReplacesTheDocument) {
    TempDir dir;
    XmlFile file(dir.Write("a.xml", "<first/>"));
    ASSERT_NE(file.Root("first"), nullptr);
    ASSERT_TRUE(file.Load(dir.Write("b.xml", "<second/>")));
    EXPECT_EQ(file.Root("first"), nullptr);
    EXPECT_NE(file.Root("second"), nullptr);
    {
        // Takes in the message of the expected failure, for this block only.
        CaptureStderr err;
        EXPECT_FALSE(file.Load(dir.Path("gone.xml")));
    }
    // The failed load has also dropped the document that was there before.
    EXPECT_EQ(file.Root("second"), nullptr);
}

}  // namespace

namespace {

// Text that is not UTF-8 (here Latin-1 and a cut-off sequence) is one line
// per element, and the rest of the text still reads, the bad bytes as U+FFFD.
TEST(XmlFileTest, BytesThatAreNotUtf8AreNamedOnceAndReplaced) {
    TempDir dir;
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    const std::string path = dir.Write("latin1.xml",
                                       "<root><line text=\"Caf\xE9 M\xFCller\" who=\"Tobin\">"
                                       "Stra\xC3</line><ok text=\"Stra\xC3\x9F"
                                       "e &#233;\"/></root>");
    CaptureStderr err;
    XmlFile file(path);
    ASSERT_TRUE(file.Loaded());
    const XmlNode* root = file.Root("root");
    const XmlNode* line = root->first_node("line");
    EXPECT_EQ(Read<std::string>(line, "text", ""), "Caf\uFFFD M\uFFFDller");
    EXPECT_EQ(Read<std::string>(line, "who", ""), "Tobin");
    EXPECT_EQ(NodeText(line), "Stra\uFFFD");
    // A valid two-byte sequence and a character reference are left alone by the repair.
    EXPECT_EQ(Read<std::string>(root->first_node("ok"), "text", ""), "Straße é");
    // Both places in the line element share one message, and the ok element is not named.
    EXPECT_EQ(err.Text(), path +
                              ": line holds bytes that are not UTF-8 (attribute text, text); "
                              "they show as a replacement mark\n");
}

}  // namespace
