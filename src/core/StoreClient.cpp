/*
 * Forwards store calls to the one installed backend; without one, starting fails, stopping does
 * nothing and the statistics are null.
 */
#include "core/StoreClient.h"

namespace {
StoreBackend* backend = nullptr;
}  // namespace

void SetStoreBackend(StoreBackend* b) { backend = b; }

bool SteamAPI_Init() { return backend != nullptr && backend->Init(); }

void SteamAPI_Shutdown() {
    if (backend != nullptr) backend->Shutdown();
}

StoreUserStats* SteamUserStats() { return backend != nullptr ? backend->UserStats() : nullptr; }
