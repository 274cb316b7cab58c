/*
 * Answers a request for a battle's full results from a file on the device, or else fetches them
 * from the server and stores what the stream brings. One fetch runs at a time: Get starts it,
 * OnGetResponse waits for its stream, OnStreamComplete stores the record or asks again, and
 * EndFetch answers the delegate. Records are written as they came, and an accepted special offer
 * is applied when they are read. The list of battles and the two sets of ids live in memory and
 * are saved together in one index. OpenFolder loads them, so it must run before they are changed.
 */
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"

#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Sync/SyncProtocol.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/SessionContext.h"
#include "Classes/Utils/Text/FileNames.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlEmitter.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Time/DateTime.h"

#include <algorithm>

using namespace Pelma;
using BattleResultsStructs::FullResultData;
using BattleResultsStructs::ShortResultData;

namespace
{
constexpr char kRootFolder[] = "~doc:/battle_results/";
constexpr char kIndexFile[] = "results_list.yaml";

// These keys are the format of index files already on the device. With another spelling, the lists
// saved there would no longer be found.
constexpr char kResultsKey[] = "arenaUniqueIDs";
constexpr char kIdKey[] = "arenaUniqueId";
constexpr char kEndTimeKey[] = "arenaEndTime";
constexpr char kSharedKey[] = "sharedArenaIDs";
constexpr char kOffersKey[] = "specialOfferArenaIDs";

/// A full record is (arena id, personal part, public part).
std::optional<std::uint64_t> ArenaIdOf(const OC::Val& record)
{
    // The number of entries is checked before record[0] is touched. An empty sequence, or a first
    // element that is no integer, gives no id.
    if (record.isSequence() && record.entries() > 0 && record[0].isInteger())
    {
        return record[0].as<std::uint64_t>();
    }
    return std::nullopt;
}

std::set<std::uint64_t> ReadIds(const YamlNode& sequence)
{
    std::set<std::uint64_t> ids;
    for (const YamlNode& id : sequence)
    {
        ids.insert(id.AsUInt64());
    }
    return ids;
}

YamlNode WriteIds(const std::set<std::uint64_t>& ids)
{
    YamlNode sequence = YamlNode::CreateArray();
    for (const std::uint64_t id : ids)
    {
        sequence.Add(id);
    }
    return sequence;
}
} // namespace

void BattleResultsCache::OnAccountBecomePlayer()
{
    isPlayer = true;
    // The delegate of a fetch still open from before is dropped unanswered. Were the fetch kept
    // and its reply never to come, later calls of Get would be refused with RES_COOLDOWN.
    fetch.reset();
    OpenFolder();
}

void BattleResultsCache::Get(std::uint64_t arenaUniqueId, BattleResultsCacheCallbackDelegate* delegate)
{
    const auto answer = [delegate](AccountResults::Enum status, FullResultData* record) {
        if (delegate)
        {
            delegate->OnBattleResultsReceived(status, record);
        }
    };

    if (!isPlayer || fetch)
    {
        answer(isPlayer ? AccountResults::RES_COOLDOWN : AccountResults::RES_NON_PLAYER, nullptr);
        return;
    }

    OC::Val stored;
    // A file that loads but holds no full record counts as missing, and the result is fetched
    // again. The local RefPtr lasts only until the delegate has been called.
    if (const RefPtr<FullResultData> record = LoadFullResult(arenaUniqueId, stored) ? ReadFullRecord(stored) : nullptr)
    {
        answer(AccountResults::RES_CACHE, record.Get());
        return;
    }
    // Set before the request goes out, since SendRequest takes the id from it and the reply
    // handlers look for it.
    fetch = Fetch{arenaUniqueId, delegate};
    SendRequest();
}

void BattleResultsCache::RemoveCalbackDelegate(BattleResultsCacheCallbackDelegate* delegate)
{
    // Only the delegate is forgotten. The fetch runs on, so its result can still be stored, and
    // Get answers RES_COOLDOWN until it ends.
    if (fetch && fetch->delegate == delegate)
    {
        fetch->delegate = nullptr;
    }
}

void BattleResultsCache::SendRequest()
{
    accountLogic->RequestBattleResults(fetch->arenaUniqueId, {this, &BattleResultsCache::OnGetResponse});
}

void BattleResultsCache::OnGetResponse(const CommandResponse* response)
{
    // RES_STREAM only announces the data, which follow in a stream under the same request id.
    // Another status ends the fetch at once.
    if (response->result != AccountResults::RES_STREAM)
    {
        // RES_CACHE would promise the delegate a record.
        EndFetch(response->result == AccountResults::RES_CACHE ? AccountResults::RES_FAILURE : response->result);
    }
    else if (accountLogic)
    {
        accountLogic->GetStreamPublisher().AddSingleRequestSubscriber(response->requestId,
                                                                      {this, &BattleResultsCache::OnStreamComplete});
    }
}

void BattleResultsCache::OnStreamComplete(const StreamResponse* stream)
{
    // Read before it is stored, so that data without an arena id never reach a file.
    if (const RefPtr<FullResultData> record = ReadFullRecord(stream->data))
    {
        StoreFullResult(stream->data);
        EndFetch(AccountResults::RES_STREAM, record.Get());
        if (accountLogic)
        {
            // ArenaIdOf has a value here, because ReadFullRecord gives null without one.
            accountLogic->BattleResultsReceived(*ArenaIdOf(stream->data));
        }
    }
    else if (fetch && accountLogic && ++fetch->failedStreams <= SyncProtocol::MAX_RESENDS)
    {
        // The count is raised before it is compared. If MAX_RESENDS were 2, the first and second
        // bad streams would each repeat the request, and the third would end in RES_FAILURE.
        SendRequest();
    }
    else
    {
        EndFetch(AccountResults::RES_FAILURE);
    }
}

void BattleResultsCache::EndFetch(AccountResults::Enum status, FullResultData* record)
{
    // The fetch is emptied before the call, so the delegate may call Get from within its answer
    // and start the next one. With no fetch open, nothing happens.
    if (const std::optional<Fetch> ended = std::exchange(fetch, std::nullopt); ended && ended->delegate)
    {
        ended->delegate->OnBattleResultsReceived(status, record);
    }
}

RefPtr<FullResultData> BattleResultsCache::ReadFullRecord(const OC::Val& record) const
{
    const std::optional<std::uint64_t> id = ArenaIdOf(record);
    if (!id)
    {
        Logger::Error("BattleResultsCache: the data are no battle's results");
        return nullptr;
    }
    // The offer is looked up at each reading, so a result read again after
    // MarkAcceptedSpecialOffer includes the premium although its file is unchanged.
    return BuildResultData(record, IsSpecialOfferAccepted(*id));
}

void BattleResultsCache::StoreFullResult(const OC::Val& record)
{
    if (const std::optional<std::uint64_t> id = ArenaIdOf(record))
    {
        OpenFolder();
        SaveFullResult(*id, record);
    }
}

RefPtr<ShortResultData> BattleResultsCache::StoreShortResult(std::uint64_t arenaEndTime, const OC::Val& record)
{
    // Must come first: it loads offerArenaIds, which is consulted below, and it would overwrite an
    // entry added to the results before it.
    OpenFolder();
    const auto id = record.get("arenaUniqueID").as<std::uint64_t>();
    RefPtr<ShortResultData> result = BuildShortResultData(record, IsSpecialOfferAccepted(id));
    SaveShortResult(id, record);
    // The list is not trimmed here and may grow past KEPT_RESULTS during a session. The save that
    // follows also moves the new entry to its place by time.
    results.push_back({id, arenaEndTime});
    SaveAvailableResults();
    return result;
}

RefPtr<ShortResultData> BattleResultsCache::GetShortResult(std::uint64_t arenaUniqueId) const
{
    OC::Val record;
    // This method does not open the folder. Until another one has, loading fails and the answer is
    // null.
    if (!LoadShortResult(arenaUniqueId, record) || !record.isDictionary())
    {
        return nullptr;
    }
    return BuildShortResultData(record, IsSpecialOfferAccepted(arenaUniqueId));
}

void BattleResultsCache::MarkResultAsShared(std::uint64_t arenaUniqueId)
{
    OpenFolder();
    sharedArenaIds.insert(arenaUniqueId);
    SaveAvailableResults();
}

void BattleResultsCache::MarkAcceptedSpecialOffer(std::uint64_t arenaUniqueId)
{
    OpenFolder();
    offerArenaIds.insert(arenaUniqueId);
    SaveAvailableResults();
}

void BattleResultsCache::CleanCache()
{
    // Lists already in memory stay as they are, and the next save writes them to a new index.
    FileSystem::DeleteDirectory(kRootFolder);
}

FilePath BattleResultsCache::GetFolderName()
{
    const AccountSingleton& account = *AccountSingleton::Instance();
    const Region* region = account.GetSessionContext() ? account.GetSessionContext()->GetRegion() : nullptr;
    return kRootFolder + EscapeFileName(account.GetPlayerName() + "_" + (region ? region->name : "Unknown")) + "/";
}

FilePath BattleResultsCache::GetFullResultFileName(std::uint64_t arenaUniqueId) const
{
    return folder + Format("%lu_full.dat", arenaUniqueId);
}

FilePath BattleResultsCache::GetShortResultFileName(std::uint64_t arenaUniqueId) const
{
    return folder + Format("%lu_short.dat", arenaUniqueId);
}

void BattleResultsCache::SaveFullResult(std::uint64_t arenaUniqueId, const OC::Val& record) const
{
    ValUtils::WriteDataToFileMakingFolder(GetFullResultFileName(arenaUniqueId), record);
}

void BattleResultsCache::SaveShortResult(std::uint64_t arenaUniqueId, const OC::Val& record) const
{
    ValUtils::WriteDataToFileMakingFolder(GetShortResultFileName(arenaUniqueId), record);
}

bool BattleResultsCache::LoadFullResult(std::uint64_t arenaUniqueId, OC::Val& record) const
{
    const FilePath path = GetFullResultFileName(arenaUniqueId);
    // The folder needs no check, as Get comes here only while isPlayer is set, and
    // OnAccountBecomePlayer opens the folder when it sets that.
    return FileSystem::IsFile(path) && ValUtils::ReadDataFromFile(path, record);
}

bool BattleResultsCache::LoadShortResult(std::uint64_t arenaUniqueId, OC::Val& record) const
{
    return !folder.IsEmpty() && ValUtils::ReadDataFromFile(GetShortResultFileName(arenaUniqueId), record);
}

void BattleResultsCache::DeleteResultFiles(std::uint64_t arenaUniqueId) const
{
    FileSystem::DeleteFile(GetShortResultFileName(arenaUniqueId));
    FileSystem::DeleteFile(GetFullResultFileName(arenaUniqueId));
}

/// A session may begin in a battle, whose results then come before the account has ever been the player.
void BattleResultsCache::OpenFolder()
{
    if (folder.IsEmpty())
    {
        // The order matters: the other three steps build their paths from the folder, and the
        // history can be trimmed only once it is loaded.
        folder = GetFolderName();
        MakeFolder();
        LoadAvailableResults();
        ClearResultsHistory();
    }
}

/// Again before each write of the index, as ValUtils does for the results: the folder may have gone since the session
/// opened it (the whole cache is deleted when the settings change, and the player or the system may clear the game's
/// files).
void BattleResultsCache::MakeFolder() const
{
    FileSystem::CreateDirectory(folder, true);
}

void BattleResultsCache::LoadAvailableResults()
{
    const YamlNode index = YamlParser::Load(folder + kIndexFile);
    results.clear();
    for (const YamlNode& entry : index[kResultsKey])
    {
        // Older versions kept the id alone.
        const std::uint64_t now = DateTime::Now().GetTimestamp();
        // An entry without a time gets the present one, so the next sort puts it after the battles
        // that ended earlier.
        results.push_back(entry.IsMap() ? ShortBattleResult{entry[kIdKey].AsUInt64(), entry[kEndTimeKey].AsUInt64()}
                                        : ShortBattleResult{entry.AsUInt64(), now});
    }
    sharedArenaIds = ReadIds(index[kSharedKey]);
    offerArenaIds = ReadIds(index[kOffersKey]);
}

void BattleResultsCache::SaveAvailableResults()
{
    // Keeps the oldest first, as ClearResultsHistory expects when it drops from the front.
    // Compared as signed numbers, an end time of 2^63 or more counts as negative and sorts before
    // 0.
    std::ranges::sort(results, {},
                      [](const ShortBattleResult& result) { return static_cast<int64>(result.arenaEndTime); });

    YamlNode entries = YamlNode::CreateArray();
    for (const ShortBattleResult& result : results)
    {
        YamlNode& entry = entries.Add(YamlNode::CreateMap());
        entry.Add(kIdKey, result.arenaUniqueId);
        entry.Add(kEndTimeKey, result.arenaEndTime);
    }
    YamlNode index = YamlNode::CreateMap();
    index.Add(kResultsKey, std::move(entries));
    index.Add(kSharedKey, WriteIds(sharedArenaIds));
    index.Add(kOffersKey, WriteIds(offerArenaIds));
    MakeFolder();
    YamlEmitter::SaveToYamlFile(folder + kIndexFile, index);
}

void BattleResultsCache::ClearResultsHistory()
{
    // With 12 entries and KEPT_RESULTS at 10, the two oldest go. With 10 or fewer the index is not
    // rewritten.
    if (results.size() <= KEPT_RESULTS)
    {
        return;
    }
    while (results.size() > KEPT_RESULTS)
    {
        // Copied, because the erase below destroys the entry it comes from.
        const std::uint64_t id = results.front().arenaUniqueId;
        results.erase(results.begin());
        // A battle whose message came twice has two entries, and goes with the last of them.
        if (std::ranges::find(results, id, &ShortBattleResult::arenaUniqueId) == results.end())
        {
            sharedArenaIds.erase(id);
            offerArenaIds.erase(id);
            DeleteResultFiles(id);
        }
    }
    SaveAvailableResults();
}
