/*
 * Runs one quest's page: it fills the texts and the vehicle table, reacts to presses and sends the
 * skip request. The constructor copies the quest and prepares the header, Activate attaches the
 * page and subscribes to description changes, and Deactivate undoes both. The first fill and each
 * later update take the same path through SetQuestDescription, which builds a new table model from
 * the inventory and the nations' trees. A press on a row comes back through the model's message
 * and is routed by the vehicle's state. Skipping is a chain of callbacks: button, dialog, request,
 * response.
 */
#include "Classes/Lobby/Quests/Screens/QuestDescriptionController.h"

#include "Classes/Common/Items/Nations.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Lobby/Quests/Conditions/QuestCondition.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/Lobby/Quests/Screens/QuestVoduvTableModel.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Quests/QuestsData.h"
#include "Classes/NQ/Account/Quests/QuestsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/UITable/UITable.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Screens/UIScreen.h"

#include <set>

using namespace Pelma;

// The quest is copied, so the page does not depend on how long the caller's object lives. The
// parameter has another name than the member, so that `quest` in the body means the copy.
QuestDescriptionController::QuestDescriptionController(LobbyBaseScreen* screen, const QuestsStructs::Quest& shown)
    : LobbyBaseController(screen)
    , quest(MakeRef<QuestsStructs::Quest>(shown))
    , package(LoadPackage(PACKAGE))
    , rules(MakeRef<VoduvGameLogic>(GetHangarContext()))
{
    page = RefPtr(package ? package->GetControl<UIQuestDescription>("QuestDescription") : nullptr);
    headerRight = package ? package->GetControl("HeaderRightControl") : nullptr;
    // Empty controls stand in for a layout that did not load, so the other methods use page and
    // headerRight without null checks. Parts inside them, such as the table, are still looked up
    // and tested.
    if (!page)
    {
        page = MakeRef<UIQuestDescription>();
    }
    if (!headerRight)
    {
        headerRight = MakeRef<UIControl>();
    }
    if (auto* skip = headerRight->FindByName("SkipButton"))
    {
        skip->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &QuestDescriptionController::OnSkipPressed});
        skip->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
        const QuestsData* data = GetHangarContext()->GetAccountRepository()->GetQuestsData();
        // With no quests data the button stays hidden. A skip count of 0 and an unfinished quest
        // show it; a count of 1 or a completed quest hides it.
        skip->SetVisible(data && data->GetSkip() < 1 && quest->GetStatus() != QuestsStructs::QUEST_COMPLETED);
    }
    // No delegate yet: only the box is ticked, and the table is narrowed once it is filled.
    page->FilterInHangar(true);
}

QuestDescriptionController::~QuestDescriptionController()
{
    // The page is reference counted and may outlive this controller, so it must not keep a pointer
    // to it.
    page->SetDelegate(nullptr);
}

void QuestDescriptionController::Activate(UIControl* contentControl)
{
    SwitchHeaderRightContentToCustomControl(headerRight.Get());
    if (contentControl)
    {
        contentControl->AddControl(page.Get());
        contentControl->UpdateChildrenLayout();
    }
    SetQuestDescription();
    // The delegate has to be set before the filter call, which reaches the table through
    // OnTableFilterChanged. Passing the box's own value back leaves the tick as it is and narrows
    // the table that was just filled.
    page->SetDelegate(this);
    page->FilterInHangar(page->IsFilterInHangar());
    if (QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager())
    {
        slots->AddEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED,
                        {this, &QuestDescriptionController::OnQuestUpdated});
    }
}

void QuestDescriptionController::Deactivate()
{
    // Must name the same event and method as Activate, or a later change would still call a
    // controller whose page is detached.
    if (QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager())
    {
        slots->RemoveEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED,
                           {this, &QuestDescriptionController::OnQuestUpdated});
    }
    model.Reset();
    if (UITable* table = page->GetVoduvTable())
    {
        table->SetModel(nullptr);
    }
    page->SetDelegate(nullptr);
    page->RemoveFromParent();
}

void QuestDescriptionController::OnQuestUpdated()
{
    // Finds the quest again by its id. If the manager is missing or no longer has the quest, the
    // page keeps showing its last copy.
    const QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager();
    if (const QuestsStructs::Quest* updated = slots ? slots->GetQuest(quest->id) : nullptr)
    {
        quest = MakeRef<QuestsStructs::Quest>(*updated);
        SetQuestDescription();
        // The new table is narrowed as the old one was.
        page->FilterInHangar(page->IsFilterInHangar());
    }
}

void QuestDescriptionController::OnTableFilterChanged(bool onlyInHangar)
{
    // The model is null until the first fill and again after Deactivate, so a change of the box at
    // such a time only refreshes the scroll.
    if (UITable* table = page->GetVoduvTable(); table && model)
    {
        // The filter is a local that ends with this block, so ApplyFilter has to be done with it
        // when it returns. An unticked box passes null instead, for the full list.
        QuestVoduvTableModelFilter filter(model.Get());
        table->ApplyFilter(onlyInHangar ? &filter : nullptr);
    }
    page->RefreshScroll();
}

void QuestDescriptionController::SetQuestDescription()
{
    SetHeaderTitle(quest->name);
    int32_t current = 0;
    int32_t target = 0;
    quest->GetProgressValues(current, target);
    // The layout is brought up to date first because InitVoduvTable derives the column width from
    // the sizes and positions on the page.
    page->UpdateChildrenLayout();

    InitVoduvTable();
    if (UITable* table = page->GetVoduvTable())
    {
        table->SetModel(model.Get());
    }
    page->SetQuestProgress(current, target);
    page->SetQuestReward(quest->GetRewardType(), quest->bonus);
    page->SetQuestDescription(quest->description);
    // Both counts come from the model and not from the table, so the filter does not change them:
    // 3 owned vehicles and 7 others give 3 and 10 even while 3 rows show.
    page->SetMatchVoduvCount(model->GetVehiclesInHangar(), model->GetTotalVehicles());
    page->RefreshScroll();
}

void QuestDescriptionController::InitVoduvTable()
{
    model = MakeRef<QuestVoduvTableModel>(package.Get());
    model->SetVehiclePressedMessage({this, &QuestDescriptionController::OnVehiclePressed});
    if (const UITable* table = page->GetVoduvTable())
    {
        // Takes the table's left offset as the margin on both sides and shares the rest equally. A
        // page 1000 wide with the table at x 20 and 4 columns gives (1000 - 40) / 4 = 240. The
        // lower bound of 1 prevents a division by zero.
        model->SetColumnWidth((page->GetSize().x - 2 * table->GetPosition().x) /
                              static_cast<float>(std::max(1, model->GetColumnsCount())));
    }
    LoadVehiclesToModel();
}

// Collects in two passes, first the inventory and then the trees, so owned vehicles get the lower
// row numbers. With A and B owned and B and C in the trees, the rows are A, B and C, of which A
// and B are marked as owned.
void QuestDescriptionController::LoadVehiclesToModel()
{
    HangarContext* context = GetHangarContext();
    VoduvTreeInfoCache* trees = context->GetVoduvTreeInfoCache();
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        // The settings are loaded before the second pass below, which reads each nation's tree.
        trees->LoadNationSettings(nation);
    }
    const QuestCondition* conditions = quest->conditions.GetQuestCondition();
    // Both passes share this test, so an owned vehicle and one from a tree are held to the same
    // conditions. A quest without conditions takes each tank that is not secret.
    const auto accepts = [conditions](const Tank* tank) {
        return tank && !tank->IsSecret() && (!conditions || conditions->CanAcceptVehicle(tank));
    };
    std::vector<std::pair<ItemCompactDescr, bool>> listed;
    std::set<ItemCompactDescr> owned;
    for (const RefPtr<VehicleProperties>& vehicle : context->GetAccountRepository()->GetInventoryData()->GetVehicles())
    {
        const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle->GetCompactDescr());
        // The insert stands last, so the set receives accepted vehicles only. A second vehicle
        // with the same descriptor fails the insert and adds no row.
        if (type && accepts(type->tank) && owned.insert(vehicle->GetCompactDescr()).second)
        {
            listed.emplace_back(vehicle->GetCompactDescr(), true);
        }
    }
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        const VoduvTreeNationData* tree = trees->GetNationVoduvTechTreeData(nation);
        // A nation without tree data is passed over by the loop condition.
        for (uint32_t index = 0; tree && index < tree->GetNationTankListSize(); ++index)
        {
            const TreeTankInfo* entry = tree->GetTankTechTreeInfoByIndex(index);
            const VehicleType* type = entry ? VehicleCache::Instance()->GetVehicle(entry->vehicle) : nullptr;
            // The set holds only accepted vehicles, but an owned one that was refused above is
            // refused here too and does not come back as not owned.
            if (type && accepts(type->tank) && !owned.contains(entry->vehicle))
            {
                listed.emplace_back(entry->vehicle, false);
            }
        }
    }
    for (const auto& [vehicle, inHangar] : listed)
    {
        model->AddVehicle(vehicle, inHangar);
    }
}

void QuestDescriptionController::OnVehiclePressed(BaseObject* /*caller*/, void* /*userData*/, void* data)
{
    // The model hands over the descriptor in pointer form as caller data, which is why it is read
    // from the third argument and not from the user data.
    const ItemCompactDescr vehicle(data);
    const uint32_t state = rules->InitNodeState(vehicle);
    // The state is a set of bits and the inventory is tested first, so an owned vehicle leads to
    // the garage whether or not it is also marked as unlocked.
    if (state & TreeNodeState::IN_INVENTORY)
    {
        UISounds::TriggerSound(SOUND_BUTTON_CHOOSE);
        if (UIScreen* quests = Screens::Get(SCREEN_QUESTS))
        {
            quests->RemoveFromGroup();
        }
        if (auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE))
        {
            garage->SelectTankByCompactDescr(vehicle);
        }
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
        return;
    }
    UISounds::TriggerSound(SOUND_BUTTON_OPEN);
    if (state & TreeNodeState::UNLOCKED)
    {
        ShowcaseScreen::Open(vehicle, SCREEN_QUESTS, GetHangarContext());
    }
    else
    {
        ModulesTreeScreen::ShowModulesForVehicle(vehicle, SCREEN_QUESTS, GetHangarContext());
    }
}

void QuestDescriptionController::OnSkipPressed()
{
    // Nothing is sent yet; the request starts from the dialog's OK message.
    const auto dialog = MakeRef<WarningDialog>(GetScreen()->GetRect(), false, "WarningDialogWithoutCaption");
    dialog->SetDialogText(LocalizedString("#quests:DescrScreen/SkipDialog/Descr1"));
    dialog->SetOkMessage({this, &QuestDescriptionController::OnSkipConfirmed});
    dialog->Show(GetScreen());
}

void QuestDescriptionController::OnSkipConfirmed()
{
    AccountRepository* repository = GetHangarContext()->GetAccountRepository();
    // The slot is looked up on confirmation, as the quest may have left its slot while the dialog
    // was open. A negative index means that it is in none, and nothing is sent.
    const int slot = repository->GetQuestsData()->GetQuestSlotIndex(quest->id);
    if (slot < 0)
    {
        return;
    }
    // Fading starts after the slot check because OnSkipResponse is what ends it; started earlier,
    // it would stay on after the early return.
    ScreensFlow::Instance()->StartFading({});
    repository->GetQuestsRequester()->SkipQuest(slot, {this, &QuestDescriptionController::OnSkipResponse});
}

void QuestDescriptionController::OnSkipResponse(const CommandResponse* response)
{
    ScreensFlow::Instance()->StopFading();
    // Results from RES_SUCCESS upwards count as success and close the page; lower ones leave it
    // open. Popping may release this controller, so it should remain the last step.
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        GetScreen()->GetControllerStack()->PopController();
    }
}
