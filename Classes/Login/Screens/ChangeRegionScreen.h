#pragma once

#include "Classes/Login/Screens/KeyArtScreen.h"
#include "Classes/ScreenId.h"
#include "Engine/UI/Controls/UIListDelegate.h"

/// The list of regions, each with how well it answers. A tap makes one the current region.
class ChangeRegionScreen final : public KeyArtScreen, public Pelma::UIListDelegate
{
public:
    ChangeRegionScreen();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    // Both hold for the next showing only. Without a screen to return to, this one stays.
    ScreenId returnScreen = SCREEN_UNKNOWN;
    bool showBackButton = true;

private:
    static constexpr int kNoRegion = -1;

    void SelectRegion(int index);
    void FillCell(Pelma::UIListCell* cell, int index) const;
    void RefreshCells() const;
    void ResetShowing();
    void Leave();
    void OnTouch();
    void OnRegionPinged() { RefreshCells(); }

    Pelma::UIList* regionsList = nullptr; // owned by the control tree
    Pelma::RefPtr<Pelma::UIListCell> cellPrototype;
    int selectedIndex = kNoRegion;
};
