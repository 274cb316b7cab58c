#pragma once

#include "Classes/Options/BattleControls/BattleControlsLayoutRectField.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Store/OptionCatalogue.h"
#include "Classes/Options/Store/SectionOptions.h"

namespace Pelma
{
class UIControl;
}

/// Where the touch controls of the battle lie and how large they are: the model behind the HUD and the layout editor.
/// All rectangles are empty until `LoadLayout`.
class BattleControlsLayout final : public SectionOptions
{
public:
    enum eControlType
    {
        CONTROL_NONE = -1,
        CONTROL_FREE_CAMERA,
        CONTROL_JOYPAD,
        CONTROL_ZOOM_BUTTON,
        CONTROL_LEFT_SHOOT,
        CONTROL_RIGHT_SHOOT,
        CONTROL_EQUIPMENT,
        CONTROL_AMMO,
        CONTROL_TANK_DIRECTION,
        CONTROL_FOLLOW_AIM_SWITCH,
        CONTROL_OBSTACLE_MODULES,
        CONTROL_OBSTACLE_CHAT_COMMANDS,
        CONTROL_COUNT
    };

    /// The names in the editor's layout file, and the stems of the stored keys.
    static constexpr const char* CONTROL_NAMES[CONTROL_COUNT] = {
        "freeCameraArea",      "joypad", "zoomButton",    "leftShoot",       "rightShoot",
        "equipment_panel",     "ammo",   "tankDirection", "followAimSwitch", "obstacleModules",
        "obstacleChatCommands"};

    /// The limits are borrowed, so that changed options act at once.
    explicit BattleControlsLayout(const OptionCatalogue::ScalableControls& limits);

    /// Forgets the player's arrangement and takes the defaults from "BattleControlsEditor.yaml".
    void LoadLayout();
    void InitFromControl(Pelma::UIControl* root);
    /// Copies the arrangement into the stored values.
    void SaveLayout();
    /// Rebuilds the arrangement from the stored values.
    void Refresh();
    /// Leaves the stored values alone: follow it with `SaveLayout`.
    void ResetToDefault();
    /// Only the device-kind section holds the layout; any other is ignored.
    void LoadFromMap(const OptionTexts& section, OptionsStoreType type);

    void SetLeftHanded(bool enabled);
    void SetEquipmentAlign(PlayerOptions::eControlAlignment alignment);
    void SetLeftShootButtonVisible(bool visible) { SetControlVisible(CONTROL_LEFT_SHOOT, visible); }
    void SetFollowAimSwitchVisible(bool visible) { SetControlVisible(CONTROL_FOLLOW_AIM_SWITCH, visible); }
    void SetJoypadVisible(bool visible) { SetControlVisible(CONTROL_JOYPAD, visible); }
    void SetFreeCameraVisible(bool visible) { SetControlVisible(CONTROL_FREE_CAMERA, visible); }

    /// Moves a control to the nearest legal position.
    void SetControlPosition(eControlType type, const Pelma::Vector2& position);
    /// Pushes neighbours aside, and grants less when they cannot give way. The scale is not clamped.
    void SetControlScale(eControlType type, float scale);

    Pelma::Rect GetControlRect(eControlType type) const { return field.GetControlRect(type); }
    Pelma::Vector2 GetControlPosition(eControlType type) const { return field[type].position; }
    Pelma::Vector2 GetControlSize(eControlType type) const { return field[type].size; }
    Pelma::Rect GetDefaultControlRect(eControlType type) const { return field.GetDefaultControlRect(type); }
    Pelma::Rect GetControlBoundingRect(eControlType type) const { return field[type].boundingRect; }
    bool IsControlVisible(eControlType type) const { return field[type].visible; }
    bool IsControlMovable(eControlType type) const { return field[type].movable; }
    bool IsLeftHanded() const { return leftHanded; }
    PlayerOptions::eControlAlignment GetEquipmentAlign() const { return equipmentAlignment; }
    /// The joypad's side of the screen, not mirrored.
    const Pelma::Rect& GetLeftArea() const { return leftArea; }
    /// The topmost control under the point that the player may drag.
    eControlType GetControlAt(const Pelma::Vector2& point) const;

    float GetControlScale(eControlType type) const;
    float GetMinControlScale(eControlType type) const;
    float GetMaxControlScale(eControlType type) const;
    float GetClampedControlScale(eControlType type) const;
    bool IsControlResizable(eControlType type) const;

private:
    const OptionCatalogue::ControlScaling& GetScaling(eControlType type) const;
    Pelma::Rect GetAllowedArea(eControlType type) const;
    Pelma::Rect GetEquipmentColumn(float width) const;
    Pelma::Vector2 ConvertStoredPosition(eControlType type, const Pelma::Vector2& position) const;
    Pelma::Rect ReadStoredRect(eControlType type) const;
    void PlaceControl(eControlType type, const Pelma::Rect& rect);
    void SetControlVisible(eControlType type, bool visible);
    void PlaceEquipmentInColumn();
    void ShrinkClearOfEquipment(eControlType type);
    void ResolveOverlaps();
    void ToggleOrientation();

    const OptionCatalogue::ScalableControls& limits;
    BattleControlsLayoutRectField field{CONTROL_COUNT};
    bool customized = false; ///< the player has moved or scaled something since the last reset
    bool leftHanded = false;
    PlayerOptions::eControlAlignment equipmentAlignment = PlayerOptions::CONTROL_ALIGNMENT_RIGHT;
    Pelma::Rect leftArea;
    Pelma::Rect rightArea;
    Pelma::Vector2 screenSize;
};
