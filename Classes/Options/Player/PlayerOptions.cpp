/*
 * Holds the player's settings as named values, with typed copies in public members.
 * `RestoreMissedOptions` fills the gaps with defaults before `UpdateOurOptions` copies the values,
 * so the copying can count on each option being there. After a write the members are stale until
 * `CommitChanges`, which can also tell the delegates. A loaded section is corrected before it is
 * committed, and `GetStoreType` decides which store an option belongs to.
 */
#include "Classes/Options/Player/PlayerOptions.h"

#include "Classes/Framework/DeviceKind.h"

#include <algorithm>
#include <string_view>
#include <utility>

using Pelma::VariantType;

namespace
{
// `GetStoreType` assigns these to the local store. A new option that is not listed here falls to
// the device-kind store.
constexpr std::string_view PLAYER_OPTIONS_LOCAL_LIST[] = {
    PLAYER_OPTIONS_VOLUME, PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_ARCADE, PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_SNIPER,
    PLAYER_OPTIONS_SHOW_GRASS_IN_SNIPER};

// A text's position in `choices` is its index, so the lists passed here must keep the order of the
// enumerators in the header.
VariantType Combo(const std::vector<std::string>& choices, std::int32_t selected)
{
    return VariantType(PlayerOptions::CreateComboKeyedArchive(choices, selected).Get());
}

// Shared by the defaults and by the correction in `LoadFromMap`, so that both give the same
// joypad.
VariantType DefaultJoypadType()
{
    return Combo({"JOYSTICK_STATIC", "JOYSTICK_DISSECTED"}, PlayerOptions::JOYSTICK_STATIC);
}
} // namespace

PlayerOptions::PlayerOptions()
{
    RestoreMissedOptions();
}

void PlayerOptions::RestoreMissedOptions()
{
    // The type of each default counts as much as its value, since stored values are checked
    // against it: `1.0f` asks for a float, `false` for a bool. The left shoot button starts off on
    // phones and on elsewhere.
    const std::pair<const char*, VariantType> defaults[] = {
        {PLAYER_OPTIONS_VOLUME, VariantType(0.5f)},
        {PLAYER_OPTIONS_SENSITIVITY, VariantType(1.0f)},
        {PLAYER_OPTIONS_JOYPAD_SENSITIVITY, VariantType(0.5f)},
        {PLAYER_OPTIONS_MAGNET, VariantType(false)},
        {PLAYER_OPTIONS_LEFT_SHOOT_BUTTON, VariantType(GetDeviceKind() != eTarvoDevice::Phone)},
        {PLAYER_OPTIONS_SHOW_MINIMAP, VariantType(true)},
        {PLAYER_OPTIONS_LOOKBACK, VariantType(false)},
        {PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_SNIPER, VariantType(true)},
        {PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_ARCADE, VariantType(true)},
        {PLAYER_OPTIONS_SHOW_GRASS_IN_SNIPER, VariantType(true)},
        {PLAYER_OPTIONS_FOLLOW_AIM_MODE2, Combo({"FOLLOW_AIM_MODE_ALWAYS", "FOLLOW_AIM_MODE_ARCADE_ONLY",
                                                 "FOLLOW_AIM_MODE_MANUAL", "FOLLOW_AIM_MODE_DISABLED"},
                                                FOLLOW_AIM_MODE_ALWAYS)},
        {PLAYER_OPTIONS_LAYOUT, Combo({"LAYOUT_LEFT_HANDED", "LAYOUT_RIGHT_HANDED"}, LAYOUT_RIGHT_HANDED)},
        {PLAYER_OPTIONS_JOYPAD_TYPE, DefaultJoypadType()},
        {PLAYER_OPTIONS_DAMAGED_MODULES_DISPLAY_TYPE,
         Combo({"DAMAGED_MODULES_BY_AIM", "DAMAGED_MODULES_AUTOAIM", "DAMAGED_MODULES_NEVER", "DAMAGED_MODULES_ALWAYS"},
               DAMAGED_MODULES_AUTOAIM)},
        {PLAYER_OPTIONS_CONTROL_ALIGNMENT,
         Combo({"CONTROL_ALIGNMENT_LEFT", "CONTROL_ALIGNMENT_RIGHT"}, CONTROL_ALIGNMENT_RIGHT)},
        {PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE, Combo({"PUSH_ALL", "PUSH_IMPORTANT", "PUSH_OFF"}, PUSH_ALL)},
    };
    for (const auto& [name, value] : defaults)
    {
        // A value of the right type is kept. A stored sensitivity of 2.0f stays, while one stored
        // as a text is replaced by 1.0f. Ranges are not checked.
        if (!GetPrimitiveOfType(name, value.GetType()))
        {
            SetValue(name, value);
        }
    }
    UpdateOurOptions();
}

void PlayerOptions::ResetToDefault()
{
    // With the keys gone every option counts as missing, so the next call writes all defaults and
    // refreshes the members.
    values->DeleteAllKeys();
    RestoreMissedOptions();
}

void PlayerOptions::UpdateOurOptions()
{
    // The joypad sensitivity has no member here and has to be read from the stored values.
    soundVolume = Get<float>(PLAYER_OPTIONS_VOLUME);
    sensitivity = Get<float>(PLAYER_OPTIONS_SENSITIVITY);
    leftShootButton = Get<bool>(PLAYER_OPTIONS_LEFT_SHOOT_BUTTON);
    showMinimap = Get<bool>(PLAYER_OPTIONS_SHOW_MINIMAP);
    lookBack = Get<bool>(PLAYER_OPTIONS_LOOKBACK);
    magnet = Get<bool>(PLAYER_OPTIONS_MAGNET);
    followAimInSniper = Get<bool>(PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_SNIPER);
    followAimInArcade = Get<bool>(PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_ARCADE);
    showGrassInSniper = Get<bool>(PLAYER_OPTIONS_SHOW_GRASS_IN_SNIPER);
    // The left-handed layout is index 0, so the default index 1 gives false.
    leftHanded = GetSelectedComboIndex(PLAYER_OPTIONS_LAYOUT) == LAYOUT_LEFT_HANDED;
    // The enums have `std::int32_t` as their fixed underlying type, so the braces accept the index
    // without narrowing. An index beyond the named choices is carried over unchanged.
    followAimMode = eFollowAimMode{GetSelectedComboIndex(PLAYER_OPTIONS_FOLLOW_AIM_MODE2)};
    joypadType = eJoypadType{GetSelectedComboIndex(PLAYER_OPTIONS_JOYPAD_TYPE)};
    damagedModulesDisplay = eDamagedModulesDisplay{GetSelectedComboIndex(PLAYER_OPTIONS_DAMAGED_MODULES_DISPLAY_TYPE)};
    controlAlignment = eControlAlignment{GetSelectedComboIndex(PLAYER_OPTIONS_CONTROL_ALIGNMENT)};
    pushNotificationsMode = ePushNotificationsMode{GetSelectedComboIndex(PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE)};
}

void PlayerOptions::CommitChanges(bool notify)
{
    // Comes before the notification so that delegates read the new members. The members are
    // refreshed even when `notify` is false.
    UpdateOurOptions();
    if (notify)
    {
        delegates.Notify(&PlayerOptionsDelegate::OnPlayerOptionsChanged);
    }
}

void PlayerOptions::LoadFromMap(const OptionTexts& section, OptionsStoreType type)
{
    // The section goes in first, because the corrections below must overwrite what it brought.
    ReadTexts(section, type);

    // The aiming magnet and all but two joypads are withdrawn, but stored sections may still ask for them.
    Set(PLAYER_OPTIONS_MAGNET, false);
    // The kind of the value is tested first, since an index can be read only from a combo option.
    // Indices 0 and 1 pass; 2 replaces the whole option, list of choices included, and so selects
    // the static joypad.
    if (!IsComboOption(values->GetArchive(PLAYER_OPTIONS_JOYPAD_TYPE)) ||
        GetSelectedComboIndex(PLAYER_OPTIONS_JOYPAD_TYPE) > JOYSTICK_DISSECTED)
    {
        SetValue(PLAYER_OPTIONS_JOYPAD_TYPE, DefaultJoypadType());
    }
    CommitChanges(true);
}

void PlayerOptions::AddDelegate(PlayerOptionsDelegate* delegate)
{
    // A new delegate thus starts from the current settings without waiting for a change. It must
    // not be null.
    delegate->OnPlayerOptionsChanged();
    delegates.Add(delegate);
}

void PlayerOptions::RemoveDelegate(PlayerOptionsDelegate* delegate)
{
    delegates.Remove(delegate);
}

OptionsStoreType PlayerOptions::GetStoreType(const std::string& name) const
{
    // Compares the texts, not the pointers, as the list holds string views.
    if (std::ranges::count(PLAYER_OPTIONS_LOCAL_LIST, name) != 0)
    {
        return OPTIONS_STORE_LOCAL;
    }
    return name == PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE ? OPTIONS_STORE_FORM_FACTOR_INDEPENDENT
                                                          : OPTIONS_STORE_DEVICE_KIND;
}
