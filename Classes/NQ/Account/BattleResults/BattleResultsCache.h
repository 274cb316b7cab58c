#pragma once

#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Files/FilePath.h"

#include <optional>
#include <set>
#include <vector>

class AccountGameLogic;
struct CommandResponse;
struct StreamResponse;

namespace BattleResultsStructs
{
struct ShortResultData;
}

namespace OC
{
class Val;
}

/// Keeps the results of the player's recent battles on the device, a folder for each account and region. A full result
/// is fetched once; a short one is the body of a system message.
class BattleResultsCache final : public Pelma::BaseObject
{
public:
    struct ShortBattleResult
    {
        std::uint64_t arenaUniqueId = 0;
        std::uint64_t arenaEndTime = 0; ///< seconds since 1970
    };

    /// What is left at the start of a session.
    static constexpr std::size_t KEPT_RESULTS = 10;

    void OnAccountBecomePlayer();
    void OnAccountBecomeNonPlayer() { isPlayer = false; }
    void SetAccountGameLogic(AccountGameLogic* logic) { accountLogic = logic; }

    /// The delegate, which may be null, is answered at once or when the result has been fetched.
    void Get(std::uint64_t arenaUniqueId, BattleResultsCacheCallbackDelegate* delegate);
    /// For a delegate that goes before it has been answered.
    void RemoveCalbackDelegate(BattleResultsCacheCallbackDelegate* delegate);

    void StoreFullResult(const OC::Val& record);
    Pelma::RefPtr<BattleResultsStructs::ShortResultData> StoreShortResult(std::uint64_t arenaEndTime,
                                                                          const OC::Val& record);
    /// Null when its file is missing or damaged.
    Pelma::RefPtr<BattleResultsStructs::ShortResultData> GetShortResult(std::uint64_t arenaUniqueId) const;

    /// The battles whose short results are kept, the oldest first.
    const std::vector<ShortBattleResult>& GetAvailableResults() const { return results; }

    void MarkResultAsShared(std::uint64_t arenaUniqueId);
    bool IsResultShared(std::uint64_t arenaUniqueId) const { return sharedArenaIds.contains(arenaUniqueId); }
    void MarkAcceptedSpecialOffer(std::uint64_t arenaUniqueId);
    bool IsSpecialOfferAccepted(std::uint64_t arenaUniqueId) const { return offerArenaIds.contains(arenaUniqueId); }

    /// Deletes the results of every account.
    static void CleanCache();

    /// The folder of the account that is logged on.
    static Pelma::FilePath GetFolderName();

    static Pelma::RefPtr<BattleResultsStructs::FullResultData> BuildResultData(const OC::Val& record,
                                                                               bool specialOfferAccepted);
    static Pelma::RefPtr<BattleResultsStructs::ShortResultData> BuildShortResultData(const OC::Val& record,
                                                                                     bool specialOfferAccepted);

private:
    struct Fetch
    {
        std::uint64_t arenaUniqueId = 0;
        BattleResultsCacheCallbackDelegate* delegate = nullptr;
        int failedStreams = 0;
    };

    void SendRequest();
    void OnGetResponse(const CommandResponse* response);
    void OnStreamComplete(const StreamResponse* stream);
    void EndFetch(AccountResults::Enum status, BattleResultsStructs::FullResultData* record = nullptr);
    /// Null when it is no full record.
    Pelma::RefPtr<BattleResultsStructs::FullResultData> ReadFullRecord(const OC::Val& record) const;

    Pelma::FilePath GetFullResultFileName(std::uint64_t arenaUniqueId) const;
    Pelma::FilePath GetShortResultFileName(std::uint64_t arenaUniqueId) const;
    void SaveFullResult(std::uint64_t arenaUniqueId, const OC::Val& record) const;
    void SaveShortResult(std::uint64_t arenaUniqueId, const OC::Val& record) const;
    bool LoadFullResult(std::uint64_t arenaUniqueId, OC::Val& record) const;
    bool LoadShortResult(std::uint64_t arenaUniqueId, OC::Val& record) const;
    void DeleteResultFiles(std::uint64_t arenaUniqueId) const;

    void OpenFolder();
    void MakeFolder() const;
    void LoadAvailableResults();
    void SaveAvailableResults();
    void ClearResultsHistory();

    AccountGameLogic* accountLogic = nullptr;
    bool isPlayer = false;
    std::optional<Fetch> fetch;

    /// Empty until it is first needed. It is kept because the account's name goes with the connection.
    Pelma::FilePath folder;
    std::vector<ShortBattleResult> results;
    std::set<std::uint64_t> sharedArenaIds;
    std::set<std::uint64_t> offerArenaIds;
};
