/*
 * Shows a waiting player the queue by vehicle class and level, the time waited and the chosen
 * tank. The figures are pushed by the random queue monitor, whose listener this screen is from
 * `WillAppear` to `WillDisappear`. Going back only sends a request: the garage is opened by
 * `OnDequeuedRandom`, once a player event reports the end of the wait. `SetHangarContext` has to
 * come before `LoadResources`, which uses the context, and again after `UnloadResources`, which
 * releases it.
 */
#include "Classes/Hangar/Prebattle/RandomPrebattleScreen.h"

#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Carousel/UIHangarTankCell.h"
#include "Classes/Hangar/ExternalChatAlertIcon.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/RenderManager.h"

using namespace Pelma;

namespace
{
// Seconds from loading the screen until the chat opens by itself, if the option asks for it.
constexpr float kChatDelay = 2.0f;
constexpr std::size_t kTopLevel = 10;

// The class is also the index into `voduvByType`; the cell is the name of its control in the
// layout.
constexpr struct
{
    Tank::eTankClass tankClass;
    const char* cell;
} kClassCells[] = {{Tank::LightTank, "Cell_Light"},
                   {Tank::MediumTank, "Cell_Medium"},
                   {Tank::HeavyTank, "Cell_Heavy"},
                   {Tank::AT_SPG, "Cell_AT_SPG"}};

// A list may be shorter than the screen expects: with 8 entries, index 10 gives 0 instead of
// reading past the end.
uint32 CountAt(const std::vector<uint32>& counts, std::size_t index)
{
    return index < counts.size() ? counts[index] : 0;
}

/// Only its creator can take a squad out of the queue.
bool MayLeaveQueue()
{
    const ClientPrebattle* squad = ClientPrebattle::GetCurrent();
    // A player without a squad may always leave as far as the squad goes. The game logic is part
    // of the condition because `OnBackPressed` dereferences it after this check.
    return AccountSingleton::Instance()->GetAccountGameLogic() && (!squad || squad->IsPlayerCreator());
}
} // namespace

RandomPrebattleScreen::RandomPrebattleScreen()
    : screenTimer(MakeRef<ScreenTimer>())
{
    backMessage = {this, &RandomPrebattleScreen::OnBackPressed};
}

RandomPrebattleScreen::~RandomPrebattleScreen() = default;

void RandomPrebattleScreen::SetHangarContext(HangarContext* context)
{
    hangarContext = context;
}

void RandomPrebattleScreen::LoadResources()
{
    const ControlBinder ui = ControlBinder::Load(this, "RandomQueue.yaml");
    UIControl* backButton = ui.Get("BackToHangarButton");
    backButton->AddEvent(EVENT_TOUCH_UP_INSIDE, backMessage);
    // This is decided once, at loading. `OnBackPressed` asks again, so a change in the squad since
    // then still counts.
    backButton->SetVisible(MayLeaveQueue());
    ui.OnTap("chatButton", {this, &RandomPrebattleScreen::OnButtonPressed}, SOUND_BUTTON_OPEN)
        ->SetVisible(!hangarContext->GetHangarTutorial()->IsTutorialActive());
    ReverseControlChildrenForArabic(ui.Get("TotalVoduvHolder"));
    ReverseControlChildrenForArabic(ui.Get("WaitTimeHolder"));

    // However the wait ends, by a kick, by the player's own request or through the squad, the same
    // handler leads back to the garage.
    for (const ePlayerEvent event :
         {PLAYER_EVENT_KICKED_FROM_RANDOM_QUEUE, PLAYER_EVENT_DEQUEUED_RANDOM, PLAYER_EVENT_SQUAD_DEQUEUED})
    {
        subscriptions.Add(&AccountSingleton::Instance()->GetPlayerEvents(), event,
                          {this, &RandomPrebattleScreen::OnDequeuedRandom});
    }

    if (GameOptions::GetOptionValue<bool>(GENERAL_GROUP, GENERAL_SHOW_CHAT_ON_PREBATTLE))
    {
        // The wait runs on the screen itself, so each `StopAnimations` in this class also cancels
        // the pending chat.
        WaitAnimation(kChatDelay)
            ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &RandomPrebattleScreen::OnShowChatTimerExpire});
    }
}

void RandomPrebattleScreen::UnloadResources()
{
    StopAnimations();
    RemoveFromGroup();
    subscriptions.Clear();
    RemoveAllControls();
    hangarContext.Reset();
}

void RandomPrebattleScreen::WillAppear()
{
    if (hangarContext)
    {
        hangarContext->GetNotificationSystem()->SetActiveNotifications(NOTIFICATIONS_NONE);
    }
    RenderManager::Instance()->SetFPS(LobbyBaseScreen::FRAME_RATE);
    FillUserTankIcon();
    ControlBinder(this).Get<ExternalChatAlertIcon>("chatButton/unreadCount")->UpdateCount();
    screenTimer->Start();
    // The monitor may call `OnReceiveQueueInfo` from within this call, with figures it has already
    // received, so the controls must be loaded by now.
    ScreensFlow::Instance()->GetRandomQueueMonitor().SetListener(this);
}

void RandomPrebattleScreen::WillDisappear()
{
    // Without this the delayed chat could still fire after the screen has gone.
    StopAnimations();
    UpdateHangarTutorialBattleWaitTime();
    screenTimer->Stop();
    // The monitor keeps a plain pointer and goes on counting without a listener, so it must let go
    // of the screen here.
    ScreensFlow::Instance()->GetRandomQueueMonitor().SetListener(nullptr);
}

void RandomPrebattleScreen::FillUserTankIcon()
{
    auto* cell = ControlBinder(this).Get<UIHangarTankCell>("TankCell");
    HangarTank* tank = hangarContext->GetHangarTank();
    // The tank is loaded before its descriptor is looked at, since the cell is shown and filled
    // only when there is one.
    if (tank)
    {
        tank->Load();
    }
    cell->SetVisible(tank && tank->GetDescriptor());
    if (cell->GetVisible())
    {
        cell->SetHangarContext(hangarContext.Get());
        cell->ApplyTank(tank, 0, ItemCompactDescr::INVALID_VALUE);
    }
}

void RandomPrebattleScreen::OnReceiveQueueInfo(const RandomQueueInfo& info)
{
    const ControlBinder ui(this);
    for (const auto& [tankClass, cell] : kClassCells)
    {
        ui.SetText(Format("VoduvByType/%s/Value", cell), std::to_wstring(CountAt(info.voduvByType, tankClass)));
    }

    uint64 total = 0;
    // Entry 0 is skipped because no vehicle has that level. Only levels add to the total; adding
    // the classes too would count everyone twice. With {0, 3, 5} the first two cells show 3 and 5,
    // the other eight show 0, and the total is 8.
    for (std::size_t level = 1; level <= kTopLevel; ++level)
    {
        const uint32 count = CountAt(info.voduvByLevel, level);
        ui.SetText(Format("VoduvByLevel/Cell_%d/Value", level), std::to_wstring(count));
        total += count;
    }
    ui.SetText("TotalVoduvHolder/Value", std::to_wstring(total));
}

void RandomPrebattleScreen::OnTimerUpdated(unsigned seconds)
{
    // Minutes are not carried into hours: 125 seconds read 02:05 and 3700 read 61:40.
    ControlBinder(this).SetText("WaitTimeHolder/Value", Format(L"%02d:%02d", seconds / 60, seconds % 60));
}

void RandomPrebattleScreen::OnBackPressed()
{
    UISounds::Instance()->PlayButtonClose();
    if (MayLeaveQueue())
    {
        AccountGameLogic& logic = *AccountSingleton::Instance()->GetAccountGameLogic();
        // In a squad the whole team is set to not ready, while a lone player leaves the queue
        // directly. Neither closes the screen; that waits for the event.
        ClientPrebattle::GetCurrent() ? logic.PrebattleTeamNotReady(ClientPrebattle::SQUAD_TEAM)
                                      : logic.DequeueFromRandom();
    }
}

void RandomPrebattleScreen::OnDequeuedRandom()
{
    // The chat must not open by itself while the garage is on its way.
    StopAnimations();
    // Out of the garage's group, this screen and a chat over it are unloaded once the garage is back.
    if (UIScreen* chat = Screens::Get(SCREEN_EXTERNAL_CHAT); chat && chat->IsLoaded())
    {
        AddToGroup(SCREEN_GROUP_RANDOM_QUEUE);
        chat->AddToGroup(SCREEN_GROUP_RANDOM_QUEUE);
    }
    else
    {
        RemoveFromGroup();
    }
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
}

void RandomPrebattleScreen::ShowChatScreen()
{
    // Both the button and the timer end here. If the player has opened the chat by hand before the
    // timer fires, another screen is current and the second call does nothing.
    if (Screens::GetCurrentId() == SCREEN_RANDOM_PREBATTLE)
    {
        Logger::Debug("RandomPrebattleScreen::ShowChatScreen()");
        LobbyBaseScreen::Open(SCREEN_EXTERNAL_CHAT, SCREEN_RANDOM_PREBATTLE);
    }
}

void RandomPrebattleScreen::UpdateHangarTutorialBattleWaitTime()
{
    constexpr char kWaitKey[] = "timeInQueueForCurrentLesson";
    // The session still knows the name when the screen goes because the connection has.
    const std::string& player = hangarContext->GetSessionContext()->GetPlayerName();
    // The archive's name starts with the player's name, so accounts on one device keep separate
    // times. The waits add up: 40 stored seconds and a new wait of 25 give 65.
    KeyedArchive* state = ApplicationData().GetOrCreateArchive(player + GameOptions::HANGAR_TUTORIAL_STATE);
    state->SetInt32(kWaitKey, state->GetInt32(kWaitKey) + static_cast<int32>(screenTimer->GetSeconds()));
    GameOptions::Instance()->SaveApplicationData();
}
