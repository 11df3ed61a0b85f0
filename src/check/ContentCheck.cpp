/*
 * Loads a content pack into one CheckedPack and then runs the separate checks over it. Run reads
 * the shared lists first, then the content index, and goes on to the world, the story and the
 * screens only when the index and its level catalogue load. Each loading step holds a
 * LoaderProblems for its own scope and moves the fallback place along before each loader call, so
 * a complaint without a place lands near its cause. The checks share pack_, and some also depend
 * on what the loading steps left in the global image, text and audio services.
 */
#include "check/ContentCheck.h"

#include "check/GlyphCheck.h"
#include "check/LevelCheck.h"
#include "check/LoaderProblems.h"
#include "check/MediaNameCheck.h"
#include "check/StoryCheck.h"
#include "check/TranslationCheck.h"
#include "check/VocabularyCheck.h"
#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "screens/Hud.h"
#include "screens/Inventory.h"
#include "story/Journal.h"

ContentCheck::ContentCheck(const ResourcePaths& paths) { pack_.paths = paths; }

bool ContentCheck::Run(const std::string& index) {
    pack_.index = index;
    // Every file read from here on is the pack's, and has its words checked.
    XmlFile::ForgetFilesRead();
    LoadSharedLists();
    // A false here means there is no index or no catalogue to work from, so nothing after it could
    // be looked up. Problems found up to that point stay in the list and still count in the
    // result.
    if (LoadIndex()) {
        LoadWorld();
        LoadStory();
        LoadScreens();
        // The checks come after all loading because they read its results: LevelCheck, for one,
        // reuses the Level that holds the move sets and looks through the locations of the loaded
        // map.
        LevelCheck(pack_).Run();
        StoryCheck(pack_).Run();
        MediaNameCheck(pack_).Run();
        VocabularyCheck(pack_).Run();
        GlyphCheck(pack_).Run();
        TranslationCheck(pack_).Run();
    }
    return pack_.problems.Errors() == 0;
}

XmlPlace ContentCheck::Naming(const char* element, const char* attribute, const std::string& path) {
    // When no element of the index holds exactly this path, the place is the root of the index, so
    // there is a place to report in either case.
    return pack_.lines.FindOr(pack_.index, element, attribute, path);
}

XmlPlace ContentCheck::Reading(const char* element, const char* attribute,
                               const std::string& path) {
    // For a HUD layout that loads, this is the root of the layout file; for one that does not, it
    // is the "hud" element of the index whose "layout" is that path. Naming is evaluated both
    // times, which costs little because ContentLines keeps the files it has read.
    return pack_.lines.RootOf(path).value_or(Naming(element, attribute, path));
}

void ContentCheck::LoadSharedLists() {
    const ResourcePaths& paths = pack_.paths;
    LoaderProblems capture(pack_.problems, pack_.lines, pack_.lines.Root(paths.common),
                           {paths.common});
    gImageCache.FreeAll();
    gImageCache.defaultImage.Load(gImageCache.defaultImagePath);
    gImageCache.LoadImageList(false, ImageCache::kCommonSlot, paths.common);
    // The player's look is not in any list: the game puts it in by hand.
    capture.SetFallback(XmlPlace{"player look", 0, "player_img_path"});
    const int slot = ImageCache::kCommonSlot;
    gImageCache.ReloadImage(slot, "player", gPlayerImagePaths.normal);
    gImageCache.ReloadImage(slot, "player_d", gPlayerImagePaths.digital);
    gImageCache.ReloadImage(slot, "player_y", gPlayerImagePaths.young);
    gImageCache.ReloadImage(slot, "player_f", gPlayerImagePaths.face);
    gImageCache.ReloadImage(slot, "player_yf", gPlayerImagePaths.face_y);
    capture.SetFallback(pack_.lines.Root(paths.fonts), {paths.fonts});
    gTextCache.LoadFonts(paths.fonts);
    capture.SetFallback(pack_.lines.Root(paths.soundEffects), {paths.soundEffects});
    gAudioPlayer.FreeAll();
    // LevelCheck copies this list name into a player of its own for each piece of music it looks
    // up, so it has to be set before the levels are checked.
    gAudioPlayer.musicList = paths.soundMusic;
    gAudioPlayer.LoadEffects(paths.soundEffects);
}

bool ContentCheck::LoadIndex() {
    LoaderProblems capture(pack_.problems, pack_.lines, pack_.lines.Root(pack_.index, "config"),
                           {pack_.index});
    if (!pack_.content.Load(pack_.index)) return false;
    const ContentIndex& content = pack_.content;
    capture.SetFallback(Naming("level", "list", content.levelList), {pack_.index});
    if (!LoadLevelCatalogue(content.levelList, pack_.levels)) return false;
    // A missing start level is an error but not a reason to stop: the catalogue is usable, so the
    // remaining checks still run and report in the same pass.
    if (pack_.levels.count(content.startLevel) == 0) {
        pack_.problems.Add(Naming("level", "start", content.startLevel),
                           "the start level \"" + content.startLevel + "\" is not in " +
                               content.levelList + ": no new game can begin");
    }
    return true;
}

void ContentCheck::LoadWorld() {
    const ContentIndex& content = pack_.content;
    LoaderProblems capture(pack_.problems, pack_.lines, Reading("fight", "moves", content.moves),
                           {pack_.index, content.moves});
    // Both kinds of set go into the one Level that LevelCheck later loads each level into, so they
    // must be in place before the first level is read.
    pack_.level.LoadMoveSets(content.moves);
    capture.SetFallback(Reading("movement", "list", content.movementList), {pack_.index});
    pack_.level.LoadMovementSets(content.movementList);
}

void ContentCheck::LoadStory() {
    const ContentIndex& content = pack_.content;
    LoaderProblems capture(pack_.problems, pack_.lines, Naming("event", "list", content.eventList),
                           {pack_.index, content.eventList, content.people});
    pack_.story.Load(content.eventList, content.dialogLayout, content.people,
                     content.conversationLayout, content.sentences);
    for (const auto& entry : pack_.story.GetPeople()) pack_.people.insert(entry.key);
}

void ContentCheck::LoadScreens() {
    const ContentIndex& content = pack_.content;
    LoaderProblems capture(pack_.problems, pack_.lines, Reading("hud", "layout", content.hudLayout),
                           {pack_.index});
    // The HUD, journal and inventory are loaded only for the complaints their loaders make and are
    // dropped at the end of this function. The map is kept in pack_ because its locations are
    // checked against the catalogue later.
    Hud hud;
    hud.Load(content.hudLayout);
    capture.SetFallback(Reading("map", "layout", content.mapLayout), {pack_.index});
    pack_.map.Load(content.mapLayout);
    capture.SetFallback(Reading("objective", "layout", content.journalLayout), {pack_.index});
    Journal journal;
    journal.Load(content.journalLayout);
    capture.SetFallback(Reading("inventory", "layout", content.inventoryLayout), {pack_.index});
    Inventory inventory;
    inventory.Load(content.inventoryLayout);
}
