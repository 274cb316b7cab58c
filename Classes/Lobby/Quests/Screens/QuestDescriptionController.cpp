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
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/UIHangarHelpers.h"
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
#include "Classes/UICommon/Buttons/UICheckBox.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/UITable/UITable.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Screens/UIScreen.h"

#include <set>

using namespace Pelma;

namespace
{
constexpr float kStackGap = 10;
constexpr char kColumn[] = "Content/scrollContainerControl";

std::wstring RewardText(const QuestsStructs::Quest& quest)
{
    const QuestsStructs::QuestBonus& bonus = quest.bonus;
    switch (quest.GetRewardType())
    {
    case QuestsStructs::REWARD_CREDITS:
        return StringFormat(L"%(amount)", "amount:Currency", bonus.credits);
    case QuestsStructs::REWARD_GOLD:
        return StringFormat(L"%(amount)", "amount:Currency", bonus.gold);
    case QuestsStructs::REWARD_XP:
        return StringFormat(L"%(amount)", "amount:Currency", bonus.xp);
    case QuestsStructs::REWARD_FREE_XP:
        return StringFormat(L"%(amount)", "amount:Currency", bonus.freeXP);
    case QuestsStructs::REWARD_CREW_XP:
        return StringFormat(L"%(amount)", "amount:Currency", bonus.tankmenXP);
    case QuestsStructs::REWARD_PREMIUM:
        return StringFormat(LocalizedString("#quests:DescrScreen/RewardType/Premium"), "days:%d", bonus.premium);
    default:
        return {};
    }
}

/// The currency icon's frame by reward type; -1 for none.
int RewardFrame(QuestsStructs::eRewardType type)
{
    switch (type)
    {
    case QuestsStructs::REWARD_CREDITS:
        return UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT;
    case QuestsStructs::REWARD_GOLD:
        return UIHangarHelpers::CURRENCY_ICON_FRAME_GOLD;
    case QuestsStructs::REWARD_XP:
        return UIHangarHelpers::CURRENCY_ICON_FRAME_XP;
    case QuestsStructs::REWARD_FREE_XP:
        return UIHangarHelpers::CURRENCY_ICON_FRAME_FREE_XP;
    case QuestsStructs::REWARD_CREW_XP:
        return UIHangarHelpers::CURRENCY_ICON_FRAME_CREW_XP;
    default:
        return -1;
    }
}
} // namespace

QuestDescriptionController::QuestDescriptionController(LobbyBaseScreen* screen, const QuestsStructs::Quest& shown)
    : LobbyBaseController(screen)
    , quest(MakeRef<QuestsStructs::Quest>(shown))
    , package(LoadPackage(PACKAGE))
    , rules(MakeRef<VoduvGameLogic>(GetHangarContext()))
{
    page = package ? package->GetControl("QuestDescription") : nullptr;
    headerRight = package ? package->GetControl("HeaderRightControl") : nullptr;
    if (!page)
    {
        page = MakeRef<UIControl>();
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
        skip->SetVisible(data && data->GetSkip() < 1 && quest->GetStatus() != QuestsStructs::QUEST_COMPLETED);
    }
    if (UICheckBox* box = Box())
    {
        box->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHECKBOX));
        box->SetDelegate(this);
        box->SetChecked(true, false);
    }
}

QuestDescriptionController::~QuestDescriptionController()
{
    if (UICheckBox* box = Box())
    {
        box->SetDelegate(nullptr);
    }
}

UICheckBox* QuestDescriptionController::Box() const
{
    return page->FindByPath<UICheckBox>(std::string(kColumn) + "/Voduv/InHangar");
}

void QuestDescriptionController::Activate(UIControl* contentControl)
{
    SwitchHeaderRightContentToCustomControl(headerRight.Get());
    if (contentControl)
    {
        contentControl->AddControl(page.Get());
        contentControl->UpdateChildrenLayout();
    }
    FillPage();
    active = true;
    FilterInHangar(IsFilterInHangar());
    if (QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager())
    {
        slots->AddEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED,
                        {this, &QuestDescriptionController::OnQuestUpdated});
    }
}

void QuestDescriptionController::Deactivate()
{
    if (QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager())
    {
        slots->RemoveEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED,
                           {this, &QuestDescriptionController::OnQuestUpdated});
    }
    if (auto* table = page->FindByPath<UITable>(std::string(kColumn) + "/VoduvTable"))
    {
        table->SetModel(nullptr);
    }
    model.Reset();
    active = false;
    page->RemoveFromParent();
}

void QuestDescriptionController::OnQuestUpdated()
{
    const QuestsSlotsManager* slots = GetHangarContext()->GetQuestsSlotsManager();
    if (const QuestsStructs::Quest* updated = slots ? slots->GetQuest(quest->id) : nullptr)
    {
        quest = MakeRef<QuestsStructs::Quest>(*updated);
        FillPage();
        FilterInHangar(IsFilterInHangar());
    }
}

bool QuestDescriptionController::IsFilterInHangar() const
{
    const UICheckBox* box = Box();
    return box && box->GetChecked();
}

void QuestDescriptionController::FilterInHangar(bool onlyOwned)
{
    if (UICheckBox* box = Box())
    {
        box->SetChecked(onlyOwned, false);
    }
    if (!active)
    {
        return;
    }
    if (auto* table = page->FindByPath<UITable>(std::string(kColumn) + "/VoduvTable"); table && model)
    {
        QuestVoduvTableModelFilter filter(model.Get());
        table->ApplyFilter(onlyOwned ? &filter : nullptr);
    }
    RefreshScroll();
}

void QuestDescriptionController::ValueChanged(UICheckBox* /*box*/, bool checked)
{
    if (active)
    {
        FilterInHangar(checked);
    }
}

void QuestDescriptionController::FillPage()
{
    SetHeaderTitle(quest->name);
    int32_t current = 0;
    int32_t target = 0;
    quest->GetProgressValues(current, target);
    page->UpdateChildrenLayout();

    auto* table = page->FindByPath<UITable>(std::string(kColumn) + "/VoduvTable");
    model = MakeRef<QuestVoduvTableModel>(package.Get());
    model->SetVehiclePressedMessage({this, &QuestDescriptionController::OnVehiclePressed});
    if (table)
    {
        model->SetColumnWidth((page->GetSize().x - 2 * table->GetPosition().x) /
                              static_cast<float>(std::max(1, model->GetColumnsCount())));
    }
    LoadVehiclesToModel();
    if (table)
    {
        table->SetModel(model.Get());
    }

    const ControlBinder column(page->FindByPath(kColumn) ? page->FindByPath(kColumn) : page.Get());
    if (UIControl* progress = column.Find("Progress"))
    {
        progress->SetVisible(target > 0);
        if (target > 0)
        {
            column.SetText("Progress/Value", StringFormat(L"%(current) / %(total)", "current:Currency", current,
                                                          "total:Currency", target));
            if (auto* bar = column.Find<UIHangarTankBaseParamBar>("Progress/Bar"))
            {
                // In 64 bits: a large target would wrap the product.
                bar->SetValue(static_cast<float>(static_cast<int64_t>(current) * 100 / target));
            }
        }
    }
    if (UIControl* reward = page->FindByPath("Reward/Content"))
    {
        const ControlBinder line(reward);
        line.SetText("Amount", RewardText(*quest));
        const int frame = RewardFrame(quest->GetRewardType());
        if (UIControl* icon = line.Find("Icon"))
        {
            icon->SetVisible(frame >= 0);
            icon->SetSpriteFrame(std::max(frame, 0));
        }
    }
    if (auto* text = column.Find<UIStaticText>("Conditions/Description"))
    {
        text->SetText(quest->description, {text->GetSize().x, -1});
        text->SetSize({text->GetSize().x, text->GetTextSize().y});
        if (UIControl* conditions = column.Find("Conditions"))
        {
            conditions->SetSize({conditions->GetSize().x, text->GetPosition().y + text->GetSize().y});
        }
    }
    column.SetText("Voduv/InHangarCaptionMatch",
                   StringFormat(LocalizedString("#quests:DescrScreen/VoduvMatch"), "matchedVehicles:C",
                                model->GetVehiclesInHangar(), "totalVehicles:C", model->GetTotalVehicles()));
    RefreshScroll();
}

void QuestDescriptionController::LoadVehiclesToModel()
{
    HangarContext* context = GetHangarContext();
    VoduvTreeInfoCache* trees = context->GetVoduvTreeInfoCache();
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        trees->LoadNationSettings(nation);
    }
    const QuestCondition* conditions = quest->conditions.GetQuestCondition();
    const auto accepts = [conditions](const Tank* tank) {
        return tank && !tank->IsSecret() && (!conditions || conditions->CanAcceptVehicle(tank));
    };
    std::vector<std::pair<ItemCompactDescr, bool>> listed;
    std::set<ItemCompactDescr> owned;
    for (const RefPtr<VehicleProperties>& vehicle : context->GetAccountRepository()->GetInventoryData()->GetVehicles())
    {
        const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle->GetCompactDescr());
        if (type && accepts(type->tank) && owned.insert(vehicle->GetCompactDescr()).second)
        {
            listed.emplace_back(vehicle->GetCompactDescr(), true);
        }
    }
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        const VoduvTreeNationData* tree = trees->GetNationVoduvTechTreeData(nation);
        for (uint32_t index = 0; tree && index < tree->GetNationTankListSize(); ++index)
        {
            const TreeTankInfo* entry = tree->GetTankTechTreeInfoByIndex(index);
            const VehicleType* type = entry ? VehicleCache::Instance()->GetVehicle(entry->vehicle) : nullptr;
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

void QuestDescriptionController::RefreshScroll()
{
    UIControl* column = page->FindByPath(kColumn);
    if (!column)
    {
        return;
    }
    float y = kStackGap;
    for (const RefPtr<UIControl>& child : column->GetChildren())
    {
        if (child->GetVisible())
        {
            child->SetPosition({child->GetPosition().x, y});
            y += child->GetSize().y + kStackGap;
        }
    }
    column->SetSize({column->GetSize().x, y});
}

void QuestDescriptionController::OnVehiclePressed(BaseObject* /*caller*/, void* /*userData*/, void* data)
{
    const ItemCompactDescr vehicle(data);
    const uint32_t state = rules->InitNodeState(vehicle);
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
    const auto dialog = MakeRef<WarningDialog>(GetScreen()->GetRect(), false, "WarningDialogWithoutCaption");
    dialog->SetDialogText(LocalizedString("#quests:DescrScreen/SkipDialog/Descr1"));
    dialog->SetOkMessage({this, &QuestDescriptionController::OnSkipConfirmed});
    dialog->Show(GetScreen());
}

void QuestDescriptionController::OnSkipConfirmed()
{
    AccountRepository* repository = GetHangarContext()->GetAccountRepository();
    const int slot = repository->GetQuestsData()->GetQuestSlotIndex(quest->id);
    if (slot < 0)
    {
        return;
    }
    ScreensFlow::Instance()->StartFading({});
    repository->GetQuestsRequester()->SkipQuest(slot, {this, &QuestDescriptionController::OnSkipResponse});
}

void QuestDescriptionController::OnSkipResponse(const CommandResponse* response)
{
    ScreensFlow::Instance()->StopFading();
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        GetScreen()->GetControllerStack()->PopController();
    }
}
