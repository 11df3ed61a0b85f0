#include "game/ContentReload.h"

#include "engine/Diagnostics.h"
#include "engine/ImageCache.h"
#include "engine/XmlWriter.h"
#include "game/Game.h"
#include "game/PackCheck.h"
#include "story/VariableVisibility.h"

namespace {

// Takes what the loaders reported since the last call; true when it holds
// an error (warnings alone leave the new content in force).
bool TakeProblems(std::vector<std::string>& lines) {
    bool errors = false;
    for (const Diagnostic& problem : gDiagnostics.Take()) {
        lines.push_back(problem.text);
        errors = errors || problem.severity == Severity::kError;
    }
    return errors;
}

}  // namespace

ContentReload::Result ContentReload::Run(Game& game) {
    const ContentIndex& content = game.content_;
    Result result;
    std::vector<std::string>& lines = result.problems;
    gDiagnostics.Take();
    gDiagnostics.Keep(true);

    // Pictures first: the level's people take their sizes from their sheets.
    // A picture that does not load shows as the default one, as it would on
    // entering the level.
    const auto found = game.levels_.find(game.currentLevel_);
    const bool hasLevel = found != game.levels_.end();
    bool picturesBroken = false;
    if (hasLevel) {
        // A list that does not read would empty the slot: every picture of
        // the level would turn into the default one.
        XmlFile list(found->second.images);
        picturesBroken = !list.Loaded() || list.Root("res") == nullptr;
        if (!picturesBroken) {
            gImageCache.LoadImageList(false, ImageCache::kScreenSlot, found->second.images);
        }
    }
    TakeProblems(lines);

    bool storyBroken = false;
    {
        EventManager trial;
        trial.Load(content.eventList, content.dialogLayout, content.people,
                   content.conversationLayout, content.sentences);
        storyBroken = TakeProblems(lines);
    }
    bool levelBroken = !hasLevel;
    if (hasLevel) {
        ::Level trial;
        {
            Diagnostics::Quiet quiet;
            trial.LoadMoveSets(content.moves);
            trial.LoadMovementSets(content.movementList);
        }
        const bool loaded = trial.Load(found->second.layout, game.mode_,
                                       VariableVisibility(game.story_.Variables()));
        levelBroken = TakeProblems(lines) || !loaded;
    }
    gDiagnostics.Keep(false);
    // The checker's own checks (a misspelt event type, an unknown element)
    // find what the loaders pass over in silence; they decide nothing here.
    for (std::string& line :
         PackCheckProblems(game.contentPath_, game.watch_.ChangedFiles(), lines)) {
        lines.push_back(std::move(line));
    }

    // The parts that read cleanly replace the old ones; their problems have
    // been told, so they are read quietly.
    Diagnostics::Quiet quiet;
    EventManager& story = game.story_;
    if (!storyBroken) {
        XmlWriter writer;
        XmlNode* root = writer.Add(nullptr, "save");
        story.Save(writer, root);
        const std::string kept = writer.Print();
        story.Reset();
        story.GetPeople().Clear();
        story.Variables().Clear();
        story.Load(content.eventList, content.dialogLayout, content.people,
                   content.conversationLayout, content.sentences);
        XmlFile saved;
        saved.LoadText(kept, "the game before the reload");
        story.LoadSave(saved.Root("save"));
    }
    if (!levelBroken) {
        const Sprite* player = game.level_.Player();
        const int16_t x = player != nullptr ? static_cast<int16_t>(player->x) : -1;
        const int16_t y = player != nullptr ? static_cast<int16_t>(player->y) : -1;
        game.level_.Load(found->second.layout, game.mode_, VariableVisibility(story.Variables()), x,
                         y);
    }
    if (picturesBroken) {
        result.kept.push_back("The pictures stay as they were until " + found->second.images +
                              " reads cleanly.");
    }
    if (storyBroken)
        result.kept.push_back("The story goes on as it was until its files read cleanly.");
    if (levelBroken && hasLevel) {
        result.kept.push_back("The level goes on as it was until " + found->second.layout +
                              " reads cleanly.");
    }
    return result;
}
