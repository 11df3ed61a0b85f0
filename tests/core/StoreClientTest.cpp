/*
 * Checks that the store calls report no store until a FakeStore exists, reach it while it lives
 * and find none afterwards.
 */
#include <gtest/gtest.h>

#include "core/StoreClient.h"
#include "support/FakeStore.h"

namespace {

TEST(StoreClientTest, AbsentUnlessABackendIsInstalled) {
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamUserStats(), nullptr);
    SteamAPI_Shutdown();  // harmless without a store

    {
        // Constructing the fake installs it and leaving this block removes it, which the last
        // check relies on.
        FakeStore store;
        EXPECT_TRUE(SteamAPI_Init());
        EXPECT_TRUE(store.initialised);
        StoreUserStats* stats = SteamUserStats();
        ASSERT_EQ(stats, &store);
        stats->RequestCurrentStats();
        stats->SetAchievement("first_fight");
        stats->StoreStats();
        EXPECT_EQ(store.statsRequests, 1);
        EXPECT_EQ(store.achievements, std::vector<std::string>{"first_fight"});
        EXPECT_EQ(store.stores, 1);
        SteamAPI_Shutdown();
        EXPECT_FALSE(store.initialised);
    }
    EXPECT_EQ(SteamUserStats(), nullptr);
}

}  // namespace
