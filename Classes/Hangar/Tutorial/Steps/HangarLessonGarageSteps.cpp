/*
 * Carries out the tutorial's actions in the garage: changing the carousel's filter and selection,
 * showing the objective and the reward, and explaining the missing XP and the slider. Most steps
 * do their work in Start and finish there, and the filter steps do so even when there is no garage
 * screen. Two may last longer: SetTutorialObjectiveStep tries again on Update until the main
 * controller is on top, and LessonCompletedNotificationStep waits for its notification to be
 * closed. Both take the reward from the shop data for a lesson and for the nation of the vehicle
 * in the hangar.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonGarageSteps.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Carousel/HangarFilter.h"
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UISlider.h"

using namespace Pelma;

namespace
{
// Gives null while the garage screen does not exist, so callers check the result.
UIHangarVoduvListController* GarageCarousel()
{
    const auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    return garage ? garage->GetCarousel() : nullptr;
}

// Returns a reference into the shop data, or to an empty bonus for an id outside the list. With 5
// bonuses, the ids 0 to 4 are looked up, and 5 or a negative id gives the empty one.
const ShopPrices::TutorialLessonBonus& BonusOf(const HangarTutorial* tutorial, TutorialIds::Enum lesson)
{
    // Static, because the reference returned has to outlive this call.
    static const ShopPrices::TutorialLessonBonus none;
    const auto& bonuses = tutorial->GetHangarContext()->GetAccountRepository()->GetShopData()->tutorialBonuses;
    return lesson >= 0 && lesson < static_cast<int>(bonuses.size()) ? bonuses[lesson] : none;
}

// Without a vehicle in the hangar the nation is Unknown.
Nations::eNationId HangarNation(const HangarTutorial* tutorial)
{
    const HangarTank* vehicle = tutorial->GetHangarContext()->GetHangarTank();
    return vehicle ? vehicle->GetNation() : Nations::Unknown;
}

constexpr Color kGhostColor{1, 1, 1, 0.5f};
} // namespace

SetVoduvListFilterStep::SetVoduvListFilterStep(HangarTutorial* tutorial, HangarFilter* filter, bool permanent)
    : HangarLessonStep(tutorial)
    , filter(filter)
    , permanent(permanent)
{
}

SetVoduvListFilterStep::~SetVoduvListFilterStep() = default;

void SetVoduvListFilterStep::Start()
{
    if (UIHangarVoduvListController* carousel = GarageCarousel())
    {
        // The permanent flag is only handed on; RestoreVoduvListFilterStep is the step that calls
        // for the filter's restoring.
        carousel->ReplaceFilter(filter.Get(), permanent);
    }
    Finish();
}

void RestoreVoduvListFilterStep::Start()
{
    if (UIHangarVoduvListController* carousel = GarageCarousel())
    {
        carousel->RestoreFilter();
    }
    Finish();
}

void Select2ndLevelTankStep::Start()
{
    GetTutorial()->GetHangarContext()->GetAccountRepository()->GetHangarVoduvList()->SelectTankByCompDescr(
        GetTutorial()->Get2ndLevelVehicle());
    Finish();
}

SetTutorialObjectiveStep::SetTutorialObjectiveStep(HangarTutorial* tutorial, TutorialIds::Enum lesson,
                                                   TutorialIds::Enum bonusLesson)
    : HangarLessonStep(tutorial)
    , lessonId(lesson)
    , bonusLessonId(bonusLesson)
{
}

// Finishes at once if the objective can be set now. Otherwise the step stays active and Update
// repeats the attempt.
void SetTutorialObjectiveStep::Start()
{
    if (TrySet())
    {
        Finish();
    }
}

void SetTutorialObjectiveStep::Update(float /*timeElapsed*/)
{
    // Another view may be on top for a moment, as when the garage opens a dialog; the objective waits for it to go.
    if (TrySet())
    {
        Finish();
    }
}

// Returns false as long as the garage is absent or another controller is on top, and true once the
// objective is set or hidden.
bool SetTutorialObjectiveStep::TrySet()
{
    auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    // Without a garage, an empty list takes its place. Binding it to a const reference keeps it
    // alive until the end of the function.
    const auto& controllers =
        garage ? garage->GetControllerStack()->GetControllers() : std::vector<RefPtr<AbstractController>>{};
    AbstractController* top = controllers.empty() ? nullptr : controllers.back().Get();
    // Exactly this type is required, which also makes the static_cast below valid.
    if (!top || typeid(*top) != typeid(HangarMainController))
    {
        return false;
    }
    auto* controller = static_cast<HangarMainController*>(top);
    // No lesson means that the objective shown is to be hidden. Returning here also keeps NONE
    // from being used as an index into the lesson names.
    if (lessonId == TutorialIds::NONE)
    {
        controller->HideTutorialObjective(true);
        return true;
    }

    // A text set on the step goes before the lesson's own title.
    const std::wstring title =
        !text.empty() ? text
                      : LocalizedString(Format("#hangar_tutorial:task/%s", TutorialIds::TutorialLessonNames[lessonId]));
    // A lesson without a reward shows none.
    const char* partName = nullptr;
    int amount = 0;
    // The reward is looked up by bonusLessonId, so an objective can show the reward of a different
    // lesson than its own.
    UIHangarHelpers::GetPrimaryTutorialBonus(BonusOf(GetTutorial(), bonusLessonId), HangarNation(GetTutorial()),
                                             partName, amount);
    controller->SetTutorialObjective(lessonId, title, amount, partName, animated);
    return true;
}

LessonCompletedNotificationStep::LessonCompletedNotificationStep(HangarTutorial* tutorial, TutorialIds::Enum lesson,
                                                                 TutorialIds::Enum bonusLesson)
    : HangarLessonStep(tutorial)
    , lessonId(lesson)
    , bonusLessonId(bonusLesson)
{
}

// Start does not finish the step. The interface stays locked until HandleAction learns that the
// notification was closed.
void LessonCompletedNotificationStep::Start()
{
    // The system takes over the one reference.
    GetTutorial()->GetHangarContext()->GetNotificationSystem()->AddAndReleaseNotification(
        new TutorialLessonCompleteNotification(lessonId, BonusOf(GetTutorial(), bonusLessonId),
                                               HangarNation(GetTutorial())));
    GetUILayer()->LockInterface();
}

void LessonCompletedNotificationStep::HandleAction(HangarAction action)
{
    // Other actions leave both the step and the lock as they are.
    if (action == ACTION_LESSON_NOTIFICATION_CLOSED)
    {
        GetUILayer()->UnlockInterface();
        Finish();
    }
}

ShowNotEnoughXpStep::ShowNotEnoughXpStep(HangarTutorial* tutorial, std::string controlPath)
    : HangarLessonStep(tutorial)
    , controlPath(std::move(controlPath))
{
}

// Highlights the control and tells how much XP the selected vehicle still lacks for the vehicle to
// unlock in its nation. With no vehicle selected, the highlight is drawn but no dialog follows.
void ShowNotEnoughXpStep::Start()
{
    UIControl* control = GetControlByPath(controlPath);
    if (!control)
    {
        ReportUnknownControl(controlPath);
        Finish();
        return;
    }
    Rect rect = control->GetRect(true);
    // Without a star the whole control is highlighted. A star at x 50 with a pivot of 10 and a
    // width of 20 sets the width to 60.
    if (const UIControl* star = control->FindByPath("star"))
    {
        // From the control's left edge to the end of the star.
        rect.dx = star->GetPosition().x - star->GetPivotPoint().x + star->GetSize().x;
    }
    UIHangarTutorialLayer* layer = GetUILayer();
    UIControl* highlight = layer->HighlightRect(rect, true, nullptr);

    const AccountRepository* repository = GetTutorial()->GetHangarContext()->GetAccountRepository();
    const HangarTank* selected = repository->GetHangarVoduvList()->GetSelectedTank();
    if (!selected)
    {
        Finish();
        return;
    }
    const int cost = GetVehicleXpCost(GetTutorial()->GetVehicleUnlock(selected->GetNation()));
    const int xp = repository->GetStatsData()->GetVehicleXP(selected->GetItemCompactDescr());
    // The message names the difference, not the full price: a cost of 500 with 320 XP earned gives
    // 180.
    const std::wstring message =
        StringFormat(LocalizedString("#hangar_tutorial:hangar/task_tank_new/hint1"), "xp:C", cost - xp);
    layer->ShowDialog(message, highlight, {true, UIHangarTutorialLayer::SIDE_BELOW, {}});
    Finish();
}

// Reads the XP cost from the vehicle's parent in the tech tree. An unknown or premium vehicle, or
// one without a suitable parent, costs 0.
int ShowNotEnoughXpStep::GetVehicleXpCost(ItemCompactDescr vehicle) const
{
    const Tank* tank = VehicleCache::Instance()->GetVehicleList().FindTank(vehicle);
    if (!tank || tank->IsPremium())
    {
        return 0;
    }
    VoduvTreeInfoCache* trees = GetTutorial()->GetHangarContext()->GetVoduvTreeInfoCache();
    const Nations::eNationId nation = vehicle.GetNationID();
    // Noted before loading, so that only a tree loaded by this call is unloaded again and one in
    // use elsewhere stays.
    const bool wasLoaded = trees->IsLoadedNationVoduv(nation);
    trees->LoadNationSettings(nation);
    const TreeTankInfo::RequiredTank* parent = trees->GetSuitableRequiredItem(vehicle, ItemCompactDescr::INVALID_VALUE);
    // The cost is copied out before the unloading, because the parent entry belongs to the tree's
    // data.
    const int cost = parent ? parent->xpCost : 0;
    if (!wasLoaded)
    {
        trees->UnloadNationSettings(nation);
    }
    return cost;
}

SliderAnimationStep::SliderAnimationStep(HangarTutorial* tutorial, std::string sliderPath)
    : HangarLessonStep(tutorial)
    , sliderPath(std::move(sliderPath))
{
}

// Start finishes the step while the ghost is still moving, and the animation's end event points to
// this object. Stopping the animation keeps it from calling a destroyed step.
SliderAnimationStep::~SliderAnimationStep()
{
    if (ghost)
    {
        ghost->StopAnimations();
    }
}

// Lets a half-transparent copy of the thumb glide to the slider's far end, while the slider keeps
// its value.
void SliderAnimationStep::Start()
{
    auto* slider = dynamic_cast<UISlider*>(GetControlByPath(sliderPath));
    if (!slider || !slider->GetThumb())
    {
        ReportUnknownControl(sliderPath);
        Finish();
        return;
    }
    thumb = slider->GetThumb();
    ghost = thumb->Clone();
    // Only the thumb's own background is wanted, so the copy's children go. It also takes no
    // input.
    ghost->RemoveAllControls();
    ghost->SetInputEnabled(false, true);
    GetUILayer()->AddControl(ghost.Get());

    const float value = slider->GetValue();
    // The slider is moved to its maximum just to learn where the thumb would stand, then set back.
    // A slider at 30 of 100 goes to 100, is measured and returns to 30.
    slider->SetValue(slider->GetMaxValue());
    const Vector2 end = thumb->GetPosition(true);
    slider->SetValue(value);

    ghost->SetPosition(end, true);
    // The position is set in absolute coordinates and read back in those of the ghost's parent,
    // which is what PositionAnimation is given.
    target = ghost->GetPosition();
    ghost->GetBackground()->SetColor(kGhostColor);
    StartAnimation();
    Finish();
}

// Needs target to be set first. The start is read from the thumb on every call, so a run begins
// wherever the thumb stands at that moment.
void SliderAnimationStep::StartAnimation()
{
    if (!ghost || !thumb)
    {
        return;
    }
    ghost->SetPosition(thumb->GetPosition(true), true);
    ghost->PositionAnimation(target, kSlideSeconds, Interpolation::EaseInEaseOut, 0)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &SliderAnimationStep::OnAnimationFinished});
}
