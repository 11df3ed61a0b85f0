// Saves that a crash, a kill or a full disk must never spoil. These tests
// are started by tests/game/save_faults.sh, which kills the writer at random
// moments, fills the disk and takes away write permission, then checks what
// is left; on their own they do nothing (they are disabled).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "core/ResourcePaths.h"
#include "engine/XmlWriter.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "support/FreshServices.h"

namespace {

// Variables in every save: enough text that writing it takes a while.
constexpr int kVariables = 4000;

std::string FaultDir() {
    const char* dir = std::getenv("TOLLBROOK_FAULT_DIR");
    return dir != nullptr ? std::string(dir) + "/" : std::string();
}

bool WriteGeneration(const std::string& name, int generation) {
    SaveHeader header;
    header.level = "bridge";
    header.difficulty = 1;
    header.playTime = static_cast<uint32_t>(generation) * 60000u;
    return SavedGame::Write(SavedGame::PathOf(name), header,
                            [generation](XmlWriter& writer, XmlNode* root) {
                                writer.Add(root, "var", "generation_" + std::to_string(generation));
                                for (int i = 1; i < kVariables; ++i) {
                                    writer.Add(root, "var", "seen_" + std::to_string(i));
                                }
                            });
}

// Saves under three names in turn until killed.
TEST(SaveFaults, DISABLED_SaveUntilKilled) {
    ASSERT_FALSE(FaultDir().empty());
    gResourcePaths.saveDir = FaultDir();
    for (int generation = 0;; ++generation) {
        const std::string name = "slot_" + std::to_string(generation % 3);
        ASSERT_TRUE(WriteGeneration(name, generation));
        std::cout << "saved " << name << std::endl;
    }
}

// One save under "slot_0", which must fail in a folder that cannot take it.
TEST(SaveFaults, DISABLED_SaveOnceFails) {
    ASSERT_FALSE(FaultDir().empty());
    gResourcePaths.saveDir = FaultDir();
    EXPECT_FALSE(WriteGeneration("slot_0", 1000));
}

// Every save left in the folder is a whole one that the game plays.
class SaveFaultsCheck : public ServicesTest {};

TEST_F(SaveFaultsCheck, DISABLED_EverySaveLoads) {
    ASSERT_FALSE(FaultDir().empty());
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FaultDir())) {
        if (entry.path().extension() != ".tbk") continue;
        SCOPED_TRACE(entry.path().string());
        ++checked;
        SavedGame saved;
        ASSERT_TRUE(saved.Load(entry.path().string()));
        int variables = 0;
        for (const XmlNode* var = saved.Root()->first_node("var"); var != nullptr;
             var = var->next_sibling("var")) {
            ++variables;
        }
        EXPECT_EQ(variables, kVariables);
        auto game = std::make_unique<Game>(entry.path().string(), Game::Outlets{});
        EXPECT_TRUE(game->Ready());
        EXPECT_EQ(game->Level(), "bridge");
        EXPECT_EQ(game->Variable("seen_1"), true);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
