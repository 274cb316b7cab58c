#include "Classes/Tutorial/Steps/TutorialHoldTipStep.h"

#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Tutorial/TutorialContent.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/UIControlSystem.h"
#include "Engine/UI/UIEvent.h"

#include <cmath>

using namespace Pelma;

TutorialHoldTipStep::TutorialHoldTipStep(TutorialController* controller, const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , content(TutorialContent::Load(LAYOUT, "tutorialHoldTip"))
{
    if (!content)
    {
        return;
    }
    button1 = content->FindByPath<UIButton>("button1");
    button2 = content->FindByPath<UIButton>("button2");
    for (UIButton* button : {button1, button2})
    {
        if (button == nullptr)
        {
            continue;
        }
        // Each finger holds its own button.
        button->SetExclusiveInput(false, true);
        button->AddEvent(UIControl::EVENT_TOUCH_DOWN, {this, &TutorialHoldTipStep::OnFingerDown});
        button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialHoldTipStep::OnFingerUp});
        button->AddEvent(UIControl::EVENT_TOUCH_UP_OUTSIDE, {this, &TutorialHoldTipStep::OnFingerUp});
    }
}

TutorialHoldTipStep::~TutorialHoldTipStep()
{
    for (UIButton* button : {button1, button2})
    {
        if (button != nullptr)
        {
            button->RemoveAllEvents();
        }
    }
}

float TutorialHoldTipStep::PulseAlpha(float seconds)
{
    return (std::sin(PULSE_SPEED * seconds) + 1.0f) * PULSE_PEAK * 0.5f;
}

void TutorialHoldTipStep::OnFingerDown(BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    if (auto* button = dynamic_cast<UIControl*>(caller))
    {
        button->StopAnimations();
        button->ScaleAnimation({PRESSED_SCALE, PRESSED_SCALE}, PRESS_SECONDS);
    }
}

void TutorialHoldTipStep::OnFingerUp(BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    if (auto* button = dynamic_cast<UIControl*>(caller))
    {
        button->StopAnimations();
        button->ScaleAnimation({1.0f, 1.0f}, PRESS_SECONDS);
    }
}

void TutorialHoldTipStep::Start()
{
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && content)
    {
        dialog->ShowCustomContent(content.Get());
    }
}

void TutorialHoldTipStep::Update(float timeElapsed)
{
    pulseTime += timeElapsed;
    const auto held = [](const UIButton* button) {
        return button != nullptr && (button->GetState() & UIControl::STATE_PRESSED_INSIDE) != 0;
    };
    holdTime = held(button1) && held(button2) ? holdTime + timeElapsed : 0.0f;
    const float alpha = PulseAlpha(pulseTime);
    for (UIButton* button : {button1, button2})
    {
        if (button != nullptr)
        {
            button->SetStateColor(UIControl::STATE_NORMAL, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
}

void TutorialHoldTipStep::Finish()
{
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->Play(SOUND_TASK_COMPLETE);
    }
    TutorialDialog* dialog = GetTutorialDialog();
    // The tip goes first, so that its buttons no longer take the fingers that held them.
    if (dialog && content)
    {
        dialog->HideCustomContent(content.Get());
    }
    // Each finger still down is put down afresh where it lies, as if on the battle alone: the dim that the task
    // keeps over the screen would take it, so it lets the fingers through meanwhile. The control under a finger takes
    // it as its own, the joypad under the left thumb as much as the battle's input layer, and it drives or aims as
    // soon as it moves, without being lifted.
    UIControl* dim = dialog != nullptr ? dialog->FindByName("customContent") : nullptr;
    const bool dimTakesTouches = dim != nullptr && dim->GetInputEnabled();
    if (dim != nullptr)
    {
        dim->SetInputEnabled(false, false);
    }
    UIControlSystem* system = UIControlSystem::Instance();
    for (UIEvent touch : system->GetAllInputs())
    {
        touch.phase = UIEvent::PHASE_BEGAN;
        system->OnInput(touch);
    }
    if (dim != nullptr)
    {
        dim->SetInputEnabled(dimTakesTouches, false);
    }
}
