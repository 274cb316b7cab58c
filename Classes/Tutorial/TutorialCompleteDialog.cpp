/*
 * Builds the panel that closes the tutorial: it loads the layout, shows the variant that fits the
 * result, and fits the reward's amount to its text. The whole dialog then acts as one button,
 * whose tap goes to the message given to AddFinishEvent. The prompt's animation is static, so
 * other pages can use it for their own prompts.
 */
#include "Classes/Tutorial/TutorialCompleteDialog.h"

#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

TutorialCompleteDialog::TutorialCompleteDialog(const Rect& rect, eType type)
    : UIControl(rect)
{
    UIYamlLoader::Load(this, GetPathToUIYaml(LAYOUT));
    UIControl* plain = FindByName("finishDialog");
    UIControl* withReward = FindByName("finishWithMoneyDialog");
    // Both variants come from the same layout and exactly one is left visible; if either is
    // missing, both stay as loaded.
    if (plain != nullptr && withReward != nullptr)
    {
        withReward->SetVisible(type == TYPE_COMPLETED_WITH_REWARD);
        plain->SetVisible(type != TYPE_COMPLETED_WITH_REWARD);
        auto* label = plain->FindByName<UIStaticText>("tutorialCompleteLabel");
        if (type != TYPE_COMPLETED_WITH_REWARD && label != nullptr)
        {
            if (type == TYPE_COMPLETED)
            {
                label->SetText(
                    LocalizationSystem::GetLocalizedString(std::string_view("#battle_tutorial:complete/header")));
            }
            else
            {
                // Any type other than the two completed ones is shown as a timeout, with a single
                // line of text.
                if (UIControl* second = plain->FindByName("tutorialCompleteLabel2"))
                {
                    second->SetVisible(false);
                }
                // Alone, the reason stands in the middle of the panel, not over an empty band.
                label->SetAnchorEnabled(Anchor::Top, false, false);
                label->SetAnchor(Anchor::VCenter, 0.0f);
                label->SetText(LocalizationSystem::GetLocalizedString(std::string_view("#battle_tutorial:timeout")));
            }
        }
    }
    // The amount's icon stands right before its text, which is as wide as its figures.
    UIControl* xp = FindByName("xp");
    auto* xpLabel = FindByName<UIStaticText>("xpLabel");
    if (xp != nullptr && xpLabel != nullptr)
    {
        const float textWidth = xpLabel->GetTextSize().x;
        // With a text 80 wide and an icon 30 wide, the left anchor becomes 50.
        xp->SetAnchor(Anchor::Left, textWidth - xp->GetSize().x);
        xpLabel->SetSize({textWidth, xpLabel->GetSize().y});
    }
    AnimateTapPrompt(FindByName<UIStaticText>("tapToContinue"));
    // The order matters: the first call switches input off, the second switches it on for the
    // dialog, which needs it for its tap event.
    SetInputEnabled(false, true);
    SetInputEnabled(true, false);
}

void TutorialCompleteDialog::AddFinishEvent(const Message& message)
{
    AddEvent(EVENT_TOUCH_UP_INSIDE, message);
}

void TutorialCompleteDialog::AnimateTapPrompt(UIStaticText* prompt)
{
    // Callers may pass the result of a lookup directly, so a layout without a prompt is allowed.
    if (prompt == nullptr)
    {
        return;
    }
    prompt->SetVisible(false);
    // Starts transparent, so that the colour animation fades the text in once the wait is over and
    // it turns visible.
    prompt->SetTextColor(Color::Transparent);
    prompt->WaitAnimation(TAP_PROMPT_DELAY);
    prompt->VisibleAnimation(true);
    prompt->TextColorAnimation(Color::White, TAP_PROMPT_FADE);
    prompt->WaitAnimation(TAP_PROMPT_REST);
    // Queued last, so the pulse begins only after the delay, the fade and the rest.
    prompt->CallAnimation([prompt] { AnimateTapToContinue(prompt); });
}

void TutorialCompleteDialog::AnimateTapToContinue(UIStaticText* prompt)
{
    prompt->TextColorAnimation(Color(1.0f, 1.0f, 1.0f, TAP_PROMPT_DIMMEST), TAP_PROMPT_HALF_PULSE);
    prompt->TextColorAnimation(Color::White, TAP_PROMPT_HALF_PULSE);
    // Queues the next pulse after this one, so it repeats for as long as the prompt's animations
    // run. One round takes two half pulses, down to the dimmest alpha and back to full white.
    prompt->CallAnimation([prompt] { AnimateTapToContinue(prompt); });
}
