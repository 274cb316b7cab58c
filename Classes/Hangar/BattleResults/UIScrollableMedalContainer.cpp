/*
 * Builds a horizontal strip of medal items, centres it, fades the items at the edges and plays
 * their entrance. InitContent clones one item for each medal and resets the remembered scroll
 * position, so that the next Update works out the fading afresh. StartAnimation switches input off
 * and plays enlarged icon copies in a separate layer while the real medals wait unseen;
 * FinishAnimation gives input back, whether reached by the end event or through StopAnimation.
 * Taps are passed on through the two public messages, which the owner sets.
 */
#include "Classes/Hangar/BattleResults/UIScrollableMedalContainer.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIScrollableMedalContainer);

namespace
{
constexpr float kMedalSize = 120.0f;
constexpr float kPopStep = 0.2064f; // between the starts of two medals, and the copy's last scaling
constexpr float kPopIn = 0.1008f;   // the copy shrinks to its size and becomes opaque
constexpr float kPopOver = 0.1728f; // it swells a little, and a medal out of view fades in
// One copy's whole course: 0.1008 + 0.1728 + 0.2064 = 0.48. As the next medal starts after 0.2064,
// neighbouring courses overlap.
constexpr float kPopLength = kPopIn + kPopOver + kPopStep;
constexpr float kPopScale = 2.3f;
constexpr float kSwell = 1.15f;

// Any outcome other than victory or defeat takes the middle frame, 1.
int BannerFrame(BattleResult::Enum result)
{
    switch (result)
    {
    case BattleResult::VICTORY:
        return 0;
    case BattleResult::DEFEAT:
        return 2;
    default:
        return 1;
    }
}

Color WithAlpha(Color color, float alpha)
{
    color.a = alpha;
    return color;
}
} // namespace

RefPtr<UIScrollableMedalContainer> CreateUIScrollableMedalContainer()
{
    return MakeRef<UIScrollableMedalContainer>();
}

UIScrollableMedalContainer::UIScrollableMedalContainer() = default;

UIScrollableMedalContainer::~UIScrollableMedalContainer()
{
    onMedalPressed = {};
    onQuestsPressed = {};
}

// Returns without touching noMedals if the view, the holder or the quests button is not found.
// With an empty list the holder keeps its earlier items, and it is for the owner to hide the strip
// by noMedals.
void UIScrollableMedalContainer::InitContent(BattleResult::Enum result,
                                             const std::vector<BattleResultsStructs::AchievementData>& medals,
                                             const AchievementDescr* values)
{
    auto* view = FindByName<UIScrollView>("Medals");
    auto* holder = FindByName<UIBox>("Holder");
    UIControl* questsButton = FindByName("QuestsButton");
    if (!view || !holder || !questsButton)
    {
        return;
    }
    // Medals may be drawn beyond the view's edges; Update fades them out there instead of having
    // them cut off.
    view->SetClipContents(false);
    // The strip can be refilled, and without this each refill would add one more handler, so that
    // a single tap would be reported several times.
    questsButton->RemoveAllEvents();
    questsButton->AddEvent(EVENT_TOUCH_UP_INSIDE, Message(this, &UIScrollableMedalContainer::OnQuestsPressed));
    holder->SetVerGrowDirection(UIBox::GROW_DOWN);
    if (UIControl* banner = FindByName("MedalsBg"))
    {
        for (const char* part : {"LeftImagePart", "RightImagePart"})
        {
            if (UIControl* image = banner->FindByName(part))
            {
                image->GetBackground()->SetFrame(BannerFrame(result));
            }
        }
    }

    noMedals = medals.empty();
    if (!noMedals)
    {
        holder->RemoveAllControls();
        // The layout is read once for the prototype, and every medal is a clone of it.
        const RefPtr<UIAchievementItem> prototype = UIAchievementItem::CreateFromYaml(Vector2(kMedalSize, kMedalSize));
        for (const BattleResultsStructs::AchievementData& medal : medals)
        {
            const RefPtr<UIAchievementItem> item = prototype->CloneAs<UIAchievementItem>();
            UIAchievementItem::InitializeItem(item.Get(), medal.name, values, nullptr, false, false, false, false);
            if (UIControl* background = item->FindByName("background", false))
            {
                item->SetSize(background->GetSize());
            }
            item->AddEvent(EVENT_TOUCH_UP_INSIDE,
                           Message(this, &UIScrollableMedalContainer::OnMedalPressed,
                                   ToMessageData(Dossiers::Instance()->GetAchievementDbIndexByName(medal.name))));
            holder->AddControl(item.Get());
        }
        // Takes back the offset that an earlier centring may have left, before the content is
        // measured again.
        holder->SetPosition(Vector2());
        view->RecalculateContentSize();

        UIControl* content = view->GetContainer();
        const float viewWidth = view->GetSize().x;
        const Vector2 contentSize = content->GetSize();
        if (contentSize.x > viewWidth)
        {
            // Starts a row that is too wide at its middle. With content 900 wide in a view of 600,
            // the position is (900 - 600) * -0.5 = -150, which leaves 150 hidden on either side.
            view->SetHorizontalScrollPosition((contentSize.x - viewWidth) * -0.5f);
        }
        else
        {
            // A row that fits is centred by moving the holder inside content widened to the view:
            // a holder 360 wide in a view of 600 begins at 120. The pivot is added because a
            // control's position is that of its pivot, not of its corner.
            content->SetSize(Vector2(viewWidth, contentSize.y));
            const Vector2 holderSize = holder->GetSize();
            holder->SetPosition(Vector2((viewWidth - holderSize.x) * 0.5f, (contentSize.y - holderSize.y) * 0.5f) +
                                holder->GetPivotPoint());
        }
    }
    // Far from any real scroll position, so the next Update cannot take its early return and the
    // new medals get their alpha.
    lastScrollPosition = -100500.0f;
    questsButton->SetVisible(false);
}

void UIScrollableMedalContainer::ShowQuestsBag(bool show)
{
    if (UIControl* questsButton = FindByName("QuestsButton"))
    {
        questsButton->SetVisible(show);
    }
}

// Input is switched on the named controls alone: the parts inside a medal never take touches.
void UIScrollableMedalContainer::StartAnimation()
{
    auto* view = FindByName<UIScrollView>("Medals");
    UIControl* holder = FindByName("Holder");
    UIControl* layer = FindByName("AnimationLayer");
    if (!view || !holder || !layer)
    {
        return;
    }
    view->SetInputEnabled(false, false);
    view->GetContainer()->SetInputEnabled(false, false);

    // A medal counts as shown only if joining its rectangle to the view's adds nothing. For a view
    // from 0 to 600, a medal from 550 to 670 widens the union to 670 and goes with the hidden
    // ones.
    const Rect viewRect = view->GetGeometricData().GetBoundingRect();
    std::vector<UIControl*> shown;
    std::vector<UIControl*> hidden;
    for (const RefPtr<UIControl>& medal : holder->GetChildren())
    {
        const Rect rect = medal->GetGeometricData().GetBoundingRect();
        (viewRect.Combine(rect) == viewRect ? shown : hidden).push_back(medal.Get());
    }

    float delay = 0.0f;
    for (UIControl* medal : shown)
    {
        if (UIControl* icon = medal->FindByName("icon"))
        {
            const RefPtr<UIControl> copy = icon->Clone();
            layer->AddControl(copy.Get());
            // The pivot goes to the centre so that the copy shrinks and swells about its middle.
            // The rectangle is set after it, from the icon's place on the screen.
            copy->SetPivotPoint(copy->GetSize() / 2.0f);
            copy->SetRect(icon->GetGeometricData().GetBoundingRect(), true);
            const Color color = copy->GetBackground()->GetColor();
            const Vector2 scale = copy->GetScale();
            copy->SetScale(scale * kPopScale);
            copy->GetBackground()->SetColor(WithAlpha(color, 0.0f));

            // Track 0 waits, shrinks the copy from 2.3 times its size, swells it to 1.15, settles
            // it and removes it. Track 1 runs beside it and turns the copy opaque while it
            // shrinks.
            copy->WaitAnimation(delay, 0);
            copy->ScaleAnimation(scale, kPopIn, Interpolation::Linear, 0);
            copy->ScaleAnimation(scale * kSwell, kPopOver, Interpolation::Linear, 0);
            copy->ScaleAnimation(scale, kPopStep, Interpolation::Linear, 0);
            copy->RemoveControlAnimation(0);
            copy->WaitAnimation(delay, 1);
            copy->ColorAnimation(color, kPopIn, Interpolation::Linear, 1);
        }
        medal->SetInputEnabled(false, false);
        medal->SetVisible(false);
        // The real medal appears just as its copy is done. The second medal starts at 0.2064 and
        // so becomes visible at 0.6864.
        medal->WaitAnimation(delay + kPopLength, 0);
        medal->VisibleAnimation(true, 0);
        delay += kPopStep;
    }
    for (UIControl* medal : hidden)
    {
        if (UIControl* icon = medal->FindByName("icon"))
        {
            // Fades the icon and not the medal, whose own background alpha belongs to Update. All
            // hidden medals share one delay, so they come in together after the last shown one has
            // started.
            const Color color = icon->GetBackground()->GetColor();
            icon->GetBackground()->SetColor(WithAlpha(color, 0.0f));
            icon->WaitAnimation(delay, 0);
            icon->ColorAnimation(color, kPopOver, Interpolation::Linear, 0);
        }
    }
    WaitAnimation(delay, 0)->AddEvent(Animation::EVENT_ANIMATION_END,
                                      Message(this, &UIScrollableMedalContainer::OnMedalAnimationEnded));
}

// Brings about the end state directly: the copies go and the medals are made visible. Input is
// restored by the call at the end, without waiting for the end event.
void UIScrollableMedalContainer::StopAnimation()
{
    if (UIControl* layer = FindByName("AnimationLayer"))
    {
        // A copy of the list, because RemoveControl changes the layer's children while the loop
        // runs.
        const UIControl::Children copies = layer->GetChildren();
        for (const RefPtr<UIControl>& copy : copies)
        {
            copy->StopAnimations();
            layer->RemoveControl(copy.Get());
        }
    }
    if (UIControl* holder = FindByName("Holder"))
    {
        for (const RefPtr<UIControl>& medal : holder->GetChildren())
        {
            medal->StopAnimations();
            medal->SetVisible(true);
        }
    }
    StopAnimations(0);
    FinishAnimation();
}

void UIScrollableMedalContainer::FinishAnimation()
{
    if (auto* view = FindByName<UIScrollView>("Medals"))
    {
        view->SetInputEnabled(true, false);
        view->GetContainer()->SetInputEnabled(true, false);
    }
    if (UIControl* holder = FindByName("Holder"))
    {
        for (const RefPtr<UIControl>& medal : holder->GetChildren())
        {
            medal->SetInputEnabled(true, false);
        }
    }
}

// Does its work only when the scroll position has changed, and sets each medal's alpha by how far
// it sticks out of the view.
void UIScrollableMedalContainer::Update(float)
{
    auto* view = FindByName<UIScrollView>("Medals");
    UIControl* holder = FindByName("Holder");
    if (!view || !holder)
    {
        return;
    }
    const float x = view->GetHorizontalScrollPosition();
    if (std::fabs(x - lastScrollPosition) < 1e-7f)
    {
        return;
    }
    lastScrollPosition = x;
    const float viewWidth = view->GetSize().x;
    // The gap to the left of the view, used as the fading distance on both sides. With a gap of
    // 50, a medal that sticks out by 30 gets 1 - 30 / 50 = 0.4, and from 50 on it is gone.
    const float fade = view->GetPosition().x - view->GetPivotPoint().x;
    for (const RefPtr<UIControl>& medal : holder->GetChildren())
    {
        // The scroll position is negative once the row has moved left, so adding it gives the
        // medal's place relative to the view.
        const float left = x + medal->GetRect().x;
        const float overflow = left < 0.0f ? -left : std::max(0.0f, left + medal->GetSize().x - viewWidth);
        // Without room to fade in, a medal is either wholly in view or gone.
        const float alpha = fade > 0.0f ? 1.0f - overflow / fade : (overflow > 0.0f ? 0.0f : 1.0f);
        Color color = medal->GetBackground()->GetColor();
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        medal->GetBackground()->SetColor(color);
    }
}

// The index comes in as user data, attached when the item was made, and leaves as caller data,
// because the owner's message carries user data of its own.
void UIScrollableMedalContainer::OnMedalPressed(BaseObject*, void* dbIndex, void*)
{
    if (onMedalPressed)
    {
        onMedalPressed(this, onMedalPressed.GetUserData(), dbIndex);
    }
}

void UIScrollableMedalContainer::OnQuestsPressed(BaseObject*, void*, void*)
{
    if (onQuestsPressed)
    {
        onQuestsPressed(this, onQuestsPressed.GetUserData(), nullptr);
    }
}

void UIScrollableMedalContainer::OnMedalAnimationEnded(BaseObject*, void*, void*)
{
    FinishAnimation();
}
