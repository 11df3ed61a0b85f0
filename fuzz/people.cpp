// The people index and a people file, then every person asked about and
// changed as the story and the fights do; then a whole game with them.
#include "story/People.h"

#include "story/OpinionLimits.h"
#include "support/FuzzCase.h"
#include "support/PlayThrough.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "people.xml");
    People people;
    people.LoadPeopleIndex(input.Path());
    people.LoadPeopleFile(input.Path());
    std::vector<std::string> names;
    for (const People::Entry& entry : people) names.push_back(entry.key);
    for (const std::string& name : names) {
        people.SetType(name, people.Type(name));
        people.SetState(name, kFight);
        Person& person = people[name];
        person.ChangeOpinion(15);
        person.ChangeOpinion(-200);
        for (int stat = kHealth; stat <= kSpeed; ++stat) {
            people.ChangeStat(name, stat, kCurrent, -people.Stat(name, stat, kFull));
            people.ChangeStat(name, stat, kCurrent, 7);
        }
    }
    // Then the story's people, in a whole game played through the real loop.
    std::string index = input.Path();
    if (input.Text().find("<characters") == std::string::npos) {
        index = input.Write("characters.xml",
                            "<characters><group>" + input.Path() + "</group></characters>");
    }
    PlayThrough(CopyReplacing("res/default.xml", "res/people/people.xml", index, "index.xml"));
    return 0;
}
