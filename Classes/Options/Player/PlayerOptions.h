#pragma once

#include "Classes/Options/Store/SectionOptions.h"
#include "Engine/Core/Base/ListenerSet.h"

inline constexpr char PLAYER_OPTIONS_VOLUME[] = "SoundVolume";
inline constexpr char PLAYER_OPTIONS_SENSITIVITY[] = "Sensitivity";
inline constexpr char PLAYER_OPTIONS_JOYPAD_SENSITIVITY[] = "JoypadSensitivity";
inline constexpr char PLAYER_OPTIONS_MAGNET[] = "Magnet";
inline constexpr char PLAYER_OPTIONS_LEFT_SHOOT_BUTTON[] = "LeftShootButton";
inline constexpr char PLAYER_OPTIONS_SHOW_MINIMAP[] = "Minimap";
inline constexpr char PLAYER_OPTIONS_LOOKBACK[] = "LookBack";
inline constexpr char PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_SNIPER[] = "FollowAimManualModeSniper";
inline constexpr char PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_ARCADE[] = "FollowAimManualModeArcade";
inline constexpr char PLAYER_OPTIONS_SHOW_GRASS_IN_SNIPER[] = "ShowGrassInSniper";
inline constexpr char PLAYER_OPTIONS_FOLLOW_AIM_MODE2[] = "FollowAimMode2";
inline constexpr char PLAYER_OPTIONS_LAYOUT[] = "Layout";
inline constexpr char PLAYER_OPTIONS_JOYPAD_TYPE[] = "JoypadType";
inline constexpr char PLAYER_OPTIONS_DAMAGED_MODULES_DISPLAY_TYPE[] = "DamagedModules";
inline constexpr char PLAYER_OPTIONS_CONTROL_ALIGNMENT[] = "ControlAlignment";
inline constexpr char PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE[] = "PushNotificationsMode";

class PlayerOptionsDelegate
{
public:
    virtual ~PlayerOptionsDelegate() = default;
    virtual void OnPlayerOptionsChanged() = 0;
};

/// What the player chooses in the settings dialog. Write with `Set` or `SetSelectedComboIndex`, then `CommitChanges`;
/// read the cached members.
class PlayerOptions final : public SectionOptions
{
public:
    // Each enumerator is the index of the choice of the same name.

    enum eFollowAimMode : std::int32_t
    {
        FOLLOW_AIM_MODE_ALWAYS,
        FOLLOW_AIM_MODE_ARCADE_ONLY,
        FOLLOW_AIM_MODE_MANUAL,
        FOLLOW_AIM_MODE_DISABLED
    };

    enum eHandLayout : std::int32_t
    {
        LAYOUT_LEFT_HANDED,
        LAYOUT_RIGHT_HANDED
    };

    enum eJoypadType : std::int32_t
    {
        JOYSTICK_STATIC,
        JOYSTICK_DISSECTED
    };

    enum eDamagedModulesDisplay : std::int32_t
    {
        DAMAGED_MODULES_BY_AIM,
        DAMAGED_MODULES_AUTOAIM,
        DAMAGED_MODULES_NEVER,
        DAMAGED_MODULES_ALWAYS
    };

    enum eControlAlignment : std::int32_t
    {
        CONTROL_ALIGNMENT_LEFT,
        CONTROL_ALIGNMENT_RIGHT
    };

    enum ePushNotificationsMode : std::int32_t
    {
        PUSH_ALL,
        PUSH_IMPORTANT,
        PUSH_OFF
    };

    PlayerOptions();

    /// Gives its default to every option that is missing or of the wrong type.
    void RestoreMissedOptions();
    /// Tells no delegate.
    void ResetToDefault();
    /// Refreshes the cached members.
    void UpdateOurOptions();
    void CommitChanges(bool notify);
    /// Applies a section and commits, whatever it held.
    void LoadFromMap(const OptionTexts& section, OptionsStoreType type);

    /// Calls the delegate at once.
    void AddDelegate(PlayerOptionsDelegate* delegate);
    void RemoveDelegate(PlayerOptionsDelegate* delegate);

    float soundVolume = 0.0f;
    float sensitivity = 0.0f;
    bool leftShootButton = false;
    bool showMinimap = false;
    bool lookBack = false;
    bool magnet = false;
    bool followAimInSniper = false; ///< while the follow-aim mode is manual
    bool followAimInArcade = false;
    bool showGrassInSniper = false;
    bool leftHanded = false;
    eFollowAimMode followAimMode = FOLLOW_AIM_MODE_ALWAYS;
    eJoypadType joypadType = JOYSTICK_STATIC;
    eDamagedModulesDisplay damagedModulesDisplay = DAMAGED_MODULES_BY_AIM;
    eControlAlignment controlAlignment = CONTROL_ALIGNMENT_LEFT;
    ePushNotificationsMode pushNotificationsMode = PUSH_ALL;

private:
    OptionsStoreType GetStoreType(const std::string& name) const override;

    Pelma::ListenerSet<PlayerOptionsDelegate> delegates;
};
