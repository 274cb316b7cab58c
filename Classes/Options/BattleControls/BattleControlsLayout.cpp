/*
 * Keeps the position and size of each battle control, and converts them between the screen and the
 * stored option values. Defaults are measured from a YAML layout; Refresh then rebuilds the
 * working state in the field from defaults or stored values. Controls are first placed as for a
 * right-handed player and only then mirrored, so whatever places them anew must do so before
 * ToggleOrientation. Edits change the field alone until SaveLayout writes them out. The equipment
 * panel stands apart: it lives in a column as wide as itself, on a side chosen separately.
 */
#include "Classes/Options/BattleControls/BattleControlsLayout.h"

#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControl.h"

#include <algorithm>
#include <array>

using Pelma::Rect;
using Pelma::Vector2;

namespace
{
using Limits = OptionCatalogue::ScalableControls;

constexpr char kLayoutFile[] = "BattleControlsEditor.yaml";
constexpr char kCustomized[] = "Layout Customized";
constexpr float kShrinkStep = 0.05f;
// Stands in for controls whose row in kControls has no scaling; they cannot be resized.
constexpr OptionCatalogue::ControlScaling kFixedScaling{false, 0.5f, 1.0f, 1.0f};

/// Where a control may lie. Its stored position is measured from there too, so that it suits any screen.
enum class Area
{
    Left,
    Right,
    Both,
    EquipmentColumn
};

// Indexed by eControlType, so the rows must keep the order of that enum. The member pointer
// selects the control's limits from the catalogue, and both shoot buttons share one entry.
constexpr struct
{
    Area area;
    OptionCatalogue::ControlScaling Limits::* scaling;
} kControls[BattleControlsLayout::CONTROL_COUNT] = {
    {Area::Right, &Limits::freeCamera},
    {Area::Left, &Limits::joypad},
    {Area::Right, &Limits::sniperButton},
    {Area::Left, &Limits::shootButton},
    {Area::Right, &Limits::shootButton},
    {Area::EquipmentColumn, &Limits::equipmentControl},
    {Area::Right, &Limits::ammoControl},
    {Area::Both, &Limits::tankDirection},
    {Area::Left, &Limits::followAimSwitch},
    {Area::Right, nullptr},
    {Area::Right, nullptr},
};

// Built by counting from zero, so the enum's values must run without gaps. Loops over it also fix
// the order in which overlaps are resolved and which control counts as topmost.
constexpr auto kAllTypes = [] {
    std::array<BattleControlsLayout::eControlType, BattleControlsLayout::CONTROL_COUNT> types{};
    for (std::size_t index = 0; index < types.size(); ++index)
    {
        types[index] = static_cast<BattleControlsLayout::eControlType>(index);
    }
    return types;
}();

std::string StoredKey(BattleControlsLayout::eControlType type, const char* suffix)
{
    // The same names find the controls in the YAML layout, so renaming one affects both that
    // lookup and the values already stored.
    return std::string(BattleControlsLayout::CONTROL_NAMES[type]) + suffix;
}

const Pelma::UIControl* FindControl(Pelma::UIControl* root, const std::string& name)
{
    const Pelma::UIControl* control = root->FindByName(name);
    if (!control)
    {
        Pelma::ContentProblems::Report("control", std::string(kLayoutFile) + "/" + name);
    }
    return control;
}

Rect FindArea(Pelma::UIControl* root, const std::string& name)
{
    const Pelma::UIControl* control = FindControl(root, name);
    // A missing area is reported and becomes an empty rectangle, so loading goes on.
    return control ? control->GetRect() : Rect();
}
} // namespace

BattleControlsLayout::BattleControlsLayout(const Limits& limits)
    : limits(limits)
{
}

void BattleControlsLayout::LoadLayout()
{
    values->DeleteAllKeys();
    const auto screen = Pelma::VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    // The control tree exists only to be measured at the size of the virtual screen; the layout
    // keeps numbers from it, not controls.
    const auto root = Pelma::MakeRef<Pelma::UIControl>(
        Rect(0.0f, 0.0f, static_cast<float>(screen.dx), static_cast<float>(screen.dy)));
    Pelma::UIYamlLoader::Load(root.Get(), GetPathToUIYaml(kLayoutFile));
    InitFromControl(root.Get());
}

void BattleControlsLayout::InitFromControl(Pelma::UIControl* root)
{
    screenSize = root->GetSize();
    leftArea = FindArea(root, "leftArea");
    rightArea = FindArea(root, "rightArea");
    customized = false;
    for (const eControlType type : kAllTypes)
    {
        // Resets the item first, so a control missing from the layout keeps nothing from an
        // earlier load.
        BattleControlsLayoutRectField::Item& item = field[type] = {};
        if (const Pelma::UIControl* control = FindControl(root, CONTROL_NAMES[type]))
        {
            item.defaultPosition = control->GetPosition();
            item.defaultSize = control->GetSize();
            item.defaultScale = GetScaling(type).defaultScale;
            item.visible = true;
            // The layout file marks a control as fixed by enabling its input.
            item.movable = !control->GetInputEnabled();
            item.avoidsOthers = type != CONTROL_FREE_CAMERA;
            item.resizable = IsControlResizable(type);
            // Needs the two areas read above, and the default values just set.
            PlaceControl(type, GetDefaultControlRect(type));
        }
    }
    // Writes the defaults first, because Refresh reads the customized flag back from the stored
    // values.
    SaveLayout();
    Refresh();
}

void BattleControlsLayout::SaveLayout()
{
    Set(kCustomized, customized);
    for (const eControlType type : kAllTypes)
    {
        if (!field[type].movable)
        {
            continue;
        }
        Rect rect = GetControlRect(type);
        if (leftHanded)
        {
            // Stored positions are those of a right-handed layout, so the mirroring is undone
            // here; Refresh applies it again after reading.
            rect.x = screenSize.x - rect.GetRight();
        }
        const Vector2 stored = ConvertStoredPosition(type, rect.GetPosition());
        Set(StoredKey(type, "_X"), stored.x);
        Set(StoredKey(type, "_Y"), stored.y);
        Set(StoredKey(type, "_SizeX"), rect.dx);
        Set(StoredKey(type, "_SizeY"), rect.dy);
    }
}

/// From the screen to the stored form and back: the conversion is its own inverse.
Vector2 BattleControlsLayout::ConvertStoredPosition(eControlType type, const Vector2& position) const
{
    // On a screen of 1000 by 600, a right-hand control at (900, 500) is stored as (100, 100), its
    // distance from the bottom right corner. A left-hand one at (100, 500) is also stored as (100,
    // 100), now from the bottom left. Controls for both sides are measured from the centre.
    switch (kControls[type].area)
    {
    case Area::Both:
        return screenSize / 2.0f - position;
    case Area::Right:
        return screenSize - position;
    default:
        return {position.x, screenSize.y - position.y};
    }
}

Rect BattleControlsLayout::ReadStoredRect(eControlType type) const
{
    const auto read = [&](const char* suffix) { return Get<float>(StoredKey(type, suffix)); };

    // The values come from the server. A control of no size could never be touched again, nor one larger than the
    // screen be placed.
    const Vector2 size(read("_SizeX"), read("_SizeY"));
    if (size.x <= 0.0f || size.y <= 0.0f || size.x > screenSize.x || size.y > screenSize.y)
    {
        return GetDefaultControlRect(type);
    }
    const Vector2 position = ConvertStoredPosition(type, {read("_X"), read("_Y")});
    // Only limits wild values to one screen size either way. Refresh deals with a control that
    // still lies outside its area.
    return {std::clamp(position.x, -screenSize.x, screenSize.x), std::clamp(position.y, -screenSize.y, screenSize.y),
            size.x, size.y};
}

void BattleControlsLayout::Refresh()
{
    customized = Get<bool>(kCustomized);
    for (const eControlType type : kAllTypes)
    {
        // The condition covers both tests: a fixed control takes its default place even in a
        // customized layout.
        PlaceControl(type, customized && field[type].movable ? ReadStoredRect(type) : GetDefaultControlRect(type));
    }
    // Comes after the loop, when the panel's final size is known, since its column is as wide as
    // the panel.
    PlaceEquipmentInColumn();

    // The arrangement may have been made on a screen of another size.
    for (const eControlType type : kAllTypes)
    {
        if (customized && field[type].movable && !field[type].boundingRect.RectInside(GetControlRect(type)))
        {
            field.AvoidIntersection(type, false);
        }
    }
    if (leftHanded)
    {
        // Must follow the placing above, which has just set positions and areas for the right
        // hand; mirroring earlier would be overwritten.
        ToggleOrientation();
    }
    ResolveOverlaps();
}

void BattleControlsLayout::ResetToDefault()
{
    customized = false;
    for (const eControlType type : kAllTypes)
    {
        // Also resets the area to its unmirrored place, so the single toggle below is right
        // whatever the state was before. Stored values stay as they are until SaveLayout.
        PlaceControl(type, {field[type].defaultPosition, field[type].defaultSize * field[type].defaultScale});
    }
    if (leftHanded)
    {
        ToggleOrientation();
    }
    PlaceEquipmentInColumn();
    ResolveOverlaps();
}

void BattleControlsLayout::LoadFromMap(const OptionTexts& section, OptionsStoreType type)
{
    // Texts from any other store are ignored.
    if (type == OPTIONS_STORE_DEVICE_KIND)
    {
        ReadTexts(section, type);
        Refresh();
    }
}

/// Puts a control and its area where they are for a right-handed player, with no regard for the others.
void BattleControlsLayout::PlaceControl(eControlType type, const Rect& rect)
{
    field[type].position = rect.GetPosition();
    field[type].size = rect.GetSize();
    // Set after the size, because the equipment panel's area is computed from its width.
    field[type].boundingRect = GetAllowedArea(type);
}

Rect BattleControlsLayout::GetAllowedArea(eControlType type) const
{
    switch (kControls[type].area)
    {
    case Area::Left:
        return leftArea;
    case Area::Right:
        return rightArea;
    case Area::Both:
        // These controls may use the rectangle that covers both sides.
        return leftArea.Combine(rightArea);
    default:
        return GetEquipmentColumn(field[type].size.x);
    }
}

Rect BattleControlsLayout::GetEquipmentColumn(float width) const
{
    if (equipmentAlignment == PlayerOptions::CONTROL_ALIGNMENT_LEFT)
    {
        return {0.0f, leftArea.y, width, leftArea.dy};
    }
    // Aligned to the outer edge: with the right area ending at 1000 and a panel 80 wide, the
    // column starts at 920.
    return {rightArea.GetRight() - width, rightArea.y, width, rightArea.dy};
}

void BattleControlsLayout::PlaceEquipmentInColumn()
{
    // Computed anew each time, as the side or the panel's width may have changed. The column
    // leaves the panel only vertical room to move.
    field[CONTROL_EQUIPMENT].boundingRect = GetAllowedArea(CONTROL_EQUIPMENT);
    field.AvoidIntersection(CONTROL_EQUIPMENT, true);
}

void BattleControlsLayout::ResolveOverlaps()
{
    for (const eControlType type : kAllTypes)
    {
        // Fixed and hidden controls are not moved; a hidden one is fitted in when it is shown
        // again.
        if (field[type].movable && field[type].visible)
        {
            field.AvoidIntersection(type, false);
        }
    }
}

/// The equipment panel is not mirrored: its side is an option of its own.
void BattleControlsLayout::ToggleOrientation()
{
    for (const eControlType type : kAllTypes)
    {
        if (type != CONTROL_EQUIPMENT)
        {
            // Mirrors the area along with the control, or the control would lie outside its own
            // area. On a screen 1000 wide, x 100 with width 200 becomes 1000 - 300 = 700, and a
            // second toggle gives 100 again.
            field[type].boundingRect.x = screenSize.x - field[type].boundingRect.GetRight();
            field[type].position.x = screenSize.x - GetControlRect(type).GetRight();
        }
    }
    ResolveOverlaps();
}

void BattleControlsLayout::SetLeftHanded(bool enabled)
{
    // Toggling flips whatever is there, so a repeated call with the same value must not reach it.
    if (leftHanded != enabled)
    {
        leftHanded = enabled;
        ToggleOrientation();
    }
}

void BattleControlsLayout::SetEquipmentAlign(PlayerOptions::eControlAlignment alignment)
{
    if (equipmentAlignment == alignment)
    {
        return;
    }
    equipmentAlignment = alignment;
    PlaceEquipmentInColumn();
    ResolveOverlaps();
    // Moving comes first; only controls that still overlap the panel afterwards are made smaller.
    for (const eControlType type : kAllTypes)
    {
        if (type != CONTROL_EQUIPMENT && field[type].movable)
        {
            ShrinkClearOfEquipment(type);
        }
    }
}

void BattleControlsLayout::ShrinkClearOfEquipment(eControlType type)
{
    const Rect panel = GetControlRect(CONTROL_EQUIPMENT);
    float scale = GetControlScale(type);
    // Only enlarged controls shrink, and never below their default size: 1.12 goes to 1.07, 1.02
    // and then 1.0. One that still overlaps at 1.0 stays as it is.
    while (scale > 1.0f && panel.RectIntersects(GetControlRect(type)))
    {
        scale = std::max(scale - kShrinkStep, 1.0f);
        field[type].size = field[type].defaultSize * scale;
        // Tried after each step, since the smaller size may now fit beside the panel, which ends
        // the loop early.
        field.AvoidIntersection(type, false);
    }
}

void BattleControlsLayout::SetControlVisible(eControlType type, bool visible)
{
    field[type].visible = visible;
    if (visible)
    {
        // Others may have taken the place while this control was hidden.
        field.AvoidIntersection(type, false);
    }
}

void BattleControlsLayout::SetControlPosition(eControlType type, const Vector2& position)
{
    // Without this flag Refresh would ignore the stored values and use the defaults.
    customized = true;
    field.SetControlPosition(type, position);
}

void BattleControlsLayout::SetControlScale(eControlType type, float scale)
{
    customized = true;
    // The scale is relative to the default size, not the current one, so setting the same scale
    // twice does not add up.
    const Vector2 size = field[type].defaultSize * scale;

    // The panel's column is as wide as the panel, so it has to grow first, and then follow what was granted.
    if (type == CONTROL_EQUIPMENT)
    {
        field[type].boundingRect = GetEquipmentColumn(size.x);
    }
    field.SetControlSize(type, size);
    if (type == CONTROL_EQUIPMENT)
    {
        // Takes the width from the size the field now holds, which may differ from the one asked
        // for.
        field[type].boundingRect = GetAllowedArea(type);
    }
}

BattleControlsLayout::eControlType BattleControlsLayout::GetControlAt(const Vector2& point) const
{
    eControlType topmost = CONTROL_NONE;
    for (const eControlType type : kAllTypes)
    {
        const Rect rect = GetControlRect(type);
        // The borders are exclusive, so a point exactly on an edge hits nothing. Where controls
        // overlap, the last one in enum order wins, and CONTROL_NONE means no hit.
        if (field[type].visible && field[type].movable && rect.x < point.x && point.x < rect.GetRight() &&
            rect.y < point.y && point.y < rect.GetBottom())
        {
            topmost = type;
        }
    }
    return topmost;
}

const OptionCatalogue::ControlScaling& BattleControlsLayout::GetScaling(eControlType type) const
{
    return kControls[type].scaling ? limits.*kControls[type].scaling : kFixedScaling;
}

float BattleControlsLayout::GetControlScale(eControlType type) const
{
    // Derived from the width alone, which relies on both dimensions being scaled alike. A control
    // without a default width counts as unscaled, which avoids a division by zero.
    return field[type].defaultSize.x > 0.0f ? field[type].size.x / field[type].defaultSize.x : 1.0f;
}

float BattleControlsLayout::GetMinControlScale(eControlType type) const
{
    return GetScaling(type).minScale;
}

// For the joypad this follows from the width of the left area: 400 over a default width of 160
// allows 2.5.
float BattleControlsLayout::GetMaxControlScale(eControlType type) const
{
    // The joypad may fill its whole side of the screen.
    return type == CONTROL_JOYPAD ? leftArea.dx / field[type].defaultSize.x : GetScaling(type).maxScale;
}

float BattleControlsLayout::GetClampedControlScale(eControlType type) const
{
    // The maximum is applied last and so wins if it is below the minimum, as on a narrow left
    // area, a case that std::clamp does not permit. The control itself is not changed.
    return std::min(std::max(GetControlScale(type), GetMinControlScale(type)), GetMaxControlScale(type));
}

bool BattleControlsLayout::IsControlResizable(eControlType type) const
{
    return GetScaling(type).allowed;
}
