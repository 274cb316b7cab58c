/*
 * Runs the armour tip as a small state machine driven by taps. The constructor loads the tip and
 * listens for taps, Start shows it with the front picture, and each tap moves the state on until
 * it is done. The tip may be null, so each use of it is guarded.
 */
#include "Classes/Tutorial/Steps/TutorialArmorAnimStep.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialContent.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

namespace
{
// Sprite frame numbers for the three layers of one picture, and the localisation key of its title.
struct ArmorPicture
{
    int background;
    int overlay;
    int edge;
    const char* text;
};
// Indexed by eArmor, so the order here must match the values of that enum.
constexpr ArmorPicture kPictures[] = {
    {0, 1, 2, "#battle_tutorial:intro_armor_front/comment"},
    {3, 4, 5, "#battle_tutorial:intro_armor_back/comment"},
};
} // namespace

TutorialArmorAnimStep::TutorialArmorAnimStep(TutorialController* controller, const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , tip(TutorialContent::Load(LAYOUT, "tutorialArmorTip"))
{
    if (tip)
    {
        tip->SetInputEnabled(true, false);
        tip->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialArmorAnimStep::OnTapped});
    }
}

TutorialArmorAnimStep::~TutorialArmorAnimStep()
{
    // The tip is reference-counted and could outlast the step, so the handler that points to this
    // step is taken off.
    if (tip)
    {
        tip->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialArmorAnimStep::OnTapped});
    }
}

void TutorialArmorAnimStep::Start()
{
    BattleScreen* screen = GetBattleScreen();
    if (TutorialCamera::IsSniperView(GetController()) && screen != nullptr && screen->GetCameraController())
    {
        screen->GetCameraController()->OnSmartZoom();
    }
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && tip)
    {
        dialog->ShowCustomContent(tip.Get());
    }
    // Start enters the front state itself, so the created state matters only for a tap that
    // arrives earlier.
    state = STATE_FRONT;
    StartArmorAnimation(ARMOR_FRONT);
}

void TutorialArmorAnimStep::OnTapped()
{
    switch (state)
    {
    case STATE_CREATED:
        state = STATE_FRONT;
        StartArmorAnimation(ARMOR_FRONT);
        break;
    case STATE_FRONT:
        state = STATE_REAR;
        StartArmorAnimation(ARMOR_REAR);
        break;
    case STATE_REAR:
        // No new picture is started; the state alone makes IsDone return true.
        state = STATE_DONE;
        break;
    case STATE_DONE:
        break;
    }
}

void TutorialArmorAnimStep::StartArmorAnimation(eArmor armor)
{
    // Without a tip the pictures are skipped but the state still advances in the callers.
    if (!tip)
    {
        return;
    }
    UIControl* background = tip->FindByName("tankBg");
    UIControl* overlay = tip->FindByName("tankFg");
    UIControl* edge = tip->FindByName("tankFgEdge");
    auto* title = tip->FindByName<UIStaticText>("title");
    const ArmorPicture& picture = kPictures[armor];
    if (background != nullptr)
    {
        background->SetSpriteFrame(picture.background);
    }
    if (edge != nullptr)
    {
        edge->SetSpriteFrame(picture.edge);
    }
    if (title != nullptr)
    {
        title->SetText(LocalizationSystem::GetLocalizedString(std::string_view(picture.text)));
    }
    if (overlay != nullptr)
    {
        overlay->SetSpriteFrame(picture.overlay);
        AnimateTankForeground(overlay);
    }
}

// One round fades in for 1 second and out for 1 second, then the callback starts the next, so the
// pulse repeats every 2 seconds. Being static, it captures only the control and not the step.
void TutorialArmorAnimStep::AnimateTankForeground(UIControl* control)
{
    control->GetBackground()->SetColor(Color::Transparent);
    control->ColorAnimation(Color::White, PULSE_HALF);
    control->ColorAnimation(Color::Transparent, PULSE_HALF);
    control->CallAnimation([control] { AnimateTankForeground(control); });
}

void TutorialArmorAnimStep::Finish()
{
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && tip)
    {
        dialog->HideCustomContent(tip.Get());
    }
}
