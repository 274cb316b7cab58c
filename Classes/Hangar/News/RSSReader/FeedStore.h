#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Data/KeyedArchive.h"

#include <string>

/// Remembers, across runs, which news items the player has read. Each guid gets an entry with a serial number; old
/// entries that own a cached picture are pruned with it. Kept in "~doc:/rss.ka".
class FeedStore final : public Pelma::BaseObject
{
public:
    /// Loads the file (a missing or unreadable one gives an empty store) and prunes it.
    FeedStore();

    /// The entry of the guid, made when missing. Null for a guid that names one of the store's own keys (the serial
    /// counter): such an item is not remembered, and the counter stays.
    Pelma::KeyedArchive* GetItem(const std::string& guid);
    bool GetIsReaded(const std::string& guid);
    /// Does not save.
    void SetIsReaded(const std::string& guid);
    void SaveStore();

    /// The serial the next new guid receives.
    Pelma::int32 GetNextSerial() const { return nextSerial; }

protected:
    /// Saves.
    ~FeedStore() override;

private:
    void CleanStore();

    Pelma::RefPtr<Pelma::KeyedArchive> archive;
    Pelma::int32 nextSerial = 0;
};
