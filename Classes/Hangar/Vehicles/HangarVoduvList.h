#pragma once

#include "Classes/NQ/Account/Inventory/InventoryDiffListener.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <map>
#include <memory>
#include <vector>

class HangarTank;
class InventoryData;
class TankDescriptorLoader;
class VehicleProperties;

/// The account's vehicles in the order the hangar shows them, and which of them is selected. It follows the inventory.
/// The selection and the favourites are remembered for each account. Main thread only.
class HangarVoduvList final : public Pelma::BaseObject, public InventoryDiffListener, public TimerListener
{
public:
    class TankSelectedListener
    {
    public:
        /// Null when nothing is selected.
        virtual void OnTankSelected(HangarTank* tank) = 0;

    protected:
        ~TankSelectedListener() = default;
    };

    static constexpr int NO_TANK = -1;

    explicit HangarVoduvList(const InventoryData* inventory);
    ~HangarVoduvList() override;

    /// Starts over from the inventory, and restores the selection.
    void Init();

    /// Loads the vehicles' descriptors on a thread, then sorts them and sends `descriptorsLoadedMessage`. Once that
    /// has happened, it only sends the message again.
    void LoadDescriptors();
    void CancelLoadingDescriptors();
    /// Also true once the loading has been cancelled, when some may be missing.
    bool DescriptorsLoaded() const { return loadingStarted && !loader; }

    const std::vector<Pelma::RefPtr<HangarTank>>& GetTanks() const { return tanks; }
    int GetCount() const { return static_cast<int>(tanks.size()); }
    /// Null outside the list.
    HangarTank* GetTank(int index) const;
    HangarTank* GetTankByCompDescr(ItemCompactDescr type) const { return GetTank(IndexOf(type)); }
    bool HasTank(ItemCompactDescr type) const { return IndexOf(type) != NO_TANK; }
    int IndexOf(ItemCompactDescr type) const;

    bool IsTankLocked(int index) const { return GetTankLockReason(index) != 0; }
    /// 0 when it is not locked.
    std::int32_t GetTankLockReason(int index) const;

    HangarTank* GetSelectedTank() const { return GetTank(selectedIndex); }
    int GetSelectedIndex() const { return selectedIndex; }
    /// These two are the player's wish, which `selectionLocked` overrules.
    void SelectTank(int index);
    /// A vehicle that has been bought and has not arrived yet is selected when it does.
    void SelectTankByCompDescr(ItemCompactDescr type);
    void InternalSelectTank(int index);
    /// Selects a vehicle of that level that is neither premium nor secret, if there is one.
    void EnsureSelectedTutorialTankOfLevel(int level);

    void AddTankSelectedListener(TankSelectedListener* listener);
    void RemoveTankSelectedListener(TankSelectedListener* listener);

    /// Keeps the selection on its vehicle, and sends `refreshedMessage`. These four need the descriptors.
    void SortVoduv();
    /// Favourites first, then by nation, class and level.
    static bool CompareVoduv(const HangarTank* a, const HangarTank* b);
    void LoadFavorites();
    void SaveFavorites() const;

    void OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicleTypes, const AvatarDescr& avatar) override;
    void OnVehilesPropertiesUpdated(const std::set<int32_t>& inventoryIds) override;
    void OnVehilesLocksUpdated(const std::set<int32_t>& inventoryIds) override;
    void OnAvatarUpdated(const AvatarDescr& avatar) override;
    void OnTimer(Timer* timer) override;

    /// Sent, with this list as the caller, after it or any of its vehicles has changed.
    Pelma::Message refreshedMessage;
    Pelma::Message descriptorsLoadedMessage;
    /// Set while the player is ready in a squad.
    bool selectionLocked = false;

private:
    void AddTank(const VehicleProperties& properties);
    void UpdateTank(HangarTank& tank, const VehicleProperties& properties);
    void UpdateLock(const VehicleProperties& properties);
    void Arrange();

    const InventoryData* inventory; // of the repository that owns this
    std::vector<Pelma::RefPtr<HangarTank>> tanks;
    std::map<std::uint32_t, std::int32_t> locks; ///< the reason or 0, by inventory id
    ItemCompactDescr selectedType;
    int selectedIndex = NO_TANK;
    Pelma::ListenerSet<TankSelectedListener> selectionListeners;

    bool loadingStarted = false;
    std::unique_ptr<TankDescriptorLoader> loader;
    Timer pollTimer{this};
};
