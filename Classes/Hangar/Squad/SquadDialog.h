#pragma once

#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/Hangar/Prebattle/ClientPrebattleDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/UI/UIControl.h"

#include <optional>

namespace Pelma
{
class UIButton;
class UIStaticText;
} // namespace Pelma

class HangarMainController;
class HangarTank;
class UIHangarVoduvListController;

/// The garage's squad panel: the player's vehicle beside the teammate's, the ready button, and a line on what the squad
/// is waiting for. It shows the states that the server reports, never what was merely asked for.
class SquadDialog final : public Pelma::UIControl, public ClientPrebattleDelegate
{
public:
    explicit SquadDialog(const Pelma::Rect& rect = {});

    /// Call it before the panel is first shown. Neither is retained.
    void SetControllers(HangarMainController* main, UIHangarVoduvListController* vehicleCarousel);

    /// It follows the squad from the one to the other.
    void OnShow();
    void OnHide();

    /// Call it also when the state of that vehicle changes.
    void OnTankSelected(HangarTank* tank);
    bool ArePlayersReady() const;

    void LoadFromYamlNodeCompleted() override;
    void OnPlayerAdded(const PrbAccountInformation* player) override;
    void OnPlayerStateChanged(const PrbAccountInformation* player) override;

private:
    ~SquadDialog() override;

    void OnPrebattleJoined();
    void LeavePrebattle();

    void OnReadyButtonPressed();
    void SendReady();
    void OnStatusSent(Pelma::BaseObject* caller, void* userData, void* response);

    void ShowOwnState(const PrbAccountInformation& player);
    void ShowTeammateState(const PrbAccountInformation& teammate);
    void UpdateReadyButton();
    void UpdateHint();

    std::optional<TankCellFormatter> playerCell;
    std::optional<TankCellFormatter> teammateCell;
    // Below this control.
    Pelma::UIControl* playerControl = nullptr;
    Pelma::UIControl* teammateControl = nullptr;
    Pelma::UIButton* readyButton = nullptr;
    Pelma::UIStaticText* hintText = nullptr;
    Pelma::RefPtr<HangarTank> selectedTank;
    bool isPlayerReady = false;

    Pelma::WeakPtr<HangarMainController> mainController;
    Pelma::WeakPtr<UIHangarVoduvListController> voduvListController;
    ScopedSubscriptions subscriptions;
};
