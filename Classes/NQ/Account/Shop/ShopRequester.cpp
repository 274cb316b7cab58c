/*
 * Synchronizes the shop's prices with the server and sends purchases under the revision held. On
 * login the cache's bytes are loaded, and the sync request then names the revision with the
 * cache's size and CRC. The server's answer either points to the cache, which is decoded in
 * OnSyncResponse, or brings fresh data to OnSyncComplete, which reads and stores them. Both ways
 * end in Finish, which marks the prices as synchronized and tells those who wait. Purchases do not
 * wait for a sync themselves.
 */
#include "Classes/NQ/Account/Shop/ShopRequester.h"

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Utils/Text/Base32.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;
using namespace AccountResults;

namespace
{
constexpr char kCacheFolder[] = "~doc:/shop_data_cache/";
} // namespace

ShopRequester::ShopRequester()
{
    FileSystem::CreateDirectory(kCacheFolder);
}

void ShopRequester::SetData(ShopData* data)
{
    shopData = data;
}

void ShopRequester::OnAccountBecomePlayer()
{
    // All accounts of a server share the file.
    cachePath = Format("%s%s.dat", kCacheFolder, Base32::Encode(ConnectionManager::Instance()->GetHost()));
    if (shopData)
    {
        shopData->LoadCacheFromFile(cachePath);
        // Loading the file only fetched bytes, so a `rev` above 0 comes from prices that this
        // ShopData read earlier.
        revision = shopData->rev > 0 ? shopData->rev : revision;
    }
    // Comes last, so that a sync begun from here can already name the cache.
    SyncObject::OnAccountBecomePlayer();
}

void ShopRequester::SendSyncRequest(int /*syncId*/, const CommandCallback& callback)
{
    const int32_t held = shopData && shopData->rev != 0 ? shopData->rev : revision;
    // Revision 0 claims no prices, but the cache is still described. The casts keep the bits: a
    // CRC of 0xFFFFFFFF travels as -1.
    accountLogic->SendCmdInt3(AccountCommands::CMD_SYNC_SHOP, resyncPending ? 0 : held,
                              static_cast<int32_t>(shopData ? shopData->GetCacheSize() : 0),
                              static_cast<int32_t>(shopData ? shopData->GetCacheCrc() : 0), callback);
}

void ShopRequester::OnSyncResponse(int /*syncId*/, AccountResults::Enum result, const OC::Val* /*data*/,
                                   const std::string& /*error*/)
{
    if (result < RES_SUCCESS)
    {
        // Returns without Finish, so the waiting delegates are not told of prices that did not
        // come.
        Resynchronize();
        return;
    }
    if (shopData && result == RES_CACHE)
    {
        // Asking again, now without a cache, beats going on without prices.
        if (!ApplyCache())
        {
            // ApplyCache has emptied the cache by now, so the next request names a size of 0.
            throw std::runtime_error("the shop's cache is unusable");
        }
        Logger::Debug("Shop cache is used");
    }
    else if (shopData && result == RES_SUCCESS && revision == 0)
    {
        // The server holds our revision for current while we have none: asking again would only hear the same, so
        // the waiters go on with whatever the shop data hold.
        Logger::Error("Something went wrong with shop sync!");
        ApplyCache();
    }
    if (revision == 0)
    {
        Logger::Error("Wrong shop revision!");
    }
    Finish();
}

bool ShopRequester::ApplyCache()
{
    if (!shopData->SynchronizeFromCache())
    {
        return false;
    }
    // This path brings no data from the server, so the revision comes from the decoded prices.
    revision = shopData->rev;
    return true;
}

void ShopRequester::OnSyncComplete(int /*syncId*/, const OC::Val& data, const std::string& raw)
{
    revision = data.get("rev").as<int32_t>();
    if (shopData)
    {
        // Reading comes before writing: data of the wrong shape throw here and do not reach the
        // cache file.
        shopData->SynchronizeData(data, raw, false);
        shopData->DumpToFile(raw, cachePath);
    }
    Finish();
}

void ShopRequester::Finish()
{
    // Both fields are settled before the delegates run, because their callbacks may send commands
    // or wait again.
    resyncPending = false;
    state = State::Synchronized;
    NotifySyncDelegates();
}

void ShopRequester::NotifyDelegate(ShopSyncDataDelegate* delegate, AccountResults::Enum result,
                                   const SyncCallback& callback)
{
    delegate->OnShopDataSync(result, callback);
}

void ShopRequester::BuyVehicle(ItemCompactDescr vehicleType, bool withShells, bool withCrew,
                               TmanCostType::eIndex crewCost, const Message& message)
{
    if (accountLogic == nullptr)
    {
        // Without an account nothing can be sent, so the message is answered at once, before this
        // call returns.
        return message(this, ToMessageData(RES_NON_PLAYER));
    }
    const int32_t flags = (withShells ? AccountCommands::BUY_VEHICLE_WITH_SHELLS : 0) |
                          (withCrew ? AccountCommands::BUY_VEHICLE_WITH_CREW : 0);
    accountLogic->SendCmdInt4(AccountCommands::CMD_BUY_VEHICLE, revision, vehicleType.GetValue(), flags, crewCost,
                              Answering(message));
}

void ShopRequester::BuyAndEquipItem(int32_t invId, ItemCompactDescr item, int32_t slot, bool flag,
                                    ItemCompactDescr oldItem, const Message& message)
{
    if (accountLogic == nullptr)
    {
        return message(this, ToMessageData(RES_NON_PLAYER));
    }
    // The command takes its values by position, the revision first; `flag` travels as 0 or 1.
    accountLogic->SendCmdIntArr(AccountCommands::CMD_BUY_AND_EQUIP_ITEM,
                                {revision, item.GetValue(), invId, slot, flag, oldItem.GetValue()}, Answering(message));
}

CommandCallback ShopRequester::Answering(const Message& message)
{
    // The reference keeps this requester alive until the answer comes, since the message is handed
    // it as its caller.
    return [self = RefPtr(this), message](const CommandResponse* response) {
        message(self.Get(), ToMessageData(response->result));
    };
}
