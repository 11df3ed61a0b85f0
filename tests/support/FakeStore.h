#pragma once

#include <string>
#include <vector>

#include "core/StoreClient.h"

// A store that is present and remembers every achievement set, installed for
// the lifetime of the object.
class FakeStore : public StoreBackend, public StoreUserStats {
public:
    FakeStore() { SetStoreBackend(this); }
    ~FakeStore() override { SetStoreBackend(nullptr); }

    bool Init() override { return initialised = true; }
    void Shutdown() override { initialised = false; }
    StoreUserStats* UserStats() override { return this; }

    bool RequestCurrentStats() override { return ++statsRequests > 0; }
    bool SetAchievement(const std::string& name) override {
        achievements.push_back(name);
        return true;
    }
    bool StoreStats() override { return ++stores > 0; }

    bool initialised = false;
    int statsRequests = 0;
    int stores = 0;
    std::vector<std::string> achievements;
};
