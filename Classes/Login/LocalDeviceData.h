#pragma once

#include "Classes/Login/LocalAccountData.h"
#include "Engine/Core/Base/Function.h"

/// How the player last logged in on this device. The secrets go to secure storage and the rest to
/// "~doc:/DeviceData.archive"; the guest account also follows the player to other devices through the cloud store.
/// Its owner holds it as a plain member, changes the fields directly and then saves. Main thread only.
class LocalDeviceData final : public Pelma::BaseObject
{
public:
    /// Of a portal token and an external login, only the first is kept.
    void Save() const;
    void Load();

    /// Keeps the login name. Does not save.
    void ResetKVXToken();

    // Both work in the background and then call back on the main thread. The callback may be empty.

    /// Takes the cloud's guest account if this device has none, or sends ours if it is the newer. Does not save.
    void SyncWithExternalStorage(const Pelma::Function<void()>& callback);
    /// Sends the guest account; without a complete one, removes the cloud's.
    void PushToExternalStorage(const Pelma::Function<void()>& callback);

    LocalAccountData::KvxLoginData kvxLoginData;
    LocalAccountData::ExternalLoginData externalLoginData;
    LocalAccountData::DemoLoginData demoLoginData;
    bool useAutoLogin = false;
    /// True when the last `Load` found that nothing was ever saved.
    bool isFirstRun = true;
    Pelma::String region;

private:
    /// A save deletes only a secret that this record loaded or stored, and only while it still holds that value.
    void StoreOrDelete(const char* item, bool isKept, const Pelma::String& secret) const;

    mutable Pelma::Map<Pelma::String, Pelma::String> claimedSecrets;
};
