#pragma once

#include "Classes/Lobby/LobbyBaseController.h"

#include <array>
#include <bitset>
#include <initializer_list>

class SquadDialog;
class UIHangar3DView;
class UIHangarLayout;

/// A page of the garage. The pages share one layout, and each shows its own groups of it.
class HangarBasicController : public LobbyBaseController
{
public:
    void Activate(Pelma::UIControl* content) override;

protected:
    enum eControls
    {
        CONTROLS_MAIN = 0,
        CONTROLS_SQUAD = 1,
        CONTROLS_TANK_INFO = 2,
        CONTROLS_MENU = 3,
        CONTROLS_COUNT
    };

    enum eSetupMode
    {
        SETUP_ADD = 0,
        SETUP_REMOVE = 1,
        SETUP_SET = 2,
    };

    HangarBasicController(LobbyBaseScreen* screen, UIHangarLayout* layout);
    ~HangarBasicController() override;

    UIHangarLayout* GetLayout() const { return layout.Get(); }
    UIHangar3DView* GetHangarView() const;
    Pelma::UIControl* GetControls(eControls group) const { return groups[group].Get(); }
    SquadDialog* GetSquadDialog() const;

    void SetupVisibleControls(eSetupMode mode, std::initializer_list<eControls> listed);
    void SetupControlVisibility(eSetupMode mode, eControls group) { SetupVisibleControls(mode, {group}); }

    /// False while the server has put a special hangar in the place of the two standard ones.
    bool IsHangarSceneSupportDynamicSwitch() const;
    /// Loads the hangar that the account is due.
    void UpdateHangarType();
    /// The same, unless a special hangar is shown.
    void UpdateStandardHangar();

private:
    Pelma::RefPtr<UIHangarLayout> layout;
    std::array<Pelma::RefPtr<Pelma::UIControl>, CONTROLS_COUNT> groups;
    std::bitset<CONTROLS_COUNT> visibleControls;
};
