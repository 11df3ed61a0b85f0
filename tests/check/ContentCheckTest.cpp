/*
 * Writes a small pack of content files to a temporary folder, changes one text in one of them,
 * runs the content check over the result and looks for the expected problem in the list it gives.
 * The unchanged pack must give an empty list, which is what lets the other tests put a reported
 * line down to their own change. Expected positions are not written as numbers but looked up by a
 * marker text in the files as last written, so a check has to run before a position is asked for.
 * Errors must fail the run, warnings must not.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "check/ContentCheck.h"
#include "core/ResourcePaths.h"
#include "support/FreshServices.h"
#include "support/TestFiles.h"

namespace {

// A small pack of two levels, one person with a two-event story and one
// item, in which nothing is wrong. It borrows the game's screens, moves and
// common pictures; "DIR/" stands for the folder it is written to.
const std::map<std::string, std::string> kPack = {
    {"index.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<config>
	<level list="DIR/levels.xml" start="yard"/>
	<hud layout="res/layout/hud.xml"/>
	<fight moves="res/fight/moves.xml"/>
	<movement list="DIR/movement.xml"/>
	<map layout="DIR/map.xml"/>
	<event sentence="" conversation="" people="DIR/people.xml" layout="res/layout/dialog.xml" list="DIR/events.xml"/>
	<objective layout="res/layout/journal.xml"/>
	<inventory layout="res/layout/inventory.xml"/>
	<item list="DIR/items.xml"/>
	<save auto_1="a1" auto_2="a2" quick="q"/>
</config>
)"},
    {"levels.xml", R"(<world>
	<loc name="yard" layout="DIR/yard_l.xml" res="DIR/yard_r.xml"/>
	<loc name="lane" layout="DIR/lane_l.xml" res="DIR/yard_r.xml"/>
</world>
)"},
    {"yard_r.xml", R"(<res>
	<image name="wall" path="DIR/wall.bmp"/>
</res>
)"},
    {"yard_l.xml", R"(<level w="1280" h="720">
	<walk_area x="0" y="400" w="1280" h="300"/>
	<layers obj="0">
		<layer x="0" y="0" w="64" h="64" img="wall"/>
	</layers>
	<sprites>
		<player name="Traveller" x="100" y="400" w="128" h="160" img="player" moveset="0" dir="right">
			<box_v x="44" y="132" w="40" h="24"/>
		</player>
		<person name="Nell" x="600" y="400" w="128" h="160" img="wall" moveset="1" movement="0">
			<box_v x="44" y="132" w="40" h="24"/>
			<box_d x="0" y="0" w="4" h="4" damage="1" sound="punch"/>
			<visible>
				<cond var="met_nell" rel="and" prefix="!"/>
			</visible>
		</person>
	</sprites>
	<nowalk_areas/>
	<trig_area/>
	<exits>
		<exit x="1264" y="400" w="16" h="300" level="lane" dir="right">
			<entry x="20" y="450"/>
		</exit>
	</exits>
	<music peace="town" fight="fight"/>
</level>
)"},
    {"lane_l.xml", R"(<level w="1280" h="720">
	<walk_area x="0" y="400" w="1280" h="300"/>
	<layers obj="0">
		<layer x="0" y="0" w="1280" h="720" img="wall"/>
	</layers>
	<sprites>
		<player name="Traveller" x="100" y="400" w="128" h="160" img="player" moveset="0"/>
	</sprites>
	<nowalk_areas/>
	<trig_area/>
	<exits>
		<exit x="0" y="400" w="16" h="300" level="yard" dir="left">
			<entry x="1100" y="450"/>
		</exit>
	</exits>
	<music peace="town" fight="fight"/>
</level>
)"},
    {"movement.xml", R"(<movement>
	<set id="0" repeat="true">
		<walk dir="left" steps="4"/>
	</set>
</movement>
)"},
    {"map.xml", R"(<map>
	<bg img="player_f"/>
	<load x="0" y="0" font="0" r="0" g="0" b="0" text="Off we go"/>
</map>
)"},
    {"people.xml", R"(<characters op_min="0" op_max="100">
	<group>DIR/folk.xml</group>
</characters>
)"},
    {"folk.xml", R"(<people>
	<person name="Nell" img="player_f" img_f="player_f" img_e="player_f" opinion="50" type="neutral">
		<stats>
			<health cur="10" val="10"/>
			<attack cur="1" val="1"/>
			<defense cur="1" val="1"/>
			<speed cur="1" val="1"/>
		</stats>
		<hints>
			<hint text="Early riser"/>
		</hints>
		<likes body="0" opinion="0" tone="0"/>
		<hates body="1" opinion="1" tone="1"/>
	</person>
</people>
)"},
    {"events.xml", R"(<event_list>
	<file name="nell" path="DIR/nell.xml"/>
</event_list>
)"},
    {"nell.xml", R"(<events>
	<event id="0" title="Nell" dialog="Morning." type="reply">
		<reply text="Morning!"/>
		<reply text="Hm."/>
		<trigger type="obj" subject="" val="Nell"/>
		<next id="1"/>
		<next id="1"/>
	</event>
	<event id="1" title="Nell" dialog="Take this." type="">
		<trigger type="item" subject="storage" val="Cap"/>
		<effect type="item" subject="" val="cap"/>
		<effect type="" subject="" val="met_nell"/>
	</event>
</events>
)"},
    {"items.xml", R"(<items>
	<item id="cap" name="Cap" type="head" img="player_f" desc="A cap.">
		<bonus type="defense" val="+1"/>
	</item>
</items>
)"},
    // A translation, in the pack's own po/ folder beside its index.
    {"index/po/xx.po", R"(msgid ""
msgstr ""
"Language: xx\n"
"Content-Type: text/plain; charset=UTF-8\n"

#: DIR/nell.xml:2
msgid "Morning."
msgstr "Moin."

#: DIR/nell.xml:3
msgid "Morning!"
msgstr "Moin!"

msgid "Saved as {name}"
msgstr "{name}: gesichert"

#: DIR/items.xml:2
msgid "A cap."
msgstr "Eine Mütze."
)"},
};

// Edits its own copy of the text and returns it. The text to replace must not be empty: an empty
// text is found at every position, and with an empty replacement the search would never move on.
// Check without arguments keeps to this, because no file of the pack has an empty name and so no
// change is tried.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the text just put in. Some cases depend on it: one replaces
    // "</res>" by a new entry followed by "</res>", and searching again from the same place would
    // find that closing tag without end.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The line (from 1) of the first line of `text` holding `marker`.
int LineOf(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    // Lines count from 1, so 0 is free to mean that the marker is not there.
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Keeps the folder the pack is written to and the verdict of the last check. A test calls Check
// with one change, gets the reported lines back as text, and then has At build the beginning of
// the line it expects.
class ContentCheckTest : public ServicesTest {
protected:
    // As the tool does: pictures are read for their size only.
    void SetUp() override { graphics.SetSizesOnly(true); }
    // Writes the pack with `file`'s text `from` made `to` and checks it.
    std::vector<std::string> Check(const std::string& file = "", const std::string& from = "",
                                   const std::string& to = "") {
        // The pack's table holds text only, so the picture that yard_r.xml lists has to be made
        // here. Its 64 by 64 is also the size of the layer that shows it in yard_l.xml.
        dir_.WriteImage("wall.bmp", 64, 64);
        // The whole pack is written again on each call and under the same names, so the change
        // made by one call is undone before the next one is checked.
        for (const auto& [name, text] : kPack) {
            // The real paths go in first and the change second, so a case that touches a path has
            // to spell it with Dir(), not with "DIR/". The folder's path replaces the slash too
            // and must therefore end in one.
            std::string written = Replaced(text, "DIR/", dir_.Path(""));
            // A text that is not in the file leaves the file as it was, without a word here. The
            // case then fails further on, for want of the line it expects.
            if (name == file) written = Replaced(written, from, to);
            dir_.Write(name, written);
        }
        // A new checker for each call, so that the problems read below are those of this run.
        ContentCheck check(gResourcePaths);
        // Kept in the member, as the return value is taken up by the reported lines.
        passed_ = check.Run(dir_.Path("index.xml"));
        std::vector<std::string> lines;
        for (const ContentProblem& problem : check.Problems().All()) {
            lines.push_back(ContentProblems::Line(problem));
        }
        return lines;
    }
    // "file:line: " for the line of `file` as written that holds `marker`.
    std::string At(const std::string& file, const std::string& marker) const {
        // Reads the file back from the folder, so Check has to come first: a marker such as
        // "replly" is there only once the change is written. The number then also allows for lines
        // that the change added or took out.
        const std::string path = dir_.Path(file);
        return path + ":" + std::to_string(LineOf(TempDir::Read(path), marker)) + ": ";
    }
    // The folder stays the same for the whole test, so a table of cases can build its paths before
    // the first Check.
    std::string Dir() const { return dir_.Path(""); }

    TempDir dir_;
    // The next Check overwrites this, so a test has to look at it before it checks again.
    bool passed_ = false;
};

// The list stays empty only while the files of the pack agree with each other. The exits of yard
// and lane name each other's level, the trigger in nell.xml waits for the item's name "Cap" while
// the effect gives its id "cap", and met_nell, tested in yard_l.xml, is set in nell.xml. Whoever
// edits the pack has to keep such pairs in step.
TEST_F(ContentCheckTest, AWholePackHasNothingToReport) {
    EXPECT_EQ(Check(), std::vector<std::string>{});
    EXPECT_TRUE(passed_);
}

// Each row makes one change and names the line that must be reported for it. That line can be in
// another file than the change: when nell.xml sets met_ned instead of met_nell, the report points
// at yard_l.xml, where met_nell is still tested.
TEST_F(ContentCheckTest, EachBrokenThingIsReportedWhereItIs) {
    // The rows fill these fields by position, so a field that is moved or added here has to be
    // moved or added in each row.
    struct Case {
        const char* what;
        // All occurrences are replaced, so the text must be long enough to hit only what is meant.
        // In yard_l.xml img="wall"/> with its closing slash changes the layer and spares the
        // person, whose picture is followed by moveset. The short "people>" is meant to hit twice,
        // in the opening and in the closing tag.
        std::string file, from, to;
        // Where the expected line points: the file and a text on that line.
        std::string atFile, marker;
        // Compared in full, so the numbers in it depend on the pack: "1 of 4 strings" counts the
        // four entries of xx.po after its header, "2 events" those of nell.xml, and "1 loaded" the
        // single set of movement.xml.
        std::string expected;  // after "file:line: "
        // False in the rows whose text says "warning:", true in the others.
        bool fails;
    };
    const std::string d = Dir();
    const Case cases[] = {
        {"missing file", "index.xml", d + "map.xml", d + "nowhere.xml", "index.xml", "<map ",
         "map: Couldn't open " + d + "nowhere.xml", true},
        {"bad next", "nell.xml", "<next id=\"1\"/>\n\t</event>", "<next id=\"5\"/>\n\t</event>",
         "nell.xml", "id=\"0\"",
         "event: next 5 is past the end of sequence \"nell\", which has 2 events", true},
        {"unknown image", "yard_l.xml", "img=\"wall\"/>", "img=\"nothing\"/>", "yard_l.xml",
         "nothing",
         "layer: image \"nothing\" is in neither " + d + "yard_r.xml nor res/levels/common.xml",
         true},
        {"exit to nowhere", "yard_l.xml", "level=\"lane\"", "level=\"moon\"", "yard_l.xml", "moon",
         "exit: exit to \"moon\", which is not in " + d + "levels.xml", true},
        {"item that does not exist", "nell.xml", "val=\"cap\"", "val=\"crown\"", "nell.xml",
         "id=\"1\" title", "event: gives item \"crown\", which is not in " + d + "items.xml", true},
        {"item trigger for an item of no such name", "nell.xml", "val=\"Cap\"", "val=\"Crown\"",
         "nell.xml", "id=\"1\" title",
         "event: waits for an item called \"Crown\" and no item of " + d + "items.xml is", true},
        {"start level not in the catalogue", "index.xml", "start=\"yard\"", "start=\"attic\"",
         "index.xml", "attic",
         "level: the start level \"attic\" is not in " + d + "levels.xml: no new game can begin",
         true},
        {"replies without their next", "nell.xml", "<next id=\"1\"/>\n\t\t<next id=\"1\"/>",
         "<next id=\"1\"/>", "nell.xml", "id=\"0\"",
         "event: 2 replies but 1 \"next\": a reply without one ends the sequence", true},
        {"event out of place", "nell.xml", "id=\"1\" title", "id=\"2\" title", "nell.xml",
         "id=\"2\"",
         "event: id \"2\" but it is event 1 of sequence \"nell\": events are known by their place",
         true},
        {"attribute left out", "nell.xml", " dialog=\"Take this.\"", "", "nell.xml",
         "id=\"1\" title", "event: attribute dialog not found in event", true},
        {"movement path that does not exist", "yard_l.xml", "movement=\"0\"", "movement=\"7\"",
         "yard_l.xml", "Nell", "person: sprite Nell: movement 7 out of range (1 loaded)", true},
        {"level without a player", "lane_l.xml", "<player name=\"Traveller\"",
         "<person name=\"Traveller\"", "lane_l.xml", "Traveller",
         "person: no player element, Traveller is the player", true},
        {"font not in the font list", "map.xml", "font=\"0\"", "font=\"99\"", "map.xml",
         "font=", "load: font 99 is not in res/fonts/fonts.xml: its text is not drawn", true},
        {"sound not in the effects list", "yard_l.xml", "sound=\"punch\"", "sound=\"thud\"",
         "yard_l.xml", "thud", "box_d: sound \"thud\" is not in res/sounds/effects.xml", true},
        {"image list entry without its file", "yard_r.xml", " path=\"" + d + "wall.bmp\"", "",
         "yard_r.xml", "wall", "image: no \"path\": the entry is left out", true},
        {"image listed twice", "yard_r.xml", "</res>",
         "\t<image path=\"" + d + "wall.bmp\" name=\"wall\"/>\n</res>", "yard_r.xml",
         "wall.bmp\" name",
         "image: warning: name \"wall\" again: this entry replaces the one on line 2", false},
        {"exit without entry", "yard_l.xml", "\t\t\t<entry x=\"20\" y=\"450\"/>\n", "",
         "yard_l.xml", "level=\"lane\"",
         "exit: warning: exit to \"lane\" has no entry: the player arrives where that level "
         "starts",
         false},
        // Found once the element was read, in an element's children or in
        // another file: said where the author has to look, not where the
        // loader happened to be reading last.
        {"player starting off the walk area", "yard_l.xml", "y=\"400\" w=\"1280\" h=\"300\"",
         "y=\"0\" w=\"1280\" h=\"100\"", "yard_l.xml", "<player ",
         "player: the player starts where it cannot walk", true},
        {"level without music", "yard_l.xml", "\t<music peace=\"town\" fight=\"fight\"/>\n", "",
         "yard_l.xml", "<level ", "level: music: node not found", true},
        {"level without anyone in it", "lane_l.xml",
         "\t\t<player name=\"Traveller\" x=\"100\" y=\"400\" w=\"128\" h=\"160\" img=\"player\" "
         "moveset=\"0\"/>\n",
         "", "lane_l.xml", "<sprites>", "sprites: no player element", true},
        {"stat left out of a person", "folk.xml", "\t\t\t<defense cur=\"1\" val=\"1\"/>\n", "",
         "folk.xml", "<stats>", "stats: stats has no defense element", true},
        {"person without hints", "folk.xml",
         "\t\t<hints>\n\t\t\t<hint text=\"Early riser\"/>\n\t\t</hints>\n", "", "folk.xml",
         "<person ", "person: person \"Nell\" has no hints element", true},
        {"people file of another kind", "folk.xml", "people>", "folk>", "folk.xml", "<folk>",
         "folk: the root element is \"folk\", expected \"people\"", true},
        {"person in no people file", "nell.xml", "val=\"Nell\"", "val=\"Nobody\"", "nell.xml",
         "id=\"0\"",
         "event: warning: person \"Nobody\" is in no people file of " + d + "people.xml", false},
        {"variable tested but never set", "nell.xml", "val=\"met_nell\"", "val=\"met_ned\"",
         "yard_l.xml", "met_nell", "cond: warning: variable \"met_nell\" is tested but never set",
         false},
        // Typos the game would read as something else.
        {"event type misspelt", "nell.xml", "type=\"reply\"", "type=\"replly\"", "nell.xml",
         "replly", "event: type \"replly\" is no event type (did you mean \"reply\"?)", true},
        {"effect type misspelt", "nell.xml", "<effect type=\"\" subject=\"\" val=\"met_nell\"/>",
         "<effect type=\"aims\" subject=\"Chores\" val=\"Help Nell\"/>", "nell.xml", "aims",
         "effect: type \"aims\" is no effect type (did you mean \"aim\"?)", true},
        {"exit direction misspelt", "yard_l.xml", "level=\"lane\" dir=\"right\"",
         "level=\"lane\" dir=\"rihgt\"", "yard_l.xml", "rihgt",
         "exit: dir \"rihgt\" is no direction (did you mean \"right\"?)", true},
        {"person type misspelt", "folk.xml", "type=\"neutral\"", "type=\"nuetral\"", "folk.xml",
         "nuetral", "person: type \"nuetral\" is no person type (did you mean \"neutral\"?)", true},
        {"unknown element", "yard_l.xml", "\t<sprites>", "\t<layr/>\n\t<sprites>", "yard_l.xml",
         "<layr",
         "layr: warning: unknown element \"layr\" (did you mean \"layer\"?): the game "
         "reads nothing of it",
         false},
        {"unknown attribute", "yard_l.xml", "img=\"wall\"/>", "img=\"wall\" opacity=\"1\"/>",
         "yard_l.xml", "opacity",
         "layer: warning: unknown attribute \"opacity\": the game reads nothing of it", false},
        {"closing tag of another element", "nell.xml", "</events>", "</evnets>", "nell.xml",
         "</evnets>", "xml: invalid closing tag name", true},
        {"people drawn past the last layer", "yard_l.xml", "<layers obj=\"0\">",
         "<layers obj=\"1\">", "yard_l.xml", "<layers",
         "layers: obj 1 but the level has 1 layer: no one is drawn, the player included", true},
        {"level smaller than the screen", "yard_l.xml", "<level w=\"1280\"", "<level w=\"1000\"",
         "yard_l.xml", "<level",
         "level: warning: the level is 1000 by 720, smaller than the 1280 by 720 screen, and no "
         "layer fills the rest",
         false},
        {"silent events that lead to each other", "nell.xml",
         "type=\"\">\n\t\t<trigger type=\"item\" subject=\"storage\" val=\"Cap\"/>",
         "type=\"silent\">\n\t\t<next id=\"1\"/>", "nell.xml", "type=\"silent\"",
         "event: event 1 of sequence \"nell\" leads back to itself with no trigger and "
         "nothing for the player to answer: the story would stop there",
         true},
        {"text that is not UTF-8", "nell.xml", "dialog=\"Morning.\"", "dialog=\"Caf\xE9 Morning.\"",
         "nell.xml", "Caf\xE9",
         "event: warning: event holds bytes that are not UTF-8 (attribute dialog); they "
         "show as a replacement mark",
         false},
        {"a character no font draws", "nell.xml", "<reply text=\"Hm.\"/>",
         "<reply text=\"Hm \U0001F642 \U0001F642.\"/>", "nell.xml", "Hm ",
         "reply: warning: no font of the pack draws \"\U0001F642\" (U+1F642) in attribute "
         "text: the game leaves it out",
         false},
        {"a translation that is not UTF-8", "index/po/xx.po", "\"Moin.\"", "\"Mo\xEFn.\"",
         "index/po/xx.po", "Mo\xEFn",
         "po: warning: holds bytes that are not UTF-8; they show as a replacement mark", false},
        {"a translation no font draws", "index/po/xx.po", "\"Moin!\"", "\"Moin \U0001F642!\"",
         "index/po/xx.po", "Moin \U0001F642",
         "msgstr: warning: no font of the pack draws \"\U0001F642\" (U+1F642) in the "
         "translation of \"Morning!\": the game leaves it out",
         false},
        {"a translation's placeholders differ", "index/po/xx.po", "{name}: gesichert",
         "{nom}: gesichert %s", "index/po/xx.po", "{nom}",
         "msgstr: warning: the translation of \"Saved as {name}\" has the placeholders %s {nom} "
         "where the English has {name}: the words they stand for go astray",
         false},
        {"untranslated strings", "index/po/xx.po", "msgstr \"Moin.\"", "msgstr \"\"",
         "index/po/xx.po", "msgid \"\"",
         "po: warning: 1 of 4 strings are not translated into xx: they show in English", false},
        {"a fuzzy translation is none", "index/po/xx.po", "#: " + d + "nell.xml:3",
         "#, fuzzy\n#: " + d + "nell.xml:3", "index/po/xx.po", "msgid \"\"",
         "po: warning: 1 of 4 strings are not translated into xx: they show in English", false},
        {"sequence without a name", "events.xml", "name=\"nell\"", "name=\"\"", "events.xml",
         "<file",
         "file: warning: file entry 1 (" + d +
             "nell.xml) has no name: it runs as "
             "\"(unnamed 1)\"",
         false},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop, so one run shows all the rows that fail, and this
        // names the row in each message.
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = Check(c.file, c.from, c.to);
        const std::string expected = At(c.atFile, c.marker) + c.expected;
        // The line has to be in the list word for word, but need not be alone there: a change may
        // give rise to other reports as well.
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
            << "expected " << expected << "\ngot:\n"
            << ::testing::PrintToString(lines);
        // The verdict is on the whole pack, so a row that expects a warning also demands that its
        // change does not fail the check in some other place.
        EXPECT_EQ(passed_, !c.fails);
    }
}

// Puts an overlong translation in place of a dialog line, a reply and an item's description in
// turn. Each has to be reported at its own msgstr line in xx.po, and the pack still has to pass.
TEST_F(ContentCheckTest, ATranslationTooLongForItsBoxIsNamed) {
    std::string longer;
    // 80 times 10 characters makes 800, where "Moin." has 5.
    for (int i = 0; i < 80; ++i) longer += "Moin moin ";
    struct Case {
        const char* what;
        // The expected text breaks off after "takes" or "is", so what the report says from there
        // on is left open.
        std::string from, to, marker, begins;
    };
    // The long text ends in a blank, so the changed reply ends in "moin !" and the changed
    // description in "moin .", which appear on no other line of the file. The dialog line is found
    // by its beginning, since the other translations are unchanged in that run.
    const Case cases[] = {
        {"a dialog line", "\"Moin.\"", "\"" + longer + "\"", "msgstr \"Moin moin",
         "msgstr: warning: the translation of \"Morning.\" takes "},
        {"a reply", "\"Moin!\"", "\"" + longer + "!\"", "moin !",
         "msgstr: warning: the translation of \"Morning!\" is "},
        {"an item's description", "\"Eine Mütze.\"", "\"" + longer + ".\"", "moin .",
         "msgstr: warning: the translation of \"A cap.\" is "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = Check("index/po/xx.po", c.from, c.to);
        const std::string begins = At("index/po/xx.po", c.marker) + c.begins;
        // Searching backwards from position 0 can match only at the very start of the line, which
        // makes this a test for how the line begins.
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(begins, 0) == 0; }),
                  lines.end())
            << "expected " << begins << "...\ngot:\n"
            << ::testing::PrintToString(lines);
        EXPECT_TRUE(passed_);  // a warning: the game shows it cut
    }
}

// The parse error has to be the first line reported. It is compared only up to "xml: ", which
// leaves the wording of the parser open.
TEST_F(ContentCheckTest, AFileThatDoesNotParseIsPlacedWhereTheParserStopped) {
    // Only the opening tag loses its bracket, as "<hints>" does not occur within "</hints>". The
    // parser is then still inside that tag when it crosses the line break and meets the "<" of the
    // hint element.
    const std::vector<std::string> lines = Check("folk.xml", "<hints>", "<hints");
    // Fatal, because the next check reads the first line, which an empty list does not have.
    ASSERT_FALSE(lines.empty());
    // The tag left open shows at the next one.
    EXPECT_EQ(lines[0].rfind(At("folk.xml", "Early riser") + "xml: ", 0), 0u) << lines[0];
    EXPECT_FALSE(passed_);
}

}  // namespace
