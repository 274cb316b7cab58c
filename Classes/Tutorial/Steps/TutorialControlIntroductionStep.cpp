/*
 * Unlocks one HUD control, named in the archive, and moves it from an enlarged place in the dialog
 * to its place in the current layout. Start works out both rectangles and queues the fade, the
 * pause and the glide on animations; the glide only changes glideProgress, and Update turns that
 * number into a place. Once the queue is empty, OnTap, or the sniper view for the sniper button,
 * sets done, and Finish puts the control at its layout place and takes the handlers off. With
 * animate off, Start is done right after unlocking.
 */
#include "Classes/Tutorial/Steps/TutorialControlIntroductionStep.h"

#include "Classes/Battle/Controls/JoypadAnalog.h"
#include "Classes/Battle/Controls/UITransparentButton.h"
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/ShootButton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialContent.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

TutorialControlIntroductionStep::TutorialControlIntroductionStep(TutorialController* controller,
                                                                 const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , content(TutorialContent::Load(LAYOUT, "tutorialControlIntroduction"))
    , controlName(archive->GetString("control"))
    , scale(archive->GetFloat("scale", DEFAULT_SCALE))
    , animate(archive->GetBool("animate", true))
    , enableInput(archive->GetBool("enable input", true))
    , animations(MakeRef<AnimatedObject>())
{
    auto* title = content ? content->FindByPath<UIStaticText>("title") : nullptr;
    const std::string tip = archive->GetString("tip");
    if (title != nullptr && !tip.empty())
    {
        title->SetText(LocalizationSystem::GetLocalizedString(std::string_view(tip)));
    }
}

TutorialControlIntroductionStep::~TutorialControlIntroductionStep()
{
    // Goes first, before the rest is taken apart: the queue writes to glideProgress and calls back
    // into this object when the glide ends.
    animations = nullptr;
    // The control belongs to the HUD and can live on after this step, so a handler bound to this
    // object must not stay on it.
    if (control != nullptr && animate)
    {
        control->RemoveEvent(UIControl::EVENT_TOUCH_DOWN, {this, &TutorialControlIntroductionStep::OnTap});
    }
    if (content && contentTapSubscribed)
    {
        content->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialControlIntroductionStep::OnTap});
    }
    if (circle)
    {
        circle->RemoveFromParent();
    }
}

// Gives two results: the control in the member, and its type for the layout lookup as the return
// value. The unlocking has already happened even if Start then finds no layout and gives up. An
// unknown name leaves the member untouched.
BattleControlsLayout::eControlType TutorialControlIntroductionStep::Unlock()
{
    HUDLayer* hud = GetHUD();
    if (hud == nullptr)
    {
        return BattleControlsLayout::CONTROL_NONE;
    }
    if (controlName == "joypad")
    {
        GetController()->EnableJoypad();
        control = hud->GetAnalogJoypad();
        return BattleControlsLayout::CONTROL_JOYPAD;
    }
    if (controlName == "shoot button")
    {
        GetController()->EnableShoot();
        control = hud->GetRightShootButton();
        return BattleControlsLayout::CONTROL_RIGHT_SHOOT;
    }
    if (controlName == "shell type selector")
    {
        hud->EnableShellTypeSelectorForTutorial();
        control = hud->GetShellSelector();
        return BattleControlsLayout::CONTROL_AMMO;
    }
    if (controlName == "sniper button")
    {
        hud->EnableSniperButton();
        control = hud->GetZoomButton();
        return BattleControlsLayout::CONTROL_ZOOM_BUTTON;
    }
    return BattleControlsLayout::CONTROL_NONE;
}

void TutorialControlIntroductionStep::Start()
{
    done = false;
    glideProgress = 0.0f;
    const BattleControlsLayout::eControlType type = Unlock();
    const BattleControlsLayout* layout =
        GameOptions::Instance() ? GameOptions::Instance()->GetBattleControlsLayout() : nullptr;
    // An unknown control, or a joypad of another kind than the analogue one, has nothing to present.
    if (control == nullptr || layout == nullptr || type == BattleControlsLayout::CONTROL_NONE)
    {
        // Finish, Update and HoldsFire take a null control to mean that nothing was presented. A
        // control found without a layout must be dropped here, or Finish would move it to a
        // layoutRect that was never filled.
        control = nullptr;
        done = true;
        return;
    }
    const Rect defaultRect = layout->GetDefaultControlRect(type);
    layoutRect = layout->GetControlRect(type);
    if (control->GetParent() != nullptr)
    {
        control->GetParent()->BringChildFront(control.Get());
    }
    control->SetInputEnabled(false, false);
    if (!animate)
    {
        done = true;
        return;
    }
    TutorialDialog* dialog = GetTutorialDialog();
    if (dialog != nullptr && content)
    {
        dialog->ShowCustomContent(content.Get());
    }
    const auto* title = content ? content->FindByPath<UIStaticText>("title") : nullptr;
    // Taken from the default size, so the start does not depend on the current layout. A default
    // of 100 by 80 at scale 1.25 starts as 125 by 100; with content at x 40 and 400 wide, its left
    // edge is 40 + 200 - 62.5 = 177.5, which centres it.
    const float width = defaultRect.dx * scale;
    const float height = defaultRect.dy * scale;
    const float contentWidth = content ? content->GetSize().x : 0.0f;
    const float contentX = content ? content->GetRect(true).x : 0.0f;
    const float top = title != nullptr ? title->GetRect(true).y + title->GetTextSize().y + TEXT_GAP : 0.0f;
    startRect = Rect(contentX + contentWidth * 0.5f - width * 0.5f, top, width, height);
    control->SetRect(startRect, true);
    control->AddEvent(UIControl::EVENT_TOUCH_DOWN, {this, &TutorialControlIntroductionStep::OnTap});
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        circle = layer->CreateAnimatedCircleControl(control->GetRect(true), TutorialHUDEffectLayer::CIRCLE_FACTOR);
        // With the pivot in the middle, Update can keep the circle round the control by giving it
        // the centre alone.
        circle->SetPivotPoint(circle->GetSize() * 0.5f);
    }
    control->GetBackground()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    UIControl* shown = control.Get();
    // The fade runs on the control itself, so the queue has to wait FADE_IN on its own account
    // before the pause. The glide therefore begins after 0.25 + 0.35 = 0.6 seconds and ends at
    // 1.1.
    animations->CallAnimation([shown] { shown->ColorAnimation(Color::White, FADE_IN); });
    animations->WaitAnimation(FADE_IN);
    animations->WaitAnimation(PAUSE);
    Animation* glide = animations->Animate(&glideProgress, 1.0f, GLIDE);
    glide->AddEvent(Animation::EVENT_ANIMATION_END, {this, &TutorialControlIntroductionStep::OnAnimationFinished});
    if (circle)
    {
        AnimateGlow(circle.Get());
    }
}

Rect TutorialControlIntroductionStep::GlideRect(float progress) const
{
    return TutorialContent::MixRects(startRect, layoutRect, Interpolation::Evaluate(Interpolation::EaseOut, progress));
}

void TutorialControlIntroductionStep::Update(float /*timeElapsed*/)
{
    if (!animate || control == nullptr || done)
    {
        return;
    }
    const Rect place = GlideRect(glideProgress);
    // Runs on each update until done, so after the glide it holds the control at the end place
    // while the step waits for the tap.
    control->SetRect(place, true);
    if (circle)
    {
        circle->SetPosition(place.GetCenter(), true);
    }
}

void TutorialControlIntroductionStep::OnAnimationFinished()
{
    // With enableInput off the control stays without input, and the tap that ends the step has to
    // come through the content.
    if (control != nullptr && enableInput)
    {
        // The shell selector's items are switched off with it; they take the taps.
        control->SetInputEnabled(true, controlName == "shell type selector");
    }
    if (content)
    {
        // Subscribed only now; the flag keeps Finish and the destructor from removing a handler
        // that was never added or is already gone.
        content->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialControlIntroductionStep::OnTap});
        contentTapSubscribed = true;
    }
}

bool TutorialControlIntroductionStep::HoldsFire() const
{
    return control != nullptr && animate && !done && controlName != "shoot button";
}

void TutorialControlIntroductionStep::OnTap()
{
    // Touches during the fade and the glide are ignored.
    if (!animations->IsAnimating())
    {
        done = true;
    }
}

bool TutorialControlIntroductionStep::IsDone()
{
    // The sniper button's key turns the sniper view on as a tap on the button does, and the tip names that key: once
    // the presentation is over, the sniper view so turned on ends the introduction as the tap would, whether the key
    // came before the glide's end or after it.
    if (!done && animate && control != nullptr && controlName == "sniper button" && !animations->IsAnimating() &&
        TutorialCamera::IsSniperView(GetController()))
    {
        done = true;
    }
    return done;
}

void TutorialControlIntroductionStep::AnimateGlow(UIControl* glowing)
{
    glowing->ColorAnimation(Color(1.0f, 1.0f, 1.0f, GLOW_DIMMEST), GLOW_HALF);
    glowing->ColorAnimation(Color::White, GLOW_HALF);
    // Queues itself again after both halves, so the circle blinks once a second without end. The
    // loop lives on the circle and not on animations, or IsAnimating would stay true and OnTap
    // would never accept a tap.
    glowing->CallAnimation([glowing] { AnimateGlow(glowing); });
}

void TutorialControlIntroductionStep::Finish()
{
    if (control == nullptr)
    {
        return;
    }
    if (animate)
    {
        control->RemoveEvent(UIControl::EVENT_TOUCH_DOWN, {this, &TutorialControlIntroductionStep::OnTap});
        if (TutorialDialog* dialog = GetTutorialDialog(); dialog && content)
        {
            dialog->HideCustomContent(content.Get());
        }
        if (circle)
        {
            circle->RemoveFromParent();
            circle = nullptr;
        }
        // Restores full opacity in case the step ends while the control is still fading in.
        control->GetBackground()->SetColor(Color::White);
    }
    control->SetRect(layoutRect, true);
    if (content && contentTapSubscribed)
    {
        content->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialControlIntroductionStep::OnTap});
        contentTapSubscribed = false;
    }
}
