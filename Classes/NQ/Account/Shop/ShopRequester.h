#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/NQ/Account/Shop/ShopSyncDataDelegate.h"
#include "Classes/NQ/Account/Sync/SyncObject.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Files/FilePath.h"

class ShopData;

/// How the crew of a new vehicle is trained.
struct TmanCostType
{
    enum eIndex : int32_t
    {
        Free,
        ForCredits,
        ForGold
    };
};

/// Keeps `ShopData` current, from the cache where it can, and buys vehicles and what goes on them.
/// Its revision is the one that every purchase names.
class ShopRequester final : public SyncObject<ShopSyncDataDelegate>
{
public:
    ShopRequester();

    void SetData(ShopData* data);
    void OnAccountBecomePlayer() override;

    // The message gets this requester as its caller, and the result as `FromMessageData<AccountResults::Enum>`.
    void BuyVehicle(ItemCompactDescr vehicleType, bool withShells, bool withCrew, TmanCostType::eIndex crewCost,
                    const Pelma::Message& message);
    void BuyAndEquipItem(int32_t invId, ItemCompactDescr item, int32_t slot, bool flag, ItemCompactDescr oldItem,
                         const Pelma::Message& message);

private:
    void SendSyncRequest(int syncId, const CommandCallback& callback) override;
    void OnSyncResponse(int syncId, AccountResults::Enum result, const OC::Val* data,
                        const std::string& error) override;
    void OnSyncComplete(int syncId, const OC::Val& data, const std::string& raw) override;
    void NotifyDelegate(ShopSyncDataDelegate* delegate, AccountResults::Enum result,
                        const SyncCallback& callback) override;

    /// The cached prices, when they decode; false leaves the revision as it was.
    bool ApplyCache();
    void Finish();
    CommandCallback Answering(const Pelma::Message& message);

    Pelma::RefPtr<ShopData> shopData;
    Pelma::FilePath cachePath;
};
