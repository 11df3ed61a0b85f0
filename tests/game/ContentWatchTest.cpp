/*
 * Checks how ContentWatch notices edits to content files and how it works out which files to
 * follow. Watch takes the present state of the files as its baseline, Changed compares against it
 * without moving it, and another Watch starts afresh. FilesOf reads the event, people and image
 * lists and adds the files they name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/ContentWatch.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentWatchTest, NoticesAFileChangedMadeOrRemoved) {
    TempDir dir;
    const std::string story = dir.Write("story.xml", "<events/>");
    const std::string later = dir.Path("later.xml");
    ContentWatch watch;
    // The file later.xml does not exist yet; its absence is part of the baseline, so creating it
    // further down counts as a change.
    watch.Watch({story, later, story, ""});
    EXPECT_EQ(watch.Files().size(), 2u);  // each file once, no empty name
    EXPECT_FALSE(watch.Changed());

    // A save within the same second as the read still counts.
    fs::last_write_time(story, fs::last_write_time(story) + std::chrono::milliseconds(1));
    EXPECT_TRUE(watch.Changed());
    EXPECT_TRUE(watch.Changed());  // asking does not forget it
    watch.Watch({story, later});
    EXPECT_FALSE(watch.Changed());

    dir.Write("later.xml", "<events/>");
    EXPECT_TRUE(watch.Changed());
    watch.Watch({story, later});
    fs::remove(story);
    EXPECT_TRUE(watch.Changed());
}

// The lists a game reads name the files a writer edits.
TEST(ContentWatchTest, FollowsTheListsToTheirFiles) {
    FreshServices services;
    TempDir dir;
    const std::string events = dir.Write("events.xml", R"(<event_list>
	<file name="a" path="a.xml"/><file name="b" path="b.xml"/>
</event_list>)");
    const std::string people = dir.Write("people.xml", R"(<characters>
	<group>town.xml</group>
</characters>)");
    const std::string images = dir.Write("yard_r.xml", R"(<res>
	<image name="yard" path="yard.png"/>
</res>)");
    // The expected order is the index, the lists given in braces, then what the event, people and
    // image lists name. The image list itself is not in the result because it is not among the
    // lists in braces.
    const std::vector<std::string> files =
        ContentWatch::FilesOf("index.xml", {events, people}, events, people, images);
    const std::vector<std::string> expected{"index.xml", events,     people,    "a.xml",
                                            "b.xml",     "town.xml", "yard.png"};
    EXPECT_EQ(files, expected);
}

}  // namespace
