#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"

namespace BattleResultsStructs
{
struct FullResultData;
}

/// Waits for `BattleResultsCache::Get`.
class BattleResultsCacheCallbackDelegate
{
public:
    /// There is a record, to be retained if it is kept, with RES_CACHE (from the file) and RES_STREAM (just fetched).
    /// RES_COOLDOWN means that another fetch is running.
    virtual void OnBattleResultsReceived(AccountResults::Enum status, BattleResultsStructs::FullResultData* record) = 0;

protected:
    ~BattleResultsCacheCallbackDelegate() = default;
};
