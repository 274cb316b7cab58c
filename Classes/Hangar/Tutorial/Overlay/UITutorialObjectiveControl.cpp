/*
 * Keeps a tutorial objective's panel as wide as its title or reward line, whichever is wider.
 * LinkControls finds both children and takes the reward's text style, so it has to run before any
 * text is set. Each change of title or reward then ends in FitWidth, which resizes the panel
 * around its pivot.
 */
#include "Classes/Hangar/Tutorial/Overlay/UITutorialObjectiveControl.h"

#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UITutorialObjectiveControl);

UITutorialObjectiveControl::UITutorialObjectiveControl() = default;
UITutorialObjectiveControl::~UITutorialObjectiveControl() = default;

RefPtr<UIControl> UITutorialObjectiveControl::Clone()
{
    const RefPtr<UIControl> copy = CloneInto(MakeRef<UITutorialObjectiveControl>());
    // The copy has to find its own children, as the setters skip a title or reward that is null.
    static_cast<UITutorialObjectiveControl*>(copy.Get())->LinkControls();
    return copy;
}

void UITutorialObjectiveControl::LinkControls()
{
    title = dynamic_cast<UIStaticText*>(FindByPath("title"));
    reward = FindByPath("reward");
    // The style is read here because SetReward and ClearReward remove all of the reward's
    // children, "text" included.
    if (auto* text = reward ? dynamic_cast<UIStaticText*>(reward->FindByPath("text")) : nullptr)
    {
        rewardStyle = TextStyle::CreateFromStaticText(text);
    }
}

void UITutorialObjectiveControl::SetTitle(const std::wstring& text)
{
    if (!title)
    {
        return;
    }
    title->SetText(text, {-1, 0});
    if (const float width = title->GetTextSize().x; width != title->GetSize().x)
    {
        title->SetSize({width, title->GetSize().y});
    }
    FitWidth();
}

void UITutorialObjectiveControl::SetReward(int amount, const char* partType)
{
    if (!reward)
    {
        return;
    }
    const std::string part = Format("reward:%s", partType);
    const RefPtr<UIControl> line =
        UITarvoFormat(rewardStyle, LocalizedString("#hangar_tutorial:hangar/task_reward"), part.c_str(), amount);
    // A pivot halfway down the line's left edge, set at half the reward's height, centres the line
    // vertically.
    line->SetPivotPoint({0, line->GetSize().y / 2});
    line->SetPosition({0, reward->GetSize().y / 2});
    reward->RemoveAllControls();
    reward->AddControl(line.Get());
    reward->SetSize({line->GetSize().x, reward->GetSize().y});
    // Must come before FitWidth, which counts a hidden reward as zero wide.
    reward->SetVisible(true);
    FitWidth();
}

void UITutorialObjectiveControl::ClearReward()
{
    if (reward)
    {
        reward->RemoveAllControls();
        reward->SetSize({0, reward->GetSize().y});
        reward->SetVisible(false);
    }
    FitWidth();
}

void UITutorialObjectiveControl::FitWidth()
{
    const float titleWidth = title ? title->GetSize().x : 0;
    const float rewardWidth = reward && reward->GetVisible() ? reward->GetSize().x : 0;
    // The texts keep the same margin on either side.
    const float indent = title ? title->GetAnchorDistance(Anchor::Left) : 0;
    // With a title of 200, a reward of 150 and an indent of 10, the width is 200 + 20 = 220.
    if (const float width = std::max(titleWidth, rewardWidth) + 2 * indent; width != GetSize().x)
    {
        // The panel may stand on its centre, and must stay centred when it grows.
        const Vector2 pivotShare = GetSize().x > 0 ? Vector2(GetPivotPoint().x / GetSize().x, 0) : Vector2();
        SetSize({width, GetSize().y});
        // A pivot at 100 of 200 is a share of 0.5, so at width 300 it moves to 150.
        SetPivotPoint({width * pivotShare.x, GetPivotPoint().y});
        UpdateLayout();
    }
}
