#pragma once

#include "Engine/Core/Base/BaseObject.h"

class UIHangar3DView;

namespace Pelma
{
class UIControl;
}

/// Tells which view the garage is in, and holds its 3D scene. The controllers show the controls and record it here.
class UIHangarLayout final : public Pelma::BaseObject
{
public:
    enum eLayout
    {
        LAYOUT_NONE = 0,
        LAYOUT_LOADING = 1,
        LAYOUT_MAIN_HANGAR = 2,
        LAYOUT_TANK_INFO = 3,
    };

    explicit UIHangarLayout(Pelma::UIControl* screen);
    ~UIHangarLayout() override;

    void SwitchToLoadingLayout() { currentLayout = LAYOUT_LOADING; }
    void SwitchToMainHangarLayout() { currentLayout = LAYOUT_MAIN_HANGAR; }
    void SwitchToTankInfoLayout() { currentLayout = LAYOUT_TANK_INFO; }
    eLayout GetCurrentLayout() const { return currentLayout; }

    UIHangar3DView* GetHangarScene() const { return hangarScene.Get(); }

private:
    eLayout currentLayout = LAYOUT_NONE;
    Pelma::RefPtr<UIHangar3DView> hangarScene;
};
