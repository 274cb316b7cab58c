/*
 * Keeps the account's vehicles in step with the inventory, sorted, with one of them selected.
 * LoadDescriptors hands a copy of the list to a loader thread, and a timer on the main thread
 * polls until it has ended; Arrange then drops unknown vehicles, reads the favourites and sorts.
 * Before that the list stays in the order in which vehicles were added, since sorting reads the
 * descriptors. The selection is held both as a type and as an index: the type finds the vehicle
 * again after the list has been reordered, the index is valid only for the present order.
 */
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/TankDescriptorLoader.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
// The loader sends nothing when it ends, so it is asked five times a second.
constexpr float kPollSeconds = 0.2f;

// The player's name in front keeps the settings of several accounts on one device apart.
std::string AccountKey(const char* key)
{
    return AccountSingleton::Instance()->GetPlayerName() + key;
}

/// Goes by the list of vehicles, because a selection is restored before the descriptors are loaded.
void NoteSelectionForCrashReports(ItemCompactDescr type)
{
    if (CrashReportHelper* reports = CrashReportHelper::Instance())
    {
        const VehicleCache* cache = VehicleCache::Instance();
        const Tank* tank = cache ? cache->GetVehicleList().FindTank(type) : nullptr;
        reports->SetSelectedTankStr(tank ? LocalizedString(tank->userString) : L"");
    }
}

bool SuitsTutorial(const HangarTank* tank, int level)
{
    // The level and the two flags are read through the descriptor, so it has to be checked before
    // them.
    return tank && tank->GetDescriptor() && tank->GetLevel() == level && !tank->GetTank().IsPremium() &&
           !tank->GetTank().IsSecret();
}
} // namespace

HangarVoduvList::HangarVoduvList(const InventoryData* inventory)
    : inventory(inventory)
{
}

HangarVoduvList::~HangarVoduvList() = default;

void HangarVoduvList::Init()
{
    // A loader that is at work has the old vehicles. The new ones are loaded as they are added, and the poll ends it.
    tanks.clear();
    locks.clear();
    selectedIndex = NO_TANK;
    for (const RefPtr<VehicleProperties>& properties : inventory->GetVehicles())
    {
        AddTank(*properties);
    }

    // A type that is already set, by an earlier Init or by SelectTankByCompDescr, goes before the
    // saved one.
    if (selectedType == ItemCompactDescr::INVALID_VALUE)
    {
        selectedType = ItemCompactDescr(ApplicationData().GetInt32(AccountKey(GameOptions::SELECTED_TANK)));
    }
    if (DescriptorsLoaded())
    {
        Arrange();
    }
    else if (HasTank(selectedType))
    {
        // Done only for a vehicle in the list, because selecting NO_TANK would wipe selectedType,
        // which Arrange needs later to find the vehicle.
        InternalSelectTank(IndexOf(selectedType));
    }
}

void HangarVoduvList::AddTank(const VehicleProperties& properties)
{
    const auto& tank = tanks.emplace_back(MakeRef<HangarTank>(properties.compDescr, properties.invId));
    tank->UpdateData(properties);
    tank->SetMasteryLevel(inventory->GetAvatarDescr().GetMasteryLevel(tank->GetItemCompactDescr()));
    UpdateLock(properties);
    // The loader works on its own copy of the list and would miss this vehicle, so it is loaded
    // here, on the calling thread.
    if (loadingStarted)
    {
        tank->Load();
    }
}

void HangarVoduvList::UpdateTank(HangarTank& tank, const VehicleProperties& properties)
{
    // The loader's thread may be making this vehicle's descriptor, which UpdateData may replace.
    // The call can therefore wait until the vehicle in hand is loaded. Without a loader the lock
    // is empty and holds nothing.
    const auto lock = loader ? std::unique_lock(loader->mutex) : std::unique_lock<Mutex>();
    tank.UpdateData(properties);
}

void HangarVoduvList::UpdateLock(const VehicleProperties& properties)
{
    locks[properties.invId] = properties.lock;
}

void HangarVoduvList::LoadDescriptors()
{
    // The first call starts the loader. One made while it is at work does nothing, as OnTimer will
    // send the message for it too. One made after the loader is gone gets the message at once.
    if (!std::exchange(loadingStarted, true))
    {
        loader = std::make_unique<TankDescriptorLoader>(tanks);
        pollTimer.Start(kPollSeconds, true);
    }
    else if (!loader)
    {
        descriptorsLoadedMessage(this);
    }
}

void HangarVoduvList::CancelLoadingDescriptors()
{
    // The timer goes first, because OnTimer uses the loader without checking it. Destroying the
    // loader joins its thread, so this may block for the vehicle in hand. Since loadingStarted
    // stays set, DescriptorsLoaded is true from here on.
    pollTimer.Stop();
    loader.reset();
}

void HangarVoduvList::OnTimer(Timer* /*timer*/)
{
    if (loader->IsFinished())
    {
        // The loader has to be gone before Arrange, so that listeners called from there already
        // find DescriptorsLoaded true. Its thread has ended, so no loading is left to wait for.
        CancelLoadingDescriptors();
        Arrange();
        descriptorsLoadedMessage(this);
    }
}

/// From here on the screens may rely on every vehicle having its descriptor.
void HangarVoduvList::Arrange()
{
    // Load does nothing for a vehicle that has its descriptor; it catches those the loader did not
    // reach, such as after a cancelled loading. One that still has none is dropped, as sorting and
    // the favourites would read through a null pointer.
    std::erase_if(tanks, [](const RefPtr<HangarTank>& tank) {
        tank->Load();
        if (!tank->GetDescriptor())
        {
            Logger::Error("HangarVoduvList: the account owns the unknown vehicle %d",
                          tank->GetItemCompactDescr().GetValue());
        }
        return !tank->GetDescriptor();
    });
    // Read before sorting, because being a favourite is the first key of the order.
    LoadFavorites();
    SortVoduv();
}

HangarTank* HangarVoduvList::GetTank(int index) const
{
    // NO_TANK falls outside the range too, so a result of IndexOf can be passed in unchecked.
    return index >= 0 && index < GetCount() ? tanks[index].Get() : nullptr;
}

int HangarVoduvList::IndexOf(ItemCompactDescr type) const
{
    const auto found = std::ranges::find(tanks, type, &HangarTank::GetItemCompactDescr);
    return found == tanks.end() ? NO_TANK : static_cast<int>(found - tanks.begin());
}

std::int32_t HangarVoduvList::GetTankLockReason(int index) const
{
    const HangarTank* tank = GetTank(index);
    // The lookup with at throws for an unknown id. AddTank records a lock for each vehicle it
    // adds, 0 included, which keeps this from happening.
    return tank ? locks.at(tank->GetVehicleInventoryID()) : 0;
}

void HangarVoduvList::SelectTank(int index)
{
    if (!selectionLocked)
    {
        InternalSelectTank(index);
    }
}

void HangarVoduvList::SelectTankByCompDescr(ItemCompactDescr type)
{
    if (selectionLocked || type == ItemCompactDescr::INVALID_VALUE)
    {
        return;
    }
    // Kept even when the vehicle is not in the list yet, so that the next SortVoduv can find it.
    // The wish lasts until InternalSelectTank next sets the type.
    selectedType = type;
    if (HasTank(type))
    {
        InternalSelectTank(IndexOf(type));
    }
}

void HangarVoduvList::InternalSelectTank(int index)
{
    // This reference keeps the vehicle alive during the listeners' calls, even if one of them
    // changes the list.
    const RefPtr<HangarTank> tank = GetTank(index);
    selectedIndex = tank ? index : NO_TANK;
    selectedType = tank ? tank->GetItemCompactDescr() : ItemCompactDescr::INVALID_VALUE;
    // Having nothing selected is not saved, so an empty list leaves the account's remembered
    // choice as it was.
    if (tank)
    {
        ApplicationData().SetInt32(AccountKey(GameOptions::SELECTED_TANK), selectedType.GetValue());
        GameOptions::Instance()->SaveApplicationData();
    }
    NoteSelectionForCrashReports(selectedType);
    selectionListeners.Notify(&TankSelectedListener::OnTankSelected, tank.Get());
}

void HangarVoduvList::EnsureSelectedTutorialTankOfLevel(int level)
{
    if (SuitsTutorial(GetSelectedTank(), level))
    {
        return;
    }
    for (int index = 0; index < GetCount(); ++index)
    {
        if (SuitsTutorial(GetTank(index), level))
        {
            InternalSelectTank(index);
        }
    }
}

void HangarVoduvList::AddTankSelectedListener(TankSelectedListener* listener)
{
    selectionListeners.Add(listener);
}

void HangarVoduvList::RemoveTankSelectedListener(TankSelectedListener* listener)
{
    selectionListeners.Remove(listener);
}

bool HangarVoduvList::CompareVoduv(const HangarTank* a, const HangarTank* b)
{
    const auto rank = [](const HangarTank* tank) {
        const auto& nations = Nations::GetAvailableNations();
        // Tuples are compared from left to right, and false sorts before true, which puts
        // favourites first. Nations outside the available ones share the end position and so come
        // last; the nation itself as the next key keeps each of them together. The item descriptor
        // settles ties between vehicles of equal level.
        return std::tuple(!tank->IsFavorite(), std::ranges::find(nations, tank->GetNation()), tank->GetNation(),
                          tank->GetClass(), tank->GetLevel(), tank->GetItemCompactDescr());
    };
    return rank(a) < rank(b);
}

void HangarVoduvList::SortVoduv()
{
    std::ranges::sort(tanks, CompareVoduv, &RefPtr<HangarTank>::Get);
    // Sorting has made selectedIndex stale, so the vehicle is looked up by type. If it is gone,
    // IndexOf gives -1 and the maximum turns that into 0, the first vehicle; in an empty list
    // index 0 gives null, and nothing is selected.
    InternalSelectTank(std::max(IndexOf(selectedType), 0));
    refreshedMessage(this);
}

void HangarVoduvList::LoadFavorites()
{
    const KeyedArchive* favorites = ApplicationData().GetArchive(AccountKey(GameOptions::FAVORITE_VODUV));
    if (!favorites)
    {
        // With nothing saved the flags stay as they are; otherwise each vehicle's flag is set or
        // cleared by the saved names.
        return;
    }
    std::set<std::string> names;
    for (const auto& entry : favorites->GetEntries())
    {
        names.insert(favorites->GetString(entry.first));
    }
    for (const RefPtr<HangarTank>& tank : tanks)
    {
        tank->SetFavorite(names.contains(tank->GetName()));
    }
}

void HangarVoduvList::SaveFavorites() const
{
    const auto favorites = MakeRef<KeyedArchive>();
    for (const RefPtr<HangarTank>& tank : tanks)
    {
        if (tank->IsFavorite())
        {
            // The keys are running numbers, "0", "1" and so on, taken from the count so far.
            // LoadFavorites uses only the names stored under them.
            favorites->SetString(std::to_string(favorites->Count()), tank->GetName());
        }
    }
    ApplicationData().SetArchive(AccountKey(GameOptions::FAVORITE_VODUV), favorites);
    GameOptions::Instance()->SaveApplicationData();
}

void HangarVoduvList::OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicleTypes,
                                           const AvatarDescr& /*avatar*/)
{
    for (const ItemCompactDescr type : vehicleTypes)
    {
        const VehicleProperties* properties = inventory->GetVehiclePropertyByCompDescr(type);
        HangarTank* tank = GetTankByCompDescr(type);
        // One that was sold and bought again is another vehicle to the server.
        if (tank && properties && std::cmp_equal(tank->GetVehicleInventoryID(), properties->invId))
        {
            UpdateTank(*tank, *properties);
            continue;
        }
        // Reached for a vehicle that was sold, replaced or newly bought. For a new one the pointer
        // is null and matches no entry, so only the adding below takes effect.
        std::erase(tanks, tank);
        if (properties)
        {
            AddTank(*properties);
        }
    }

    if (DescriptorsLoaded())
    {
        // Also selects again and sends refreshedMessage, through SortVoduv.
        Arrange();
    }
    else
    {
        InternalSelectTank(NO_TANK);
        refreshedMessage(this);
    }
}

void HangarVoduvList::OnVehilesPropertiesUpdated(const std::set<int32_t>& inventoryIds)
{
    for (const RefPtr<HangarTank>& tank : tanks)
    {
        const auto id = static_cast<int32>(tank->GetVehicleInventoryID());
        // Ids that belong to no vehicle in the list are passed over. The order is left alone.
        if (const VehicleProperties* properties = inventory->GetVehiclePropertyByInvId(id);
            properties && inventoryIds.contains(id))
        {
            UpdateTank(*tank, *properties);
        }
    }
    refreshedMessage(this);
}

void HangarVoduvList::OnVehilesLocksUpdated(const std::set<int32_t>& inventoryIds)
{
    for (const int32 id : inventoryIds)
    {
        if (const VehicleProperties* properties = inventory->GetVehiclePropertyByInvId(id))
        {
            // The locks are kept outside the vehicles, where the loader's thread does not touch
            // them, so its mutex is not needed.
            UpdateLock(*properties);
        }
    }
    refreshedMessage(this);
}

void HangarVoduvList::OnAvatarUpdated(const AvatarDescr& avatar)
{
    for (const RefPtr<HangarTank>& tank : tanks)
    {
        tank->SetMasteryLevel(avatar.GetMasteryLevel(tank->GetItemCompactDescr()));
    }
}
