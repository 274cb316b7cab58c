/*
 * Runs the row of quest cards, finding each by its place in one container, and turns a change of
 * some slots into staggered card animations. ChangeQuestsInSlots chooses by the action what to
 * play, and each of its branches ends in ReportCompletion, whose timer on the screen's own track
 * tells the delegate when to go on. The cards copy what they are given, so the slots manager is
 * read only during the call and not by the running animations.
 */
#include "Classes/Lobby/Quests/Screens/UIQuestsHome.h"

#include "Classes/Hangar/TopPanel/UIStrangeHMTimer.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIQuestsHome);

namespace
{
// This and the times below are in seconds at a pace of 1; a larger pace stretches them.
constexpr float kTitleTime = 0.13333334f;
constexpr float kContentTime = 0.7f;
constexpr float kStagger = 0.33333334f;
constexpr float kStatusStagger = 0.25f;
constexpr float kStatusTime = 0.33333334f;
constexpr float kProgressTime = 0.01f;
constexpr float kRefreshRowGap = 20;
} // namespace

UIQuestsHome::UIQuestsHome(const Rect& rect)
    : UIControl(rect)
{
}

UIQuestsHome::~UIQuestsHome() = default;

void UIQuestsHome::LoadFromYamlNodeCompleted()
{
    if (UIControl* cards = FindByPath("Content/Quests"))
    {
        int index = 0;
        for (const RefPtr<UIControl>& card : cards->GetChildren())
        {
            // The tag is the card's place among its siblings, the same number that Card takes, so
            // the index given to the delegate can be used for SetQuest. Reordering the cards after
            // loading would break the match.
            card->SetTag(index++);
            card->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIQuestsHome::OnCardPressed});
            card->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
        }
    }
    if (UIControl* refresh = FindByPath("Content/RefreshInfo"))
    {
        // The label is as long as the language makes it, and the row closes up round it and the timer.
        if (auto* label = dynamic_cast<UIStaticText*>(refresh->FindByName("Label", false)))
        {
            // The text is freed from its old bounds before it is measured. The label must have its
            // final size before the row is laid out, since the row places the timer by it.
            label->SetText(label->GetText(), {-1, -1});
            label->SetSize(label->GetTextSize() + label->GetTextSpriteOffset());
        }
        LinearLayout row(LinearLayout::DIRECTION_HORIZONTAL, LinearLayout::RESIZE_SELF, LinearLayout::RESIZE_NOTHING,
                         LinearLayout::ALIGN_CENTER, LinearLayout::ALIGN_CENTER);
        row.spacing = kRefreshRowGap;
        row.UpdateLayout(refresh);
        refresh->UpdateLayout();
        // Mirrors the finished row, so it has to come after the layout that sets the positions.
        ReverseControlChildrenForArabic(refresh);
    }
}

UIQuestSlot* UIQuestsHome::Card(int index) const
{
    const UIControl* cards = FindByPath("Content/Quests");
    // An index outside the row gives null, as does a child that is not a quest card, so callers
    // may pass any index and test the result.
    if (!cards || index < 0 || index >= std::ssize(cards->GetChildren()))
    {
        return nullptr;
    }
    return dynamic_cast<UIQuestSlot*>(cards->GetChildren()[index].Get());
}

void UIQuestsHome::OnCardPressed(BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    const auto* card = dynamic_cast<UIControl*>(caller);
    if (card && delegate)
    {
        delegate->OnQuestSelected(card->GetTag());
    }
}

void UIQuestsHome::SetPackageLoader(LobbyBasePackageLoader* loader)
{
    // Ends at the first index without a card, which is normally the end of the row.
    for (int index = 0; UIQuestSlot* card = Card(index); ++index)
    {
        card->SetPackageLoader(loader);
    }
}

void UIQuestsHome::SetQuest(int index, const QuestsStructs::Quest* quest)
{
    if (UIQuestSlot* card = Card(index))
    {
        card->SetQuest(quest);
    }
}

void UIQuestsHome::SetQuestRefreshTime(const DateTime& localTime)
{
    if (auto* timer = FindByPath<UIStrangeHMTimer>("Content/RefreshInfo/Timer"))
    {
        // A running countdown is ended first, so the new time replaces it.
        timer->Stop();
        timer->Start(localTime);
    }
}

void UIQuestsHome::ReportCompletion(float afterSeconds)
{
    // Only one report is pending at a time: a new change cancels the wait of the one before, and
    // the delegate hears of the latest only.
    StopAnimations(0);
    WaitAnimation(afterSeconds, 0);
    // The delegate is looked up when the wait ends, so one that has been taken away in the
    // meantime is not called.
    CallAnimation(
        [this] {
            if (delegate)
            {
                delegate->OnChangeAnimationComplete();
            }
        },
        0);
}

void UIQuestsHome::ChangeQuestsInSlots(const QuestsSlotsManager& slots, const std::vector<int>& indices, int action)
{
    switch (action)
    {
    case QUEST_ACTION_NEW_QUEST:
        PlayNewQuests(slots, indices, 1.0f);
        break;
    case QUEST_ACTION_NEW_PROGRESS:
        for (const int index : indices)
        {
            if (UIQuestSlot* card = Card(index))
            {
                card->UpdateProgress(slots.GetQuest(index));
            }
        }
        // The bars and figures have already jumped to their new values, so the report follows
        // almost at once, though still through the timer.
        ReportCompletion(kProgressTime);
        break;
    case QUEST_ACTION_COMPLETED:
        PlayNewStatus(slots, indices, 1.0f);
        break;
    default:
        // A change of no known kind, as a damaged history file holds, has nothing to play; the cards only catch up,
        // and the changes behind it still come.
        for (const int index : indices)
        {
            SetQuest(index, slots.GetQuest(index));
        }
        ReportCompletion(kProgressTime);
        break;
    }
}

void UIQuestsHome::PlayNewQuests(const QuestsSlotsManager& slots, const std::vector<int>& indices, float pace)
{
    const float title = kTitleTime * pace;
    const float content = kContentTime * pace;
    const float stagger = kStagger * pace;
    // When the titles return: for three quests, 0.7 + 2 * 0.333 = 1.367. With slots 0, 1 and 2 the
    // bodies start at 0.133, 0.467 and 0.8, and the last body and the titles both finish at 1.5.
    const float titlesBack = content + stagger * static_cast<float>(indices.size() - 1);
    for (const int index : indices)
    {
        UIQuestSlot* card = Card(index);
        if (!card)
        {
            continue;
        }
        // Staggered by the slot, not by the place in the list.
        const float start = title + stagger * static_cast<float>(index);
        // The order matters: the two disappearing calls capture the old quest, SetQuest then
        // replaces it, and the two appearing calls draw the new one. Both content calls share one
        // start, so the new body comes up as the old one burns.
        card->CardTitleDisappearAnimation(0, title);
        card->CardContentDisappearAnimation(start, content);
        card->SetQuest(slots.GetQuest(index));
        card->CardTitleAppearAnimation(titlesBack, title);
        card->CardContentAppearAnimation(start, content);
    }
    ReportCompletion(2 * title + titlesBack);
}

void UIQuestsHome::PlayNewStatus(const QuestsSlotsManager& slots, const std::vector<int>& indices, float pace)
{
    const float stagger = kStatusStagger * pace;
    const float time = kStatusTime * pace;
    for (const int index : indices)
    {
        if (UIQuestSlot* card = Card(index))
        {
            // Both updates come before the animation, which plays only if the card's own copy is
            // already completed.
            card->UpdateProgress(slots.GetQuest(index));
            card->UpdateStatus(slots.GetQuest(index));
            card->StateAppearAnimation(stagger * static_cast<float>(index), time);
        }
    }
    // For slots 0, 1 and 2 the last badge starts at 0.5 and lands at 0.833, which is when the
    // report is due.
    ReportCompletion(time + stagger * static_cast<float>(indices.size() - 1));
}
