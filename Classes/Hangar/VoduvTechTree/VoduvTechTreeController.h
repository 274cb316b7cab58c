#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Classes/NQ/Account/Inventory/InventoryDiffListener.h"
#include "Classes/NQ/Account/Stats/StatsDiffListener.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <memory>

class UINationContentController;
class VoduvTreeScreen;

namespace Pelma
{
class UIControl;
class UIScrollView;
} // namespace Pelma

/// The vehicle tree screen's working part: which nation is shown and how far it is scrolled, the trees of the
/// nations, and the account's changes, which it passes to every tree while the screen is shown.
class VoduvTechTreeController final : public Pelma::BaseObject, public StatsDiffListener, public InventoryDiffListener
{
public:
    /// No nation.
    static constexpr Nations::eNationId NO_NATION = Nations::Common;

    explicit VoduvTechTreeController(VoduvTreeScreen* screen);
    ~VoduvTechTreeController() override;

    void Init();
    void Clear();
    void OnScreenAppear();
    void OnScreenDisappear();
    void Update(float timeElapsed);
    /// Ignored while the shown nation is still being built.
    void SelectNationTree(Nations::eNationId nation);
    void SetNationController(Nations::eNationId nation, std::unique_ptr<UINationContentController> controller);
    /// The tree stands: the tutorial may point into it.
    void ScreenStartedEvent();

    /// What the next showing opens: the nation, and the level to scroll to (0 for none).
    void SetPending(Nations::eNationId nation, int32_t level);
    Nations::eNationId GetCurrentNation() const { return currentNation; }
    UINationContentController* GetNationController(Nations::eNationId nation) const;

    void OnVehTypeXPUpdated(const std::map<ItemCompactDescr, int32_t>& experience) override;
    void OnUnlocksUpdated(const std::set<ItemCompactDescr>& items) override;
    void OnEliteVehiclesUpdated(const std::set<ItemCompactDescr>& vehicles) override;
    void OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicles, const AvatarDescr& avatar) override;

private:
    /// Scrolls to the remembered offset, as far as the content allows, and never past its start.
    void ApplyScrollOffset();
    void LoadLevelHeader();
    UINationContentController* Current() const { return GetNationController(currentNation); }
    template <class Change>
    void ForEachNation(Change change);

    void OnLoadingContentStart();
    void OnLoadingContentFinish();
    void OnTankNodePressed(Pelma::BaseObject* caller, void* userData, void* vehicle);
    void OnSelectNationPressed(Pelma::BaseObject* caller, void* userData, void* nation);
    void OnMoneyUpdate();
    void OnFreeXPUpdate();
    void OnShopSynced();

    VoduvTreeScreen* screen; // owns this
    Pelma::RefPtr<Pelma::UIScrollView> scrollView;
    Pelma::RefPtr<Pelma::UIControl> levelSlider;
    Nations::eNationId currentNation = NO_NATION;
    Nations::eNationId pendingNation = NO_NATION;
    std::map<Nations::eNationId, std::unique_ptr<UINationContentController>> nationControllers;
    float scrollOffset = 0;
    int32_t pendingLevel = 0;
    ScopedSubscriptions subscriptions;
    bool listening = false;
};
