#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/ImageCache.h"
#include "engine/KeyBindings.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "engine/XmlFile.h"
#include "support/FreshServices.h"
#include "support/SdlEvents.h"
#include "support/TestFiles.h"

// Controls need images with real sizes, arrow and activate bindings, and a
// mouse tracker fed before every event, the way a state drives them.
class UiTest : public ServicesTest {
protected:
    void SetUp() override {
        savedBindings_ = gKeyBindings;
        gKeyBindings.entries[KeyBindings::kUp].key = SDLK_UP;
        gKeyBindings.entries[KeyBindings::kDown].key = SDLK_DOWN;
        gKeyBindings.entries[KeyBindings::kRight].key = SDLK_RIGHT;
        gKeyBindings.entries[KeyBindings::kLeft].key = SDLK_LEFT;
        gKeyBindings.entries[KeyBindings::kActivate].key = SDLK_RETURN;
        gMousePosition = MousePosition{};
        // Every effect loads under its own name as its "path".
        gAudioPlayer.effects["click"] = audio.LoadEffect("click");
    }

    void TearDown() override {
        // Textures go back to the recorder while it is still installed.
        gTextCache.FreeAll();
        gImageCache.FreeSlot(ImageCache::kScreenSlot);
        gImageCache.mouseCursor = Texture{};
        gKeyBindings = savedBindings_;
        gMousePosition = MousePosition{};
        gAudioPlayer.FreeAll();
    }

    // Puts a w by h picture under `name` into the screen slot; returns its id.
    static uint32_t AddImage(const std::string& name, int w, int h) {
        SDL_Surface* s =
            SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
        gImageCache.SetImage(ImageCache::kScreenSlot, name, s);
        return gImageCache.GetImage(name).id;
    }
    static uint32_t ImageId(const std::string& name) { return gImageCache.GetImage(name).id; }

    // Loads DejaVu Sans under `id` so texts really render; a screen full of
    // texts needs a larger cache to keep every one of a frame.
    void LoadFont(uint16_t id, int cacheSize = 16) {
        const std::string list = fontDir_.Write(
            "fonts.xml", "<fonts cache_size=\"" + std::to_string(cacheSize) + "\"><font id=\"" +
                             std::to_string(id) +
                             "\" path=\"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\" "
                             "size=\"14\"/></fonts>");
        gTextCache.LoadFonts(list);
    }
    // The quads drawn so far of a rendered text, in any colour.
    std::vector<RecordingGraphics::Draw> TextDraws(const std::string& text) const {
        std::vector<RecordingGraphics::Draw> out;
        for (const TextEntry& e : gTextCache.entries) {
            if (e.empty || e.text != text) continue;
            for (const auto& d : graphics.DrawsOf(e.texture.id)) out.push_back(d);
        }
        return out;
    }

    // The state tracks the mouse first, then hands the event on.
    template <typename Control>
    static auto Send(Control& control, const SDL_Event& event) {
        TrackMouse(event);
        return control.HandleEvent(event);
    }
    static SDL_Event KeyDown(SDLKey key, Uint16 unicode = 0) {
        return events::Key(true, key, unicode);
    }

    // The name of the last effect played, or "".
    std::string LastEffect() const {
        return audio.effectsPlayed.empty() ? "" : audio.effectsPlayed.back();
    }

private:
    KeyBindings savedBindings_;
    TempDir fontDir_;
};

inline SDL_Event Press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return events::Button(true, x, y, button);
}
inline SDL_Event Release(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return events::Button(false, x, y, button);
}

// One inline XML fixture and its root element.
struct Fixture {
    explicit Fixture(const std::string& xml) {
        file.LoadText(xml);
        root = file.Document().first_node();
    }
    XmlFile file;
    XmlNode* root = nullptr;
};
