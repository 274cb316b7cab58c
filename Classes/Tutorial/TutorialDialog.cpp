/*
 * Runs the tutorial panel over the battle. The constructor loads the layout, hides the parts that
 * wait for a step and builds the task switch; SetTask then asks that switch for a panel, fills it
 * and centres its two texts. The arrow methods share one marker control, and the overlay pair
 * raises and lowers the dim behind a step's own content, with overlayMode recording which form is
 * up. Controls are looked up by name when needed, and a part the layout lacks is skipped.
 */
#include "Classes/Tutorial/TutorialDialog.h"

#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/UICommon/Wait/AnimatedTaskSwitch.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlBackground.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <numbers>

using namespace Pelma;

namespace
{
/// The two texts sit a little above the panel's middle, where the eye expects them.
constexpr float kTextsRaise = 5.0f;

// Accepts null so that the result of FindByName can be passed straight in.
void FadeBackground(UIControl* control, const Color& to)
{
    if (control != nullptr)
    {
        control->ColorAnimation(to, TutorialDialog::FADE_SECONDS);
    }
}
} // namespace

TutorialDialog::TutorialDialog(const Rect& rect, TutorialController* controller)
    : UIControl(rect)
    , controller(controller)
{
    UIYamlLoader::Load(this, GetPathToUIYaml(LAYOUT));
    // The dialog itself takes no input; the menu button is switched on separately below.
    SetInputEnabled(false, false);
    for (const char* name : {"taskText", "descriptionText"})
    {
        if (auto* text = FindByName<UIStaticText>(name))
        {
            text->SetMultiline(true);
        }
    }
    for (const char* name : {"task", "customContent", "arrowMarker"})
    {
        if (UIControl* control = FindByName(name))
        {
            control->SetVisible(false);
        }
    }
    if (UIControl* menu = FindByName("menuButton"))
    {
        menu->SetInputEnabled(true, false);
        // The button gets its handler only when the controller exists and already has a battle
        // screen at construction; a screen that comes later is not picked up here.
        if (BattleScreen* screen = controller != nullptr ? controller->GetBattleScreen() : nullptr)
        {
            menu->AddEvent(EVENT_TOUCH_UP_INSIDE, {screen, [screen] { screen->OnMenuButtonPressed(); }});
        }
        menu->SetVisible(false);
    }
    if (UIControl* panelArea = FindByName("tutorialDialog"))
    {
        // Without the panel area taskSwitch stays null, and SetTask then records the keys and
        // shows nothing.
        taskSwitch = std::make_unique<AnimatedTaskSwitch>(panelArea, "task");
    }
}

// Defined here, where AnimatedTaskSwitch is a complete type, because the header only declares it
// and unique_ptr needs the full type to delete it.
TutorialDialog::~TutorialDialog() = default;

void TutorialDialog::SetTask(const std::string& newTaskKey, const std::string& newDescriptionKey,
                             const Color& taskColor)
{
    // Only the keys are compared, so a call that changes nothing but the colour leaves the panel
    // as it is.
    if (newTaskKey == taskKey && newDescriptionKey == descriptionKey)
    {
        return;
    }
    // The keys are stored before the panel is looked for, so the getters report the latest request
    // even when nothing could be drawn.
    taskKey = newTaskKey;
    descriptionKey = newDescriptionKey;
    if (!taskSwitch)
    {
        return;
    }
    currentTaskPanel = taskSwitch->SwitchToNextTask(true);
    if (currentTaskPanel == nullptr)
    {
        return;
    }
    // The texts are searched for in the panel the switch has just returned, not in the whole
    // dialog, so the text lands in the panel now coming in.
    auto* task = currentTaskPanel->FindByPath<UIStaticText>("taskText");
    auto* description = currentTaskPanel->FindByPath<UIStaticText>("descriptionText");
    if (task == nullptr || description == nullptr)
    {
        return;
    }
    task->SetTextColor(taskColor);
    // An empty key gives an empty text without a lookup in the localization table.
    task->SetText(taskKey.empty() ? std::wstring() : LocalizationSystem::GetLocalizedString(std::string_view(taskKey)));
    description->SetText(descriptionKey.empty()
                             ? std::wstring()
                             : LocalizationSystem::GetLocalizedString(std::string_view(descriptionKey)));
    // The heights are read after the texts are set, since they depend on them. With a panel 100
    // high and texts of 30 and 40, top is (100 - 70) * 0.5 - 5 = 10, so the task starts at 10 and
    // the description at 40. With texts of 120 together the result is negative and is raised to 0.
    const float taskHeight = task->GetTextSize().y;
    const float descriptionHeight = description->GetTextSize().y;
    // Texts taller than the panel run over its lower edge, never over the lessons' bar above it.
    const float top =
        std::max(0.0f, (currentTaskPanel->GetSize().y - (taskHeight + descriptionHeight)) * 0.5f - kTextsRaise);
    task->SetSize({task->GetSize().x, taskHeight});
    description->SetSize({description->GetSize().x, descriptionHeight});
    task->SetPosition({task->GetPosition().x, top});
    description->SetPosition({description->GetPosition().x, top + taskHeight});
}

void TutorialDialog::HideArrow()
{
    if (UIControl* arrow = FindByName("arrowMarker"))
    {
        arrow->SetVisible(false);
    }
}

void TutorialDialog::ShowLeftArrow(float distance)
{
    if (UIControl* arrow = FindByName("arrowMarker"))
    {
        arrow->SetVisible(true);
        // One picture serves both sides: a quarter turn one way here, the opposite quarter turn in
        // ShowRightArrow. Only x is moved; the height comes from the layout.
        arrow->SetAngle(-std::numbers::pi_v<float> / 2.0f);
        arrow->SetPosition({distance, arrow->GetPosition().y});
    }
}

void TutorialDialog::ShowRightArrow(float distance)
{
    if (UIControl* arrow = FindByName("arrowMarker"))
    {
        arrow->SetVisible(true);
        arrow->SetAngle(std::numbers::pi_v<float> / 2.0f);
        // Measured back from the right edge: in a dialog 1000 wide, a distance of 50 puts the
        // arrow at x = 950.
        arrow->SetPosition({GetSize().x - distance, arrow->GetPosition().y});
    }
}

void TutorialDialog::ShowCustomContent(UIControl* control)
{
    UIControl* content = FindByName("customContent");
    if (control == nullptr || content == nullptr)
    {
        return;
    }
    content->AddControl(control);
    // Alignment is applied once the control has its parent, because it is worked out against that
    // parent.
    content->ApplyAlignSettingsForChildren();
    // Set to transparent first, so that the fade starts from nothing whatever colour the control
    // arrived with.
    control->GetBackground()->SetColor(Color::Transparent);
    control->ColorAnimation(Color::White, FADE_SECONDS);
}

void TutorialDialog::HideCustomContent(UIControl* control)
{
    if (control == nullptr)
    {
        return;
    }
    // Input goes off at once, so the control cannot be pressed while it is still fading.
    control->SetInputEnabled(false, true);
    control->ColorAnimation(Color::Transparent, FADE_SECONDS);
    // Queued behind the fade, so the control leaves its parent only after it has faded out.
    control->RemoveControlAnimation();
}

void TutorialDialog::ShowCustomContentOverlay(eCustomContentMode mode, bool keepInputs)
{
    UIControl* progressBarBg = FindByName("progressBarBg");
    UIControl* panelArea = FindByName("tutorialDialog");
    UIControl* content = FindByName("customContent");
    if (progressBarBg == nullptr || panelArea == nullptr || content == nullptr)
    {
        return;
    }
    // Starts from the present anchor, so a mode without a case of its own leaves the dim's upper
    // edge where it is.
    float top = content->GetAnchorDistance(Anchor::Top);
    switch (mode)
    {
    case CONTENT_MODE_FULLSCREEN:
        panelArea->SetVisible(false);
        progressBarBg->SetVisible(false);
        top = 0.0f;
        break;
    case CONTENT_MODE_PROGRESS_BAR:
        panelArea->SetVisible(false);
        progressBarBg->SetVisible(true);
        // Both rectangles are absolute, and the difference is the edge within the dialog: a bar
        // ending at 90 in a dialog that starts at 10 gives 80.
        top = progressBarBg->GetRect(true).GetBottom() - GetRect(true).y;
        break;
    case CONTENT_MODE_PROGRESS_BAR_AND_TASK:
        panelArea->SetVisible(true);
        progressBarBg->SetVisible(true);
        top = panelArea->GetRect(true).GetBottom() - GetRect(true).y;
        break;
    default:
        break;
    }
    FadeBackground(panelArea->FindByName("bg", false), INK_DIMMED);
    FadeBackground(progressBarBg, INK_DIMMED);
    content->SetAnchor(Anchor::Top, top);
    if (UIControl* parent = GetParent())
    {
        // The dialog has to come to the front before the effect layer is placed above it further
        // down; in the opposite order the dialog would cover the highlights.
        parent->BringChildFront(this);
    }
    if (!keepInputs)
    {
        UIControlSystem::Instance()->CancelAllInputs();
    }
    // The highlights stay over the dim.
    TutorialHUDEffectLayer* layer = controller != nullptr ? controller->GetEffectLayer() : nullptr;
    // The layer can be placed above the dialog only when both are children of the same parent.
    if (layer != nullptr && GetParent() != nullptr && layer->GetParent() == GetParent())
    {
        GetParent()->InsertChildAbove(layer, this);
    }
    // Fades in only when no overlay was up. A change from one mode to another just moves the upper
    // edge, without a flash of the undimmed battle.
    if (overlayMode == CONTENT_MODE_NONE)
    {
        // An earlier hide may still have its fade and its switch to invisible queued; left
        // running, they would take the new dim away again.
        content->StopAnimations();
        content->SetVisible(true);
        content->GetBackground()->SetColor(INK_HIDDEN);
        content->ColorAnimation(INK_DIMMED, FADE_SECONDS);
    }
    overlayMode = mode;
}

void TutorialDialog::HideCustomContentOverlay()
{
    UIControl* progressBarBg = FindByName("progressBarBg");
    UIControl* panelArea = FindByName("tutorialDialog");
    UIControl* content = FindByName("customContent");
    if (panelArea != nullptr)
    {
        panelArea->SetVisible(true);
        FadeBackground(panelArea->FindByName("bg", false), INK_AT_REST);
    }
    if (progressBarBg != nullptr)
    {
        progressBarBg->SetVisible(true);
        FadeBackground(progressBarBg, INK_AT_REST);
    }
    TutorialHUDEffectLayer* layer = controller != nullptr ? controller->GetEffectLayer() : nullptr;
    if (layer != nullptr && layer->GetParent() != nullptr)
    {
        // Undoes the raising done by ShowCustomContentOverlay: the highlights go back behind their
        // siblings.
        layer->GetParent()->BringChildBack(layer);
    }
    if (content != nullptr)
    {
        content->StopAnimations();
        content->ColorAnimation(INK_HIDDEN, FADE_SECONDS);
        // Queued behind the fade, so the content stays visible until the dim is gone.
        content->VisibleAnimation(false);
    }
    // Reset at once, while the fade still runs, so a show that follows straight away takes the
    // full fade-in path.
    overlayMode = CONTENT_MODE_NONE;
}
