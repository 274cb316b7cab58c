#pragma once

#include "Classes/Lobby/LobbyBaseController.h"
#include "Classes/Lobby/Quests/Screens/UIQuestsHome.h"
#include "Classes/Utils/Timers/Timer.h"

/// The quests screen's first page. It shows the slots as they were last seen and then plays what has changed since,
/// one kind of change at a time.
class QuestsHomeController final : public LobbyBaseController, public UIQuestsHomeDelegate
{
public:
    static constexpr char PACKAGE[] = "~res:/UI/Screens/Lobby/Quests/QuestsHome.yaml";

    explicit QuestsHomeController(LobbyBaseScreen* screen);
    ~QuestsHomeController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;

    void OnQuestSelected(int index) override;
    void OnChangeAnimationComplete() override;

    bool IsReady() const { return ready; }

private:
    void ShowSlots();
    void BuildQuestRefreshQueue();
    void SetQuestListRefreshTimer();

    Pelma::RefPtr<UIQuestsHome> page;
    Timer refreshTimer;
    bool ready = true;
};
