/*
 * Runs the editor in which the player arranges the touch controls of the battle screen. The
 * constructor loads a picture of that screen into the page's field and puts each control it finds
 * there into a wrapper, which is what gets moved, resized and hidden. Touches arrive through the
 * input layer and end in Input, which selects a control, asks the shared BattleControlsLayout to
 * move it and copies the resulting position onto the wrapper; the slider does the same for the
 * scale. The layout thus holds the edits from the first drag on, and SaveOptions has them written.
 */
#include "Classes/Options/Screens/Settings/UIBattleControlsLayoutController.h"

#include "Classes/Battle/Controls/JoyPadVis.h"
#include "Classes/Battle/HUD/UIChatCommands.h"
#include "Classes/Battle/HUD/UISightCursor.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlEvents.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
// Marks the controls that cannot be moved; the low alpha keeps the picture under the zone visible.
constexpr Color kObstacleColor(1, 0, 0, 0.3f);
constexpr Color kSelectionFrameColor(0.3f, 0.8f, 0.3f, 0.5f);
constexpr Color kSelectionFillColor(0.3f, 0.8f, 0.3f, 0.2f);
constexpr Color kHighlightColor(1, 1, 1, 0.5f);
constexpr float kHighlightCaps = 3;
constexpr char kHighlightSprite[] = "~res:/Gfx/UI/EditorControlsScreen/Selection";
constexpr char kAntiTankDirectionSprite[] = "~res:/Gfx/UI/EditorControlsScreen/ATDirection";
constexpr char kJoypadSprite[] = "~res:/Gfx/UI/BattleScreenHUD/Joypad";
// The picture and the highlight go by these two names inside a wrapper, so Select, Unselect and
// ReloadOptions can look them up for any control type.
constexpr char kControlName[] = "control";
constexpr char kHighlightName[] = "highlight";
// The range the slider starts with, until Select gives it the limits of the chosen control.
constexpr float kMinScale = 1;
constexpr float kMaxScale = 2;
constexpr int kScaleSteps = 50;
constexpr int kMirrored = 1; // the sprite modification that mirrors horizontally

// The general tab writes handedness, alignment and visibility into this same object, so what is
// read here reflects its last save.
BattleControlsLayout& Layout()
{
    return *GameOptions::Instance()->GetBattleControlsLayout();
}

bool ScalingAllowed()
{
    return GameOptions::Instance()->scalableControls.allowed;
}

void PlayDrag()
{
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayDrag();
    }
}
} // namespace

// --- UIZoneFrame ---

UIZoneFrame::UIZoneFrame(const Rect& rect, const Color& frame, const Color& fill)
    : UIControl(rect)
    , frameColor(frame)
    , fillColor(fill)
{
    // The frame is decoration and must not take touches meant for the editor.
    SetInputEnabled(false);
}

void UIZoneFrame::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    RenderManager* renderer = RenderManager::Instance();
    // The current colour is state of the shared renderer, so it is put back at the end for
    // whatever draws next.
    const Color previous = renderer->GetColor();
    const Rect area = geometry.GetUnrotatedRect();
    renderer->SetColor(fillColor);
    RenderHelper::FillRect(area);
    renderer->SetColor(frameColor);
    RenderHelper::DrawRect(area);
    renderer->SetColor(previous);
}

// --- UIBattleControlsInputLayer ---

UIBattleControlsInputLayer::UIBattleControlsInputLayer(const Rect& rect)
    : UIControl(rect)
{
}

void UIBattleControlsInputLayer::Input(UIEvent* event)
{
    // The pointer is null until the controller's constructor sets it and again after its
    // destructor; touches are dropped then.
    if (controller)
    {
        controller->Input(event);
    }
}

RefPtr<UIBattleControlsInputLayer> CreateUIBattleControlsInputLayer()
{
    return MakeRef<UIBattleControlsInputLayer>();
}

// Lets a layout file name this class, so that the page can bring its own input layer. The
// registration happens while statics are initialised, and nothing refers to the object afterwards.
[[maybe_unused]] static const ObjectRegistrator inputLayerRegistrator(
    "UIBattleControlsInputLayer", []() -> RefPtr<BaseObject> { return CreateUIBattleControlsInputLayer(); },
    typeid(UIBattleControlsInputLayer));

// --- UIBattleControlsLayoutController ---

UIBattleControlsLayoutController::UIBattleControlsLayoutController(UIControl* controlsPage,
                                                                   const VehicleType* vehicleType)
    : page(controlsPage)
    , vehicle(vehicleType)
{
    // The page has to contain this control: the battle picture, the sight and the selection frame
    // are placed inside it.
    field = page->FindByName("battleControlsField");
    auto* inputLayer = field->FindByName<UIBattleControlsInputLayer>("inputLayer");
    if (inputLayer)
    {
        inputLayer->SetController(this);
    }
    // The input layer is in the field already, so the controls loaded here are added after it; the
    // end of the constructor brings the layer to the front again.
    UIYamlLoader::Load(field, GetPathToUIYaml("BattleControlsEditor.yaml"));
    for (const char* area : {"leftArea", "rightArea"})
    {
        if (UIControl* control = field->FindByName(area, false))
        {
            control->SetVisible(false);
        }
    }

    scalePanel = page->FindByName("header");
    scaleSlider = page->FindByName<UISlider>("controlSizeSlider");
    if (scaleSlider)
    {
        scaleSlider->SetMinMaxValue(kMinScale, kMaxScale);
        scaleSlider->SetValue(kMinScale);
        scaleSlider->AddEvent(UIControl::EVENT_VALUE_CHANGED,
                              {this, &UIBattleControlsLayoutController::OnSliderValueChanged});
    }
    if (UIControl* minus = page->FindByName("controlSizeSliderMinus"))
    {
        minus->AddEvent(EVENT_AUTO_REPEAT,
                        {this, &UIBattleControlsLayoutController::OnDecreaseSliderValue, scaleSlider.Get()});
    }
    if (UIControl* plus = page->FindByName("controlSizeSliderPlus"))
    {
        plus->AddEvent(EVENT_AUTO_REPEAT,
                       {this, &UIBattleControlsLayoutController::OnIncreaseSliderValue, scaleSlider.Get()});
    }
    if (scalePanel)
    {
        scalePanel->SetVisible(false);
    }
    maxScaleText = page->FindByName<UIStaticText>("maxScaleText");
    minScaleText = page->FindByName<UIStaticText>("minScaleText");

    const auto sight = MakeRef<UISightCursor>(Rect(Vector2(), field->GetSize()));
    sight->SetName("sightCursor");
    sight->SetInputEnabled(false, true);
    sight->OnSniperMode();
    field->AddControl(sight.Get());

    if (vehicle && vehicle->tank && vehicle->tank->tankClass == Tank::AT_SPG)
    {
        if (UIControl* direction = field->FindByName("tankDirection"))
        {
            direction->SetSprite(kAntiTankDirectionSprite);
        }
    }

    // One index serves the name table, the layout and the wrappers. A control that the picture
    // lacks leaves its wrapper null, which is why the other methods test for that.
    for (int index = 0; index < BattleControlsLayout::CONTROL_COUNT; ++index)
    {
        const auto type = static_cast<eControlType>(index);
        UIControl* control = field->FindByName(BattleControlsLayout::CONTROL_NAMES[index]);
        UIControl* parent = control ? control->GetParent() : nullptr;
        if (!parent)
        {
            continue;
        }
        // Keeps the control alive while it changes parents, and for the joypad also after it is
        // taken out of the wrapper.
        const RefPtr<UIControl> held(control);
        // The wrapper takes over the control's top left corner, not its pivot: a control at (100,
        // 50) with its pivot at (20, 10) gives a wrapper at (80, 40).
        const Rect rect(control->GetPosition() - control->GetPivotPoint(), control->GetSize());
        auto wrapper = MakeRef<UIControl>(rect);
        // The wrapper answers to the control's old name from now on, and the control gets the
        // common one that ReloadOptions looks for.
        wrapper->SetName(control->GetName());
        control->SetName(kControlName);
        // The wrapper goes in next to the control before the control moves into it, which keeps
        // the drawing order among the siblings.
        parent->InsertChildBelow(wrapper.Get(), control);
        wrapper->AddControl(control);
        control->SetPivotPoint({});
        control->SetPosition({});

        // The pivot was cleared just above, so this starts at the wrapper's corner and has the
        // control's size.
        const Rect inside(-control->GetPivotPoint(), control->GetSize());
        // A movable control gets a highlight for when it is chosen; a fixed one gets a zone that
        // shows up as an obstacle while another control is chosen.
        if (Layout().IsControlMovable(type))
        {
            const auto highlight = MakeRef<UIControl>(inside);
            wrapper->AddControl(highlight.Get());
            ConfigureHighlight(highlight.Get());
            wrapper->BringChildBack(highlight.Get());
        }
        else
        {
            const auto zone = MakeRef<UIZoneFrame>(inside, kObstacleColor, kObstacleColor);
            zone->SetVisible(false);
            wrapper->AddControl(zone.Get());
            zoneFrames.push_back(zone.Get());
        }

        UIControl* shown = control;
        // The live joypad widget replaces the loaded control at the wrapper's full size and takes
        // the same name, so later lookups find it like the others.
        if (type == BattleControlsLayout::CONTROL_JOYPAD)
        {
            wrapper->RemoveControl(control);
            const auto joypad = MakeRef<JoyPadVis>(Rect(Vector2(), wrapper->GetSize()), kJoypadSprite);
            joypad->SetName(kControlName);
            wrapper->AddControl(joypad.Get());
            shown = joypad.Get();
        }
        // The picture is tied to the wrapper's edges, so resizing the wrapper is enough to scale
        // it.
        shown->AnchorToParentEdges(0);
        wrapper->SetInputEnabled(false, true);
        wrappers[index] = wrapper;
    }

    selectionFrame = MakeRef<UIZoneFrame>(Rect(), kSelectionFrameColor, kSelectionFillColor);
    selectionFrame->SetVisible(false);
    field->AddControl(selectionFrame.Get());
    // The selection frame lies behind the controls, while the input layer must lie in front of
    // them to get the touches first.
    field->BringChildBack(selectionFrame.Get());
    if (inputLayer)
    {
        field->BringChildFront(inputLayer);
    }
}

UIBattleControlsLayoutController::~UIBattleControlsLayoutController()
{
    // The layer keeps a plain pointer to this controller and may outlive it as part of the page,
    // so the pointer is cleared here.
    if (auto* inputLayer = field ? field->FindByName<UIBattleControlsInputLayer>("inputLayer") : nullptr)
    {
        inputLayer->SetController(nullptr);
    }
}

void UIBattleControlsLayoutController::ConfigureHighlight(UIControl* control)
{
    control->SetName(kHighlightName);
    control->AnchorToParentEdges(0);
    control->SetSprite(kHighlightSprite);
    UIControlBackground* background = control->GetBackground();
    background->SetColor(kHighlightColor);
    background->SetDrawType(UIControlBackground::DRAW_TILED);
    background->SetLeftRightStretchCap(kHighlightCaps);
    background->SetTopBottomStretchCap(kHighlightCaps);
    control->SetInputEnabled(false);
    control->SetVisible(false);
}

// One gesture runs from selecting in the began phase through moving in the drag phase to the end,
// where the choice is dropped unless the slider may still need it.
void UIBattleControlsLayoutController::Input(UIEvent* event)
{
    // The layout works in the field's coordinates: with the field at (100, 60), a touch at (340,
    // 200) becomes (240, 140).
    const Vector2 point = event->point - field->GetRect(true).GetPosition();
    BattleControlsLayout& layout = Layout();
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
    {
        // The earlier choice goes first, so a touch on an empty place simply leaves nothing
        // chosen.
        Unselect();
        const eControlType type = layout.GetControlAt(point);
        if (static_cast<int>(type) < 0)
        {
            return;
        }
        Select(type);
        // Keeps the grabbed spot under the finger. A control at (200, 120) touched at (240, 140)
        // gives (40, 20), and a drag to (300, 180) then asks for (260, 160).
        dragOffset = point - layout.GetControlPosition(type);
        break;
    }
    case UIEvent::PHASE_DRAG:
        if (selected != kNone)
        {
            const auto type = static_cast<eControlType>(selected);
            layout.SetControlPosition(type, point - dragOffset);
            // The position is read back because the layout decides where the control ends up,
            // which need not be where the finger asked.
            wrappers[selected]->SetPosition(layout.GetControlPosition(type));
        }
        break;
    case UIEvent::PHASE_ENDED:
    case UIEvent::PHASE_MOVE:
    case UIEvent::PHASE_CANCELLED:
        // With scaling allowed the choice stays, so that the slider can be used.
        if (!ScalingAllowed())
        {
            Unselect();
        }
        break;
    default:
        break;
    }
}

// Shows the zones, the frame and the highlight for the chosen control, then fits the slider to it.
// Without scaling or without a slider it stops after the visible marks.
void UIBattleControlsLayoutController::Select(eControlType type)
{
    BattleControlsLayout& layout = Layout();
    selected = type;
    for (UIZoneFrame* zone : zoneFrames)
    {
        zone->SetVisible(true);
    }
    selectionFrame->SetVisible(true);
    selectionFrame->SetRect(layout.GetControlBoundingRect(type));
    if (UIControl* highlight = wrappers[type] ? wrappers[type]->FindByName(kHighlightName, false) : nullptr)
    {
        highlight->SetVisible(true);
    }
    if (!ScalingAllowed() || !scaleSlider)
    {
        return;
    }
    if (scalePanel)
    {
        scalePanel->SetVisible(layout.IsControlResizable(type));
    }
    // The value first, then the maximum and the minimum: the slider keeps a value outside its old range.
    scaleSlider->SetValue(layout.GetClampedControlScale(type));
    scaleSlider->SetMaxValue(layout.GetMaxControlScale(type));
    scaleSlider->SetMinValue(layout.GetMinControlScale(type));
    // Taken once the new range is set, since StepOf measures within it; a step left from the
    // previous control would cause a false drag sound.
    lastScaleStep = StepOf();
    if (minScaleText)
    {
        // The text is plain ASCII, such as "1.5X" for 1.5, so widening it character by character
        // is enough.
        const std::string text = Format("%.1fX", layout.GetMinControlScale(type));
        minScaleText->SetText(std::wstring(text.begin(), text.end()));
    }
    if (maxScaleText)
    {
        const std::string text = Format("%.1fX", layout.GetMaxControlScale(type));
        maxScaleText->SetText(std::wstring(text.begin(), text.end()));
    }
}

// May be called at any time, also with nothing chosen; the tab does so on entering and Input at
// the start of each touch.
void UIBattleControlsLayoutController::Unselect()
{
    if (selected == kNone)
    {
        return;
    }
    if (UIControl* highlight = wrappers[selected] ? wrappers[selected]->FindByName(kHighlightName, false) : nullptr)
    {
        highlight->SetVisible(false);
    }
    if (scalePanel)
    {
        scalePanel->SetVisible(false);
    }
    for (UIZoneFrame* zone : zoneFrames)
    {
        zone->SetVisible(false);
    }
    selectionFrame->SetVisible(false);
    // Cleared last, because the highlight above is found through it.
    selected = kNone;
}

// The slider must exist, which the callers make sure of. With a range of 1 to 2 a step is 0.02, so
// 1.51 gives step 25; an empty range gives 0 instead of dividing by zero.
int UIBattleControlsLayoutController::StepOf() const
{
    const float span = (scaleSlider->GetMaxValue() - scaleSlider->GetMinValue()) / kScaleSteps;
    return span > 0 ? static_cast<int>(std::trunc((scaleSlider->GetValue() - scaleSlider->GetMinValue()) / span)) : 0;
}

// Runs both for the slider's own event and for a call from StepSlider, which passes no callerData.
void UIBattleControlsLayoutController::OnSliderValueChanged(BaseObject*, void*, void* callerData)
{
    if (selected == kNone)
    {
        return;
    }
    BattleControlsLayout& layout = Layout();
    const auto type = static_cast<eControlType>(selected);
    layout.SetControlScale(type, scaleSlider->GetValue());
    // A larger control may push the others aside.
    for (int index = 0; index < BattleControlsLayout::CONTROL_COUNT; ++index)
    {
        if (wrappers[index])
        {
            wrappers[index]->SetRect(layout.GetControlRect(static_cast<eControlType>(index)));
        }
    }
    // The slider is set to the scale the layout reports, so the knob does not stay at a value the
    // layout did not take.
    scaleSlider->SetValue(layout.GetClampedControlScale(type));
    selectionFrame->SetRect(layout.GetControlBoundingRect(type));
    if (const int step = StepOf(); step != lastScaleStep)
    {
        lastScaleStep = step;
        // The touch event is needed for this sound. StepSlider has none and plays its own drag
        // sound, so a button press is not heard twice.
        if (callerData)
        {
            UISounds::TriggerUserSound(SOUND_BUTTON_DRAG, static_cast<UIEvent*>(callerData));
        }
    }
}

void UIBattleControlsLayoutController::OnIncreaseSliderValue(BaseObject*, void*, void*)
{
    StepSlider(1);
}

void UIBattleControlsLayoutController::OnDecreaseSliderValue(BaseObject*, void*, void*)
{
    StepSlider(-1);
}

// Moves by a fiftieth of the range, up for 1 and down for -1. With a range of 1 to 2, a step up
// from 1.99 would give 2.01 and is clamped to 2.
void UIBattleControlsLayoutController::StepSlider(float direction)
{
    if (!scaleSlider)
    {
        return;
    }
    const float span = (scaleSlider->GetMaxValue() - scaleSlider->GetMinValue()) / kScaleSteps;
    scaleSlider->SetValue(
        std::clamp(scaleSlider->GetValue() + direction * span, scaleSlider->GetMinValue(), scaleSlider->GetMaxValue()));
    // Called directly so that the layout and the wrappers follow the new value.
    OnSliderValueChanged(scaleSlider.Get(), nullptr, nullptr);
    PlayDrag();
}

// Copies the layout's rectangles onto the wrappers; the pictures inside follow by their anchors.
void UIBattleControlsLayoutController::MatchWrappers(bool visibility)
{
    BattleControlsLayout& layout = Layout();
    for (int index = 0; index < BattleControlsLayout::CONTROL_COUNT; ++index)
    {
        if (!wrappers[index])
        {
            continue;
        }
        const auto type = static_cast<eControlType>(index);
        wrappers[index]->SetPosition(layout.GetControlPosition(type));
        wrappers[index]->SetSize(layout.GetControlSize(type));
        if (visibility)
        {
            wrappers[index]->SetVisible(layout.IsControlVisible(type));
        }
    }
}

// Brings the picture in line with the handedness and alignment that the general tab has put into
// the layout, then places the wrappers.
void UIBattleControlsLayoutController::ReloadOptions()
{
    const BattleControlsLayout& layout = Layout();
    for (int index = 0; index < BattleControlsLayout::CONTROL_COUNT; ++index)
    {
        UIControl* control = wrappers[index] ? wrappers[index]->FindByName(kControlName, false) : nullptr;
        if (!control)
        {
            continue;
        }
        switch (index)
        {
        case BattleControlsLayout::CONTROL_OBSTACLE_CHAT_COMMANDS:
            if (auto* wheel = control->FindByName<UIChatCommands>("chatCommands"))
            {
                wheel->SetIsLeftHanded(layout.IsLeftHanded());
            }
            break;
        case BattleControlsLayout::CONTROL_AMMO:
            control->GetBackground()->SetModification(layout.IsLeftHanded() ? kMirrored : 0);
            break;
        case BattleControlsLayout::CONTROL_EQUIPMENT:
            // The equipment panel follows its own alignment option, whereas the ammo panel above
            // follows the handedness.
            control->GetBackground()->SetModification(
                layout.GetEquipmentAlign() == PlayerOptions::CONTROL_ALIGNMENT_LEFT ? kMirrored : 0);
            break;
        default:
            break;
        }
    }
    MatchWrappers(true);
}

// Nothing is gathered from the wrappers, because each drag and scale change has already gone into
// the layout.
void UIBattleControlsLayoutController::SaveOptions()
{
    Layout().SaveLayout();
}

void UIBattleControlsLayoutController::ResetOptions()
{
    BattleControlsLayout& layout = Layout();
    layout.ResetToDefault();
    MatchWrappers(true);
    // The choice survives a reset, so the slider has to move to the default scale of the chosen
    // control.
    if (selected != kNone && scaleSlider)
    {
        scaleSlider->SetValue(layout.GetClampedControlScale(static_cast<eControlType>(selected)));
    }
}
