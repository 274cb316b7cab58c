/*
 * Shows the quest slots, plays their waiting changes batch by batch and opens a quest's page when
 * it is selected. Activate subscribes to the slots manager, draws the slots, starts the refresh
 * timer and then starts the queue. From there BuildQuestRefreshQueue and OnChangeAnimationComplete
 * take turns: one hands a batch to the page, the other looks for the next when the animation ends.
 * The ready flag keeps a second batch from starting while one is playing or the page is inactive.
 */
#include "Classes/Lobby/Quests/Screens/QuestsHomeController.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/VehiclesXPBonusObserver.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/Lobby/Quests/Screens/QuestDescriptionController.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>
#include <map>

using namespace Pelma;

QuestsHomeController::QuestsHomeController(LobbyBaseScreen* screen)
    : LobbyBaseController(screen)
{
    const RefPtr<UIPackage> package = LoadPackage(PACKAGE);
    page = RefPtr<UIQuestsHome>(package ? package->GetControl<UIQuestsHome>("QuestsHome") : nullptr);
    if (!page)
    {
        page = MakeRef<UIQuestsHome>();
    }
    page->SetDelegate(this);
    page->SetPackageLoader(this);
}

QuestsHomeController::~QuestsHomeController()
{
    // The timer's callback captures this controller and the page points to it twice, so all three
    // ties are cut before it goes.
    refreshTimer.Stop();
    page->SetDelegate(nullptr);
    page->SetPackageLoader(nullptr);
}

void QuestsHomeController::Activate(UIControl* contentControl)
{
    SetHeaderTitleLocalizeKey("#quests:HomeScreen/Header");
    if (QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager())
    {
        slots->AddEvent(QuestsSlotsManager::EVENT_HISTORY_CHANGED,
                        {this, &QuestsHomeController::BuildQuestRefreshQueue});
        slots->AddEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED, {this, &QuestsHomeController::ShowSlots});
    }
    HideHeaderRightContent();
    if (contentControl)
    {
        contentControl->AddControl(page.Get());
        contentControl->UpdateChildrenLayout();
    }
    ShowSlots();
    SetQuestListRefreshTimer();
    page->SetDelegate(this);
    // Deactivate leaves the flag false, and the queue returns at once while it is, so it has to be
    // set before the call. The slots are drawn earlier, so that changes play over a filled page.
    ready = true;
    BuildQuestRefreshQueue();
}

void QuestsHomeController::Deactivate()
{
    if (QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager())
    {
        slots->RemoveEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED, {this, &QuestsHomeController::ShowSlots});
        slots->RemoveEvent(QuestsSlotsManager::EVENT_HISTORY_CHANGED,
                           {this, &QuestsHomeController::BuildQuestRefreshQueue});
    }
    refreshTimer.Stop();
    page->SetDelegate(nullptr);
    page->RemoveFromParent();
    ready = false;
}

void QuestsHomeController::ShowSlots()
{
    const QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager();
    for (int slot = 0; slots && slot < QuestsSlotsManager::SLOT_COUNT; ++slot)
    {
        page->SetQuest(slot, slots->GetQuest(slot));
    }
}

void QuestsHomeController::SetQuestListRefreshTimer()
{
    const VehiclesXPBonusObserver* observer = GetHangarContext()->GetXPBonusObserver();
    if (!observer)
    {
        return;
    }
    const DateTime reset = observer->GetNearestXPResetLocalTime();
    page->SetQuestRefreshTime(reset);
    // At least one second, even if the reset has just passed: 90 seconds ahead starts the timer
    // with 90, 5 seconds ago with 1. The callback runs this method again and so reads the next
    // reset time afresh.
    const int64_t seconds = std::max<int64_t>(1, reset - DateTime::Now());
    refreshTimer.Start(static_cast<float>(seconds), false,
                       Timer::Callback(this, [this](Timer*, float) { SetQuestListRefreshTimer(); }));
}

void QuestsHomeController::BuildQuestRefreshQueue()
{
    QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager();
    if (!ready || !slots)
    {
        return;
    }
    // Of the kinds of change that wait, the one that the last slot to bring a new kind has; its slots play together.
    std::map<int, std::vector<int>> groups;
    // Only a starting value: the first slot with a waiting item replaces it. If no slot has one,
    // the map is empty and the lookup below ends the method.
    int chosen = QUEST_ACTION_NEW_QUEST;
    for (int slot = 0; slot < QuestsSlotsManager::SLOT_COUNT; ++slot)
    {
        const SlotHistoryItem* first = slots->GetFirstHystoryItem(slot);
        if (!first)
        {
            continue;
        }
        // The map grows only when a kind is new to it. If slots 0, 1 and 2 wait with kinds A, B
        // and A, slot 1 is the last to add one, so B plays first and slots 0 and 2 are left for a
        // later round.
        const size_t before = groups.size();
        groups[first->action].push_back(slot);
        if (groups.size() > before)
        {
            chosen = first->action;
        }
    }
    const auto group = groups.find(chosen);
    if (group == groups.end() || group->second.empty())
    {
        return;
    }
    // Cleared before the items are applied, so that a history event raised during the loop returns
    // at the check above and starts no second batch.
    ready = false;
    for (const int slot : group->second)
    {
        slots->ApplyFirstHistoryItem(slot);
    }
    page->ChangeQuestsInSlots(*slots, group->second, chosen);
}

void QuestsHomeController::OnChangeAnimationComplete()
{
    // Looks for the next batch at once. When nothing waits, the flag stays true and the next
    // history event can start one.
    ready = true;
    BuildQuestRefreshQueue();
}

void QuestsHomeController::OnQuestSelected(int index)
{
    const QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager();
    const QuestsStructs::Quest* quest =
        slots && index >= 0 && index < QuestsSlotsManager::SLOT_COUNT ? slots->GetQuest(index) : nullptr;
    // An index out of range, a missing manager and an empty slot all end here without opening a
    // page.
    if (!quest || quest->IsNone())
    {
        return;
    }
    // The new controller copies the quest, so the slot's pointer is not needed after this line.
    const RefPtr controller = MakeRef<QuestDescriptionController>(GetScreen(), *quest);
    GetScreen()->GetControllerStack()->PushController(controller.Get());
}
