/*
 * Draws a card from the slot's own copy of a quest: the refresh methods write its data into named
 * child controls, and the animation methods carry the card from one quest or state to the next.
 * The content animations draw the body to a sprite, hide the live body and animate the sprite in a
 * separate holder, so the quest can be replaced while the old picture still burns. A caller
 * therefore starts the disappearing animations, sets the new quest and then starts the appearing
 * ones. Steps queued on one animation track run one after another, while different tracks run side
 * by side.
 */
#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/Lobby/LobbyBasePackageLoader.h"
#include "Classes/Lobby/Quests/Screens/UICroppedControl.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIQuestSlot);

namespace
{
// White with no alpha: a fade between this and Color::White changes the alpha only and never tints
// the control.
constexpr Color kClear{1, 1, 1, 0};
constexpr float kAppearScale = 0.8f;
// This and the next are shares of the duration: the new body waits for the first and grows for the
// second. Together they make about 0.97, so the growth is over just before the holder is hidden.
constexpr float kAppearWait = 0.6666667f;
constexpr float kAppearPart = 0.30555555f;
// How far the burn runs past each corner, measured along the diagonal.
constexpr float kBurnOvershoot = 20.0f;
// An eighth of a turn, in radians.
constexpr float kBurnAngle = 0.7853982f;
// A vector of length one that points up and left, since y grows downwards here. On a square card
// it stands at right angles to the path of the cut.
constexpr Vector2 kBurnDirection{-0.70710677f, -0.70710677f};
constexpr int kBurnTrack = 2;
// The reward's tracks differ from tracks 0 to 2 of the other animations, so that its steps do not
// queue up behind theirs on the same control.
constexpr int kRewardInTrack = 5;
constexpr int kRewardOutTrack = 6;
constexpr float kRewardSmall = 0.5f;
constexpr float kRewardHold = 0.6f;
constexpr Color kDimmed{1, 1, 1, 0.3f};

// Null means that the type has no reward to show; SetBonusData then empties the block.
constexpr const char* RewardImage(QuestsStructs::eRewardType type)
{
    switch (type)
    {
    case QuestsStructs::REWARD_CREDITS:
        return "RewardImageCredit";
    case QuestsStructs::REWARD_GOLD:
        return "RewardImageGold";
    case QuestsStructs::REWARD_XP:
        return "RewardImageXp";
    case QuestsStructs::REWARD_FREE_XP:
        return "RewardImageFreeXp";
    case QuestsStructs::REWARD_CREW_XP:
        return "RewardImageCrewXp";
    case QuestsStructs::REWARD_PREMIUM:
        return "RewardImagePremium";
    default:
        return nullptr;
    }
}
/// The theme's colour of the reward's amount: that of its currency, as everywhere else.
constexpr const char* RewardColour(QuestsStructs::eRewardType type)
{
    switch (type)
    {
    case QuestsStructs::REWARD_CREDITS:
        return "credits";
    case QuestsStructs::REWARD_GOLD:
        return "gold";
    case QuestsStructs::REWARD_XP:
    case QuestsStructs::REWARD_FREE_XP:
    case QuestsStructs::REWARD_CREW_XP:
        return "experience";
    default:
        return "amber";
    }
}

/// The block's "Image", emptied; null when it has none.
UIControl* ClearImage(UIControl* block)
{
    UIControl* holder = block->FindByName("Image", false);
    // Each removal changes the list of children, so the loop asks for the list anew at every turn
    // instead of iterating over it.
    while (holder && !holder->GetChildren().empty())
    {
        holder->GetChildren().back()->RemoveFromParent();
    }
    return holder;
}

/// The sound plays as the wait ends, so that what is queued after the wait starts in the same frame.
void SoundAtEnd(Animation* wait, eSoundId sound)
{
    wait->AddEvent(Animation::EVENT_ANIMATION_END, Message([sound] { UISounds::TriggerSound(sound); }));
}

/// A copy of the package's control of that name; an empty control when there is none.
RefPtr<UIControl> CloneOrBlank(UIPackage* package, const char* name)
{
    UIControl* prototype = package ? package->GetControl(name) : nullptr;
    // The blank control spares the callers a null check: they size, name and add the result as it
    // comes, and test only for the parts they look up inside it.
    return prototype ? prototype->Clone() : MakeRef<UIControl>();
}
} // namespace

UIQuestSlot::UIQuestSlot(const Rect& rect)
    : UIButton(rect)
{
}

UIQuestSlot::~UIQuestSlot() = default;

void UIQuestSlot::CopyDataFrom(UIControl* source)
{
    UIButton::CopyDataFrom(source);
    if (const auto* other = dynamic_cast<const UIQuestSlot*>(source))
    {
        // The copy gets a quest of its own, so a later update of one card's progress does not
        // reach the other. The package loader is not taken over and has to be set on the copy
        // separately.
        quest = MakeRef<QuestsStructs::Quest>(*other->quest);
    }
    RefreshAll();
}

void UIQuestSlot::LoadFromYamlNodeCompleted()
{
    // Until a quest is set the slot holds the empty one, so this hides the sample parts that the
    // layout may show.
    RefreshAll();
}

void UIQuestSlot::SetQuest(const QuestsStructs::Quest* newQuest)
{
    // The quest is only ever replaced by a newly made one, here and in CopyDataFrom, so the
    // pointer is never null and the other methods use it unchecked. Being a copy, it also leaves
    // the caller free to change or drop its own.
    if (newQuest)
    {
        quest = MakeRef<QuestsStructs::Quest>(*newQuest);
    }
    RefreshAll();
}

bool UIQuestSlot::CopyProgressOf(const QuestsStructs::Quest* source)
{
    // The id check keeps an update meant for another quest off this card. False tells the caller
    // that nothing changed and nothing needs drawing.
    if (!source || source->id != quest->id)
    {
        return false;
    }
    quest->progress = source->progress;
    return true;
}

void UIQuestSlot::UpdateStatus(const QuestsStructs::Quest* source)
{
    // UpdateStatus and UpdateProgress both take over the whole progress, yet each redraws only its
    // own part. After UpdateProgress alone the badge keeps its old look, so a change that touches
    // both needs both calls.
    if (CopyProgressOf(source))
    {
        RefreshStatus();
    }
}

void UIQuestSlot::UpdateProgress(const QuestsStructs::Quest* source)
{
    if (CopyProgressOf(source))
    {
        RefreshProgress();
    }
}

void UIQuestSlot::RefreshAll()
{
    RefreshImage();
    RefreshTitle();
    RefreshReward();
    RefreshStatus();
    RefreshProgress();
}

void UIQuestSlot::RefreshImage()
{
    UIControl* holder = FindByPath("Clip/Content/Image");
    if (!packages || !holder)
    {
        return;
    }
    holder->SetVisible(!quest->IsNone());
    // The old picture goes before the type is checked, so a quest whose type lies outside the
    // range leaves an empty holder and not the picture of its predecessor.
    while (!holder->GetChildren().empty())
    {
        holder->GetChildren().back()->RemoveFromParent();
    }
    const int type = quest->imageType;
    if (quest->IsNone() || type < IMAGE_TYPE_FIRST || type > IMAGE_TYPE_LAST)
    {
        return;
    }
    // The number is padded to two digits: type 7 gives ImageType_07, which is also the name of the
    // package's file.
    const std::string picture = Format("ImageType_%02d", type);
    const RefPtr<UIPackage> package =
        packages->LoadPackage(Format("~res:/UI/Screens/Lobby/Quests/Cards/%s.yaml", picture.c_str()));
    if (UIControl* image = package ? package->GetControl("QuestImage") : nullptr)
    {
        holder->AddControl(image);
    }
}

void UIQuestSlot::RefreshTitle()
{
    if (auto* title = FindByPath<UIStaticText>("Title"))
    {
        title->SetVisible(!quest->IsNone());
        if (!quest->IsNone())
        {
            title->SetText(quest->name);
        }
    }
}

void UIQuestSlot::RefreshReward()
{
    for (const char* path : {"Clip/Content/Tape", "Clip/Content/Reward"})
    {
        if (UIControl* part = FindByPath(path))
        {
            part->SetVisible(!quest->IsNone());
        }
    }
    SetBonusData(FindByPath("Clip/Content/Reward"), false);
}

void UIQuestSlot::SetBonusData(UIControl* block, bool large)
{
    const char* image = RewardImage(quest->GetRewardType());
    // The block may be null because callers pass the result of a lookup straight in.
    if (!block || quest->IsNone() || !packages)
    {
        return;
    }
    if (!image)
    {
        // A quest without a reward must not show the reward of the quest before it.
        ClearImage(block);
        if (auto* label = block->FindByName<UIStaticText>("Text", false))
        {
            label->SetText({});
        }
        return;
    }
    const QuestsStructs::QuestBonus& bonus = quest->bonus;
    std::wstring text;
    switch (quest->GetRewardType())
    {
    case QuestsStructs::REWARD_CREDITS:
        text = StringFormat(L"%(credits)", "credits:Currency", bonus.credits);
        break;
    case QuestsStructs::REWARD_GOLD:
        text = StringFormat(L"%(gold)", "gold:Currency", bonus.gold);
        break;
    case QuestsStructs::REWARD_XP:
        text = StringFormat(L"%(xp)", "xp:Currency", bonus.xp);
        break;
    case QuestsStructs::REWARD_FREE_XP:
        text = StringFormat(L"%(freeXp)", "freeXp:Currency", bonus.freeXP);
        break;
    case QuestsStructs::REWARD_CREW_XP:
        text = StringFormat(L"%(crewXp)", "crewXp:Currency", bonus.tankmenXP);
        break;
    // Only the premium reward gets here: the other types with an image have their own case, and
    // those without one have returned above.
    default:
        text = StringFormat(LocalizedPlural("#quests:HomeScreen/RewardType/Premium", bonus.premium), "days:%d",
                            bonus.premium);
        break;
    }
    const RefPtr<UIPackage> package = packages->LoadPackage(PACKAGE);
    if (UIControl* holder = ClearImage(block))
    {
        // The large form differs by suffix only: RewardImageGold becomes RewardImageGold2x.
        const std::string name = large ? std::string(image) + "2x" : std::string(image);
        if (UIControl* picture = package ? package->GetControl(name) : nullptr)
        {
            holder->AddControl(picture->Clone());
        }
    }
    if (auto* label = block->FindByName<UIStaticText>("Text", false))
    {
        label->SetText(text);
        label->SetTextColor(UIYamlLoader::GetThemeColor(RewardColour(quest->GetRewardType())));
    }
}

void UIQuestSlot::RefreshStatus()
{
    if (UIControl* status = FindByPath("Status"))
    {
        // The status is asked only of a real quest. Anything but a completed one hides the badge,
        // so a card that is given a new quest loses the badge of the old.
        const bool completed = !quest->IsNone() && quest->GetStatus() == QuestsStructs::QUEST_COMPLETED;
        status->SetVisible(completed);
        if (completed)
        {
            status->SetSpriteFrame(1);
        }
    }
}

void UIQuestSlot::RefreshProgress()
{
    UIControl* progress = FindByPath("Progress");
    if (!progress)
    {
        return;
    }
    progress->SetVisible(!quest->IsNone());
    if (quest->IsNone())
    {
        return;
    }
    int32_t current = 0;
    int32_t target = 0;
    quest->GetProgressValues(current, target);
    auto* bar = progress->FindByName<UIHangarTankBaseParamBar>("Bar", false);
    auto* value = progress->FindByName<UIStaticText>("Value", false);
    // The casts give the list one element type. A part that was not found stays null through the
    // cast, hence the check inside the loop.
    for (UIControl* part : {static_cast<UIControl*>(bar), static_cast<UIControl*>(value)})
    {
        if (part)
        {
            part->SetVisible(target > 0);
        }
    }
    // A quest without a countable target keeps the progress control visible but with its bar and
    // figures hidden; returning here also avoids a division by zero.
    if (target <= 0)
    {
        return;
    }
    if (value)
    {
        value->SetText(StringFormat(L"%(current) / %(total)", "current:Currency", current, "total:Currency", target));
    }
    // A whole percentage goes to the bar: 5 of 8 gives 500 / 8 = 62, with the fraction dropped.
    if (bar)
    {
        // In 64 bits: a large target would wrap the product.
        bar->SetValue(static_cast<float>(static_cast<int64_t>(current) * 100 / target));
    }
}

void UIQuestSlot::StateAppearAnimation(float delay, float duration)
{
    UIControl* status = FindByPath("Status");
    // The slot's own copy decides, so the copy must already be completed: UpdateStatus or SetQuest
    // has to come before this call.
    if (!status || quest->IsNone() || quest->GetStatus() != QuestsStructs::QUEST_COMPLETED)
    {
        return;
    }
    // The badge starts at three times its size and fully transparent. Both are set at once and not
    // after the wait, so nothing of it shows during the delay.
    status->SetScale({3, 3});
    status->GetBackground()->SetColor(kClear);
    SoundAtEnd(status->WaitAnimation(delay, 0), SOUND_QUESTS_STATUS_COMPLETE);
    status->ScaleAnimation({1, 1}, duration, Interpolation::EaseIn, 0);
    // A track knows only its own queue, so the wait is repeated here; without it the colour would
    // start at once instead of together with the scaling.
    status->WaitAnimation(delay, 1);
    status->ColorAnimation(Color::White, duration, Interpolation::EaseIn, 1);
}

void UIQuestSlot::StateDisappearAnimation(float /*delay*/, float /*duration*/)
{
    // The old badge simply gives way: the new one stamps itself over it.
}

void UIQuestSlot::CardTitleDisappearAnimation(float delay, float duration)
{
    for (const auto [path, cloneName] : {std::pair{"Title", "OldHeader"}, std::pair{"Progress", "oldFooter"}})
    {
        UIControl* part = FindByPath(path);
        if (!part || !part->GetParent())
        {
            continue;
        }
        // The live part disappears at once and a clone with the old contents fades in its place,
        // which lets SetQuest rewrite the live part during the fade. The clone is made from the
        // hidden part and so has to be shown again below.
        part->SetVisible(false);
        const RefPtr<UIControl> old = part->Clone();
        old->SetName(cloneName);
        part->GetParent()->InsertChildBelow(old.Get(), part);
        old->SetVisible(true);
        old->WaitAnimation(delay, 0);
        old->ColorAnimation(kClear, duration, Interpolation::Linear, 0);
        // The clone removes itself when its fade is over. Until then its parent keeps it alive, as
        // the local reference ends with this turn of the loop.
        old->RemoveControlAnimation(0);
    }
}

void UIQuestSlot::CardTitleAppearAnimation(float delay, float duration)
{
    for (const char* path : {"Title", "Progress"})
    {
        if (UIControl* part = FindByPath(path))
        {
            // SetQuest has just made both parts visible through its refresh. They are hidden again
            // until the delay has passed, and start transparent so that they do not flash when
            // VisibleAnimation turns them on.
            part->SetVisible(false);
            part->GetBackground()->SetColor(kClear);
            part->WaitAnimation(delay, 0);
            part->VisibleAnimation(true, 0);
            part->ColorAnimation(Color::White, duration, Interpolation::Linear, 0);
        }
    }
}

void UIQuestSlot::CardContentDisappearAnimation(float delay, float duration)
{
    UIControl* content = FindByPath("Clip/Content");
    UIControl* holder = FindByPath("Clip/ContentAnimationHolder");
    if (!content || !holder || quest->IsNone() || !packages)
    {
        return;
    }
    const RefPtr<UIPackage> package = packages->LoadPackage(PACKAGE);
    // Taken while the body is still visible and still shows the old quest; from here on the
    // animation needs only the sprite, and the body may change.
    const RefPtr<Sprite> picture = RenderControlToSprite(content);
    content->SetVisible(false);
    holder->SetVisible(true);

    const RefPtr<UIControl> effect = CloneOrBlank(package.Get(), "ContentDisappear");
    holder->AddControl(effect.Get());
    const Vector2 size = holder->GetSize();
    effect->SetSize(size);

    // The cut runs along the diagonal from the bottom left corner to the top right one, starting and ending a little
    // beyond the corners so that the fire line enters and leaves the card whole.
    const float diagonal = std::max(std::sqrt(size.x * size.x + size.y * size.y), 1.0f);
    // The overshoot split along the two axes. On a card of 300 by 400 the diagonal is 500 and the
    // margin 12 by 16, so the cut runs from (-12, 416) to (312, -16). The lower limit of 1 above
    // keeps a holder without size from dividing by zero.
    const Vector2 margin(kBurnOvershoot * size.x / diagonal, kBurnOvershoot * size.y / diagonal);
    const Vector2 start(-margin.x, size.y + margin.y);
    const Vector2 end(size.x + margin.x, -margin.y);

    // The cut and the fire line get the same start, end, delay, duration and interpolation; if one
    // of them differed, the fire would drift off the burning edge.
    auto* crop = effect->FindByName<UICroppedControl>("Crop", false);
    UIControl* fireLine = effect->FindByName("FireLine", false);
    if (crop)
    {
        crop->SetSprite(picture.Get());
        crop->SetCropPoint(start);
        crop->SetCropDirection(kBurnDirection);
    }
    if (fireLine)
    {
        fireLine->SetPosition(start);
        fireLine->SetAngle(kBurnAngle);
    }

    // Drops what an earlier run left queued on the holder, or an old step could hide it in the
    // middle of this burn.
    holder->StopAnimations();
    holder->WaitAnimation(delay + duration, 0);
    holder->VisibleAnimation(false, 0);
    if (crop)
    {
        crop->WaitAnimation(delay, kBurnTrack);
        crop->CropPointAnimation(end, duration, Interpolation::Linear, kBurnTrack);
        crop->RemoveControlAnimation(kBurnTrack);
    }
    if (fireLine)
    {
        SoundAtEnd(fireLine->WaitAnimation(delay, kBurnTrack), SOUND_QUESTS_REFRESH);
        fireLine->PositionAnimation(end, duration, Interpolation::Linear, kBurnTrack);
        fireLine->RemoveControlAnimation(kBurnTrack);
    }
}

void UIQuestSlot::CardContentAppearAnimation(float delay, float duration)
{
    UIControl* content = FindByPath("Clip/Content");
    UIControl* holder = FindByPath("Clip/ContentAnimationHolder");
    if (!content || !holder || quest->IsNone() || !packages)
    {
        return;
    }
    const RefPtr<UIPackage> package = packages->LoadPackage(PACKAGE);
    // The body is still hidden from the disappearing animation. It is shown just long enough to be
    // drawn with the new quest, then hidden until the animation is over.
    content->SetVisible(true);
    const RefPtr<Sprite> picture = RenderControlToSprite(content);
    content->SetVisible(false);
    // The same moment at which the holder is hidden below, so the live body takes over from its
    // picture without a gap.
    content->WaitAnimation(delay + duration, 0);
    content->VisibleAnimation(true, 0);

    holder->SetVisible(true);
    const RefPtr<UIControl> effect = CloneOrBlank(package.Get(), "ContentAppear");
    holder->AddControl(effect.Get());
    // The new picture goes behind the one that is burning and is uncovered as that one is cut
    // away.
    holder->BringChildBack(effect.Get());

    // The new body grows in over the last part of the time, once the old one has burnt away.
    if (UIControl* scale = effect->FindByName("Scale", false))
    {
        // With the pivot in the middle and the middle placed at the effect's centre, the body
        // grows evenly to all sides.
        const Vector2 half = scale->GetSize() / 2.0f;
        scale->SetPivotPoint(half);
        scale->SetPosition(effect->GetSize() / 2.0f);
        scale->SetSprite(picture.Get());
        scale->SetScale({kAppearScale, kAppearScale});
        scale->GetBackground()->SetColor(kClear);
        // With a delay of 1 and a duration of 0.7 the growth starts at about 1.47, takes about
        // 0.21 and ends at about 1.68, ahead of the switch to the live body at 1.7. Scale and
        // colour run on two tracks with equal waits.
        const float wait = delay + duration * kAppearWait;
        scale->WaitAnimation(wait, 0);
        scale->ScaleAnimation({1, 1}, duration * kAppearPart, Interpolation::Linear, 0);
        scale->WaitAnimation(wait, 1);
        scale->ColorAnimation(Color::White, duration * kAppearPart, Interpolation::Linear, 1);
    }
    // The disappearing animation has queued a hide on this same holder. It is replaced here, so
    // the later of the two calls decides when the holder goes.
    holder->StopAnimations();
    holder->WaitAnimation(delay + duration, 0);
    holder->VisibleAnimation(false, 0);
    // The effect removes itself, so the holder does not gather one with each new quest.
    effect->WaitAnimation(delay + duration, 0);
    effect->RemoveControlAnimation(0);
}

void UIQuestSlot::PlayRewardAnimation(float delay, float duration, bool playOut)
{
    UIControl* layer = FindByName("RewardAnimationHolder", false);
    UIControl* content = FindByPath("Clip/Content");
    UIControl* holder = FindByPath("Clip/ContentAnimationHolder");
    if (!layer || !content || !holder || quest->IsNone() || !packages)
    {
        return;
    }
    const RefPtr<UIPackage> package = packages->LoadPackage(PACKAGE);
    const float end = delay + duration;

    // The small reward of the card gives way to the large one, and comes back when that has gone.
    UIControl* reward = FindByPath("Clip/Content/Reward");
    for (const char* part : {"Image", "Text"})
    {
        if (UIControl* shown = reward ? reward->FindByName(part, false) : nullptr)
        {
            shown->SetVisible(false);
            if (playOut)
            {
                // Only the way out brings the small reward back, at the moment when the large one
                // has finished shrinking.
                shown->WaitAnimation(end, kRewardOutTrack);
                shown->VisibleAnimation(true, kRewardOutTrack);
            }
        }
    }

    // The body stands still as a picture while the card dims around the reward.
    content->SetVisible(true);
    // The small reward was hidden above, before this drawing, and so is missing from the picture;
    // otherwise it would show under the large one.
    const RefPtr<Sprite> picture = RenderControlToSprite(content);
    content->SetVisible(false);
    if (playOut)
    {
        content->WaitAnimation(end, kRewardOutTrack);
        content->VisibleAnimation(true, kRewardOutTrack);
    }
    const RefPtr<UIControl> still = MakeRef<UIControl>(Rect(Vector2(), content->GetSize()));
    still->SetPivotPoint(content->GetSize() / 2.0f);
    still->SetPosition(content->GetPosition() + content->GetSize() / 2.0f);
    still->SetSprite(picture.Get());
    // The dimming is applied to the card's direct children. The picture lies deeper and follows
    // them through the alpha it inherits, without taking on their colour.
    still->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    holder->AddControl(still.Get());
    holder->SetVisible(true);
    if (playOut)
    {
        holder->WaitAnimation(end, kRewardOutTrack);
        holder->VisibleAnimation(false, kRewardOutTrack);
    }
    layer->SetVisible(true);

    // Fades each direct child of the card except the layer with the large reward, which has to
    // stay bright.
    const auto fadeOthers = [&](const Color& to, int track) {
        for (const RefPtr<UIControl>& child : GetChildren())
        {
            if (child.Get() != layer)
            {
                child->WaitAnimation(delay, track);
                child->ColorAnimation(to, duration, Interpolation::Linear, track);
            }
        }
    };
    // Played in, nothing is queued to undo the change: the card stays dim, with its body hidden
    // behind the picture, until a call with playOut set.
    if (!playOut)
    {
        const RefPtr<UIControl> large = CloneOrBlank(package.Get(), "RewardScaling");
        // The name is how the later call with playOut finds this control, and it is set here
        // because a blank control would come without it.
        large->SetName("RewardScaling");
        layer->AddControl(large.Get());
        SetBonusData(large.Get(), true);
        large->SetScale({kRewardSmall, kRewardSmall});
        // It grows out of its own picture, which sits where it would sit in a layer of the reward's size.
        const UIControl* image = large->FindByName("Image", false);
        const Vector2 point = image ? image->GetPosition() : Vector2();
        const Vector2 size = large->GetSize();
        large->SetPivotPoint(point);
        // Turns the picture's place into a share of the block and applies that share to the layer:
        // with a block of 200 by 100, the picture at (50, 50) and a layer of 400 by 300, the
        // result is (100, 150). A blank control has no size, hence the checks before dividing.
        large->SetPosition(Vector2(size.x > 0 ? point.x / size.x * layer->GetSize().x : 0.0f,
                                   size.y > 0 ? point.y / size.y * layer->GetSize().y : 0.0f));
        SoundAtEnd(large->WaitAnimation(delay, kRewardInTrack), SOUND_QUESTS_REWARD);
        large->ScaleAnimation({1, 1}, duration, Interpolation::EaseIn, kRewardInTrack);
        large->WaitAnimation(kRewardHold, kRewardInTrack);
        fadeOthers(kDimmed, kRewardInTrack);
        return;
    }
    // Missing when the reward was never played in; the card still comes back to full brightness.
    if (UIControl* large = FindByPath("RewardAnimationHolder/RewardScaling"))
    {
        large->WaitAnimation(delay, kRewardOutTrack);
        // Shrinks to the scale from which it grew and is hidden at delay plus duration, just when
        // the body and the small reward return.
        large->ScaleAnimation({kRewardSmall, kRewardSmall}, duration, Interpolation::EaseOut, kRewardOutTrack);
        large->VisibleAnimation(false, kRewardOutTrack);
    }
    fadeOthers(Color::White, kRewardOutTrack);
}
