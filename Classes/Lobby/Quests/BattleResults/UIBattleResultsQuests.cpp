/*
 * Plays the overlay in which quest cards appear, completed ones show their rewards, and the cards
 * fly into a bag placed over the target control. `StartAnim` works out the whole timetable at once
 * and queues it as waits and animations on the controls' tracks. The target is hidden meanwhile;
 * `OnAnimFinished`, reached by the last wait or by a press, shows it again and removes the
 * overlay. `EndTime` repeats the same sum from the counts alone, so a change to the timetable
 * concerns both.
 */
#include "Classes/Lobby/Quests/BattleResults/UIBattleResultsQuests.h"

#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Lobby/Quests/BattleResults/BattleResultsQuestsAnimations.h"
#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIBattleResultsQuests);

namespace
{
// The times of the sequence, in seconds.
constexpr float kAppearStep = 0.25f;          ///< between the cards' appearances
constexpr float kAppearSeconds = 1.0f / 3.0f; ///< of one appearance
constexpr float kRewardsStart = 7.0f / 12.0f; ///< after the appearances
constexpr float kRewardStep = 0.56666666f;    ///< between the rewards of completed cards
constexpr float kRewardSeconds = 1.0f / 6.0f; ///< of a reward playing in or out
constexpr float kLandSoundAhead = 0.1f;       ///< the sound of the rewards comes this much before they have gone
constexpr float kFlightStep = 0.2f;           ///< between the cards' flights, the last card first
constexpr float kFlightSeconds = 1.1f;
constexpr float kFadeSeconds = 0.3f;    ///< of a card, at the end of the flights
constexpr float kBagFrontAfter = 0.55f; ///< into the flights, the bag's front comes over the cards
constexpr float kCloseSeconds = 0.27f;  ///< after the flights, until the overlay goes
constexpr float kBagFrameSeconds = 0.03f;
/// The bag's flap opens from this frame down to frame 1, where it stays.
constexpr int kBagFlapClosedFrame = 8;
/// The cards shrink to this share of the room that the target gives them.
constexpr float kCardShrink = 0.4f;

// Tracks of the controls' animations.
constexpr int kMainTrack = 0;
// Animations on one track follow each other, while separate tracks run side by side; this lets a
// card shrink and fade during its flight.
constexpr int kScaleTrack = 1;
constexpr int kFrontTrack = 2;
constexpr int kFadeTrack = 3;

const Color kClear(1.0f, 1.0f, 1.0f, 0.0f);

Vector2 TopLeft(const UIControl* control)
{
    return control->GetRect(true).GetPosition();
}

UIQuestSlot* AsSlot(UIControl* card)
{
    return dynamic_cast<UIQuestSlot*>(card);
}

bool IsCompleted(UIControl* card)
{
    const UIQuestSlot* slot = AsSlot(card);
    // A child that is not a slot, or a slot without a quest, counts as not completed.
    return slot && slot->GetQuest() && slot->GetQuest()->GetStatus() == QuestsStructs::QUEST_COMPLETED;
}
} // namespace

UIBattleResultsQuests::UIBattleResultsQuests(const Rect& rect)
    : UIControl(rect)
{
    AddEvent(EVENT_TOUCH_UP_INSIDE, Message(this, &UIBattleResultsQuests::OnPressed));
}

UIBattleResultsQuests::~UIBattleResultsQuests()
{
    target.Reset();
}

float UIBattleResultsQuests::EndTime(int cards, int completed)
{
    // Three cards, one of them completed: 0.75 + 0.583 + 0.567 + 0.167 + 0.6 is about 2.667, when
    // the first card takes off. The flight and the closing make it about 4.037.
    const float flights = kAppearStep * static_cast<float>(cards) + kRewardsStart +
                          kRewardStep * static_cast<float>(completed) + kRewardSeconds +
                          kFlightStep * static_cast<float>(cards);
    return flights + kFlightSeconds + kCloseSeconds;
}

void UIBattleResultsQuests::StartAnim(UIControl* newTarget)
{
    target = newTarget;
    if (!target)
    {
        return;
    }
    target->SetVisible(false);
    UIControl* bagBg = FindByName("BagBg", false);
    UIControl* bagFg = FindByName("BagFg", false);
    UIControl* bagFgAnim = bagFg ? bagFg->FindByName("BagFgAnim", false) : nullptr;
    UIControl* container = FindByName("QuestsContainer", false);
    UIControl* quests = container ? container->FindByName("Quests", false) : nullptr;
    UIControl* background = FindByName("Background", false);
    // The background is not required, and is checked separately where it fades.
    if (!bagBg || !bagFg || !bagFgAnim || !quests)
    {
        return;
    }
    // Subtracting the overlay's corner makes the place local to it. The pivot is added because a
    // control's position is that of its pivot.
    const Vector2 bagPlace = TopLeft(target.Get()) - TopLeft(this);
    bagBg->SetPosition(bagPlace + bagBg->GetPivotPoint());
    bagFg->SetPosition(bagPlace + bagFg->GetPivotPoint());
    bagFgAnim->SetVisible(false);
    // The cards start out above both parts of the bag; the bag's front passes them later, during
    // the flights.
    BringChildFront(container);

    // A copy, which keeps the original order while the children are rearranged at the end, and
    // holds a reference to each card.
    std::vector<RefPtr<UIControl>> cards(quests->GetChildren().begin(), quests->GetChildren().end());
    const int n = static_cast<int>(cards.size());
    if (n == 0)
    {
        return;
    }

    // Where the cards land: shrunk into the lower half of the target, as if into a bag.
    const Rect into = target->GetRect(true);
    const Vector2 card = cards.front()->GetSize();
    // The smaller ratio keeps the card's proportions. A card of 200 by 300 and a target of 100 by
    // 120 give 0.4 times 0.4, a scale of 0.16.
    const float scale = kCardShrink * std::min(into.dx / card.x, into.dy / card.y);
    // Three quarters of the way down: a target at y 100 with height 80 gives 160.
    const Vector2 centre(into.x + 0.5f * into.dx, into.y + 0.5f * into.dy + 0.25f * into.dy);
    // Half the shrunk card is taken off to get its top left corner, then the corner of `quests`,
    // as the cards' positions are relative to it.
    const Vector2 landing = centre - card * (0.5f * scale) - TopLeft(quests);

    for (int i = 0; i < n; ++i)
    {
        // A card no longer takes the press that should end the overlay.
        cards[static_cast<size_t>(i)]->SetInputEnabled(false);
        if (UIQuestSlot* slot = AsSlot(cards[static_cast<size_t>(i)].Get()))
        {
            slot->StateAppearAnimation(kAppearStep * static_cast<float>(i), kAppearSeconds);
        }
    }

    // From here on `v` is the time at which the next stage starts, counted from this call.
    float v = kAppearStep * static_cast<float>(n) + kRewardsStart;
    std::vector<UIQuestSlot*> completed;
    for (const RefPtr<UIControl>& each : cards)
    {
        if (IsCompleted(each.Get()))
        {
            completed.push_back(AsSlot(each.Get()));
        }
    }
    for (UIQuestSlot* slot : completed)
    {
        // Rewards come in one by one, a step apart; the loop below lets them out together, at the
        // time reached after the last step.
        slot->PlayRewardAnimation(v, kRewardSeconds, false);
        v += kRewardStep;
    }
    for (UIQuestSlot* slot : completed)
    {
        slot->PlayRewardAnimation(v, kRewardSeconds, true);
    }
    v += kRewardSeconds;
    if (!completed.empty())
    {
        // Without completed cards there is no sound to wait for.
        WaitAnimation(v - kLandSoundAhead, kMainTrack)
            ->AddEvent(Animation::EVENT_ANIMATION_END, Message(this, &UIBattleResultsQuests::OnRewardLandSound));
    }

    // Now the take-off of the first card, which is the last to leave, so `end` is the moment when
    // all have landed.
    v += kFlightStep * static_cast<float>(n);
    const float end = v + kFlightSeconds;
    for (int i = 0; i < n; ++i)
    {
        UIControl* each = cards[static_cast<size_t>(i)].Get();
        // With `v` at 2.667, three cards leave at 2.667, 2.467 and 2.267, the last card first.
        const float start = v - kFlightStep * static_cast<float>(i);
        each->WaitAnimation(start, kMainTrack);
        // The curve is fixed now, from the card's present position, although the flight starts
        // later; the cards must already be laid out. The pivot is scaled because the card arrives
        // shrunk.
        each->StartAnimation(MakeRef<FlyAnimation>(each, landing + each->GetPivotPoint() * scale, kFlightSeconds),
                             kMainTrack)
            ->AddEvent(Animation::EVENT_ANIMATION_START, Message(this, &UIBattleResultsQuests::OnFlyStartSound));
        each->WaitAnimation(start, kScaleTrack);
        each->ScaleAnimation(Vector2(scale, scale), kFlightSeconds, Interpolation::EaseIn, kScaleTrack);
        // Queued behind the scaling, so each card is removed as its own flight ends.
        each->RemoveControlAnimation(kScaleTrack);
        each->WaitAnimation(end - kFadeSeconds, kFadeTrack);
        each->ColorAnimation(kClear, kFadeSeconds, Interpolation::Linear, kFadeTrack);
    }

    bagBg->WaitAnimation(end, kMainTrack);
    bagBg->VisibleAnimation(false, kMainTrack);
    // On a track of its own, as this falls before the wait on the main track is over.
    bagFg->WaitAnimation(v + kBagFrontAfter, kFrontTrack);
    bagFg->StartAnimation(MakeRef<BringToFrontAnimation>(bagFg), kFrontTrack);
    bagFg->WaitAnimation(end, kMainTrack);
    bagFg->VisibleAnimation(true, kMainTrack);
    const auto closed = MakeRef<SpriteBgFrameAnimation>(bagFg, Interpolation::Linear);
    // A single frame of no length: it is set at the start and simply stays.
    closed->AddFrame(0, 0.0f);
    bagFg->StartAnimation(closed, kMainTrack);
    bagFgAnim->WaitAnimation(end, kMainTrack);
    bagFgAnim->VisibleAnimation(true, kMainTrack);
    const auto opening = MakeRef<SpriteBgFrameAnimation>(bagFgAnim, Interpolation::EaseIn);
    // Eight frames of 0.03 take 0.24 seconds, which fits into the 0.27 before the overlay goes.
    for (int frame = kBagFlapClosedFrame; frame >= 1; --frame)
    {
        opening->AddFrame(frame, kBagFrameSeconds);
    }
    bagFgAnim->StartAnimation(opening, kMainTrack);

    // The first card ends up in front.
    for (const RefPtr<UIControl>& each : cards)
    {
        // Each card goes behind those sent before it, so the last one ends up rearmost.
        quests->BringChildBack(each.Get());
    }
    if (background)
    {
        background->WaitAnimation(v, kMainTrack);
        // Lasts from the first card's take-off to the closing, 1.1 + 0.27 = 1.37 seconds.
        background->ColorAnimation(kClear, end + kCloseSeconds - v, Interpolation::Linear, kMainTrack);
    }
    // Not on the main track, where the wait for the reward sound may be queued: this one would
    // then start only after it and end too late.
    WaitAnimation(end + kCloseSeconds, kScaleTrack)
        ->AddEvent(Animation::EVENT_ANIMATION_END, Message(this, &UIBattleResultsQuests::OnAnimFinished));
}

void UIBattleResultsQuests::OnPressed()
{
    OnAnimFinished();
}

void UIBattleResultsQuests::OnAnimFinished()
{
    // Held, because leaving the parent may drop the last other reference while this method still
    // runs.
    const RefPtr<UIControl> keep(this);
    if (target)
    {
        target->SetVisible(true);
        target.Reset();
    }
    RemoveFromParent();
}

void UIBattleResultsQuests::OnRewardLandSound()
{
    UISounds::TriggerSound(SOUND_BUTTON_MODULE_INSTALL);
}

void UIBattleResultsQuests::OnFlyStartSound()
{
    UISounds::TriggerSound(SOUND_QUESTS_MOVE_TO_CASE);
}
