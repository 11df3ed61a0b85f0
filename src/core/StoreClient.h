#pragma once

#include <string>

// What the game needs of the store's client: start, stop, and achievements
// through its user-statistics interface. No store library ships on our build
// machines, so the store is absent unless a backend is installed; everything
// that reports achievements then simply skips it.
class StoreUserStats {
public:
    virtual ~StoreUserStats() = default;
    virtual bool RequestCurrentStats() = 0;
    virtual bool SetAchievement(const std::string& name) = 0;
    virtual bool StoreStats() = 0;
};

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    // The user-statistics interface, or null when the store is unavailable.
    virtual StoreUserStats* UserStats() = 0;
};

// Installs a backend (not owned); null makes the store absent again.
void SetStoreBackend(StoreBackend* backend);

// Results are never relied upon by the game.
bool SteamAPI_Init();
void SteamAPI_Shutdown();
StoreUserStats* SteamUserStats();
