#include <gtest/gtest.h>

#include <algorithm>

#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"
#include "support/TestFiles.h"

namespace {

TEST(XmlFileTest, ByteOrderMarkReadsLikeNone) {
    TempDir dir;
    const std::string body = R"(<root a="1"><child>text</child></root>)";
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
    std::filesystem::create_directories(folder);
    const Case cases[] = {
        {missing, "Couldn't open " + missing + "\n"},
        {folder, "Couldn't open " + folder + "\n"},
    };
    for (const Case& c : cases) {
        CaptureStderr err;
        XmlFile file(c.path);
        EXPECT_FALSE(file.Loaded());
        EXPECT_EQ(file.Root("root"), nullptr);
        EXPECT_EQ(err.Text(), c.message);
    }
}

TEST(XmlFileTest, MalformedDocumentWritesOneLineAndIsNotLoaded) {
    TempDir dir;
    for (const char* text : {"<root><a></root>", "<root", "<root a=1/>", "<r>&#xZZ;</r>"}) {
        SCOPED_TRACE(text);
        const std::string path = dir.Write("bad.xml", text);
        CaptureStderr err;
        XmlFile file(path);
        EXPECT_FALSE(file.Loaded());
        EXPECT_EQ(file.Root("root"), nullptr);
        const std::string out = err.Text();
        EXPECT_EQ(out.rfind(path + ": ", 0), 0u) << out;
        EXPECT_GT(out.size(), path.size() + 2);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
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
        CaptureStderr err;
        EXPECT_FALSE(file.Load(dir.Path("gone.xml")));
    }
    EXPECT_EQ(file.Root("second"), nullptr);
}

}  // namespace
