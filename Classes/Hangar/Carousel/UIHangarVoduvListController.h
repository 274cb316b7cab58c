#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Controls/UIListDelegate.h"

class FilterControlHandler;
class HangarContext;
class HangarFilter;
class HangarFilteredVoduvList;
class HangarTank;
class HangarVoduvList;
class UIHangarFilterController;
class UIHangarTankCell;

namespace Pelma
{
class UIScrollBar;
}

/// The strip of vehicles along the bottom of the garage, with its filter. A tap selects; a double tap marks a
/// favourite.
class UIHangarVoduvListController final : public Pelma::BaseObject,
                                          public Pelma::UIListDelegate,
                                          public HangarTutorialListener
{
public:
    UIHangarVoduvListController(Pelma::UIControl* root, HangarContext* context);
    ~UIHangarVoduvListController() override;

    void Update(float timeElapsed);
    /// Follows the owned vehicles. Does nothing until their descriptors are loaded.
    void Refresh();
    void ScrollToSelectedTank();
    void OnDevOptionsChanged();

    /// While there is one, no other vehicle can be selected. `INVALID_VALUE` ends that.
    void SetSelectedForSquad(ItemCompactDescr vehicle);

    /// One that is not permanent stands in for the player's until `RestoreFilter`, and the panel does not edit it.
    void ReplaceFilter(HangarFilter* newFilter, bool permanent);
    void RestoreFilter();

    /// Its receiver saves the favourites and sorts the vehicles again.
    void SetFavoritesChangedMessage(const Pelma::Message& message) { favoritesChangedMessage = message; }
    void SetOnBuySlotMessage(const Pelma::Message& message) { buySlotMessage = message; }
    /// Borrowed; null is allowed.
    void SetFilterControlHandler(FilterControlHandler* handler) { filterHandler = handler; }

    Pelma::UIControl* GetVoduvPanel() const { return voduvPanel.Get(); }
    Pelma::UIControl* GetVoduvList() const { return voduvList.Get(); }
    Pelma::UIControl* GetFilterPanel() const { return filterPanel.Get(); }
    Pelma::UIControl* GetFade() const { return fade.Get(); }
    Pelma::UIControl* GetVoduvTreeButton() const { return treeButton; }

    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    /// Vehicles within one level of this are marked as a match for the squad; 0 marks none. Call `Refresh` after.
    int squadLevel = 0;

private:
    /// The room that a control leaves for one of the buttons at the ends of the strip.
    struct Margin
    {
        Pelma::UIControl* control;
        Pelma::UIControl::Anchor anchor;
        float distance;
    };

    void BindControls(Pelma::UIControl* root);
    void LoadCellPrototypes();
    void RefreshFilterText();
    bool IsActiveCellVisible() const;

    Pelma::RefPtr<Pelma::UIListCell> GetTankCell(int index);
    Pelma::RefPtr<Pelma::UIListCell> GetBuySlotCell();

    void OnCellTouchUpInside(Pelma::BaseObject* caller, void* userData, void* event);
    void OnFavoriteTimer(HangarTank* tank);
    void OnFilterButtonPressed(Pelma::BaseObject* caller, void* userData, void* event);
    void OnFilterRefreshed();
    void OnMultipliedXpVehiclesUpdated();
    void OnEliteVehiclesUpdated();
    /// The cells' badges change, not which vehicles pass the filter.
    void OnDailyXpFactorChanged();

    Pelma::RefPtr<HangarContext> context;
    Pelma::RefPtr<HangarVoduvList> owned;
    Pelma::RefPtr<HangarFilteredVoduvList> shown;
    Pelma::RefPtr<HangarFilter> filter;
    Pelma::RefPtr<HangarFilter> savedFilter;
    Pelma::RefPtr<UIHangarFilterController> filterController;
    FilterControlHandler* filterHandler = nullptr;

    Pelma::RefPtr<Pelma::UIControl> voduvPanel;
    Pelma::RefPtr<Pelma::UIControl> voduvList;
    Pelma::RefPtr<Pelma::UIControl> filterPanel;
    Pelma::RefPtr<Pelma::UIControl> fade;

    // Below `voduvList`.
    Pelma::UIList* strip = nullptr;
    Pelma::UIScrollBar* scrollBar = nullptr;
    Pelma::UIControl* treeButton = nullptr;
    Pelma::UIControl* filterButton = nullptr;
    std::vector<Margin> margins;

    Pelma::RefPtr<UIHangarTankCell> cellPrototype;
    Pelma::RefPtr<Pelma::UIControl> buySlotPrototype;

    ItemCompactDescr selectedForSquad;
    float lastScrollPosition = 0;
    Pelma::Message favoritesChangedMessage;
    Pelma::Message buySlotMessage;
    Timer favoriteTimer;
    ScopedSubscriptions subscriptions;
};
