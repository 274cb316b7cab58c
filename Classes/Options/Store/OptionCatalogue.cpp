/*
 * Copies options from the store into the plain members of OptionCatalogue, so that later reads
 * need no lookup. RefreshCatalogue goes through the groups in turn: it sets the group name on a
 * single GroupReader, then reads the options of that group into their members. Values are mostly
 * copied as stored. A few are converted first: an alpha to a shade of black, a radius to its
 * square, a percentage to a fraction, a chosen text to an enum or a flag. The current group name
 * is shared by the reads that follow it, so it has to be set before them.
 */
#include "Classes/Options/Store/OptionCatalogue.h"

#include "Classes/Options/GameOptions.h"

#include <optional>
#include <string>

namespace
{
// Joins the store with a current group, so that each read below names only its option. It lives on
// the stack for one refresh and owns neither the store nor the name.
struct GroupReader
{
    const GameOptions& options;
    // Replaced at the start of each group while the reader stays the same. Only the pointer is
    // kept, so the text has to outlive the reads that use it.
    const char* name = "";

    // The key takes the option first and the group second. Both are plain character pointers, so
    // swapping them would still compile but look up a different key.
    template <typename T>
    T Get(const char* option) const
    {
        return options.Get<T>({option, name});
    }

    // T is deduced from the member, and the store does not convert between types. An option stored
    // as the int32 5 and read into a float member gives 0.0, not 5.0, so the member and the stored
    // option have to change type together. The old value of the member is overwritten even when
    // the option is missing.
    template <typename T>
    void Read(const char* option, T& member) const
    {
        member = Get<T>(option);
    }

    // Choices identified by text keep their meaning when the list is reordered, but not when an
    // entry is renamed. For the index below it is the other way round.
    std::string GetChoice(const char* option) const { return options.GetSelectedComboString({option, name}); }

    // Gives 0 both for the first choice and for an option that is not a combo, so callers cannot
    // tell the two apart.
    std::int32_t GetChoiceIndex(const char* option) const { return options.GetSelectedComboIndex({option, name}); }
};

// Matches the whole text, including case and spaces: "Double Tap" gives DoubleTap, while "double
// tap" and "DoubleTap" give nullopt. The fallback is left to the caller, which knows the current
// mode.
std::optional<OptionCatalogue::ShootMode> ParseShootMode(const std::string& choice)
{
    using enum OptionCatalogue::ShootMode;
    // These texts have to equal the choices stored in the combo. A choice renamed there but not
    // here would no longer be recognised.
    constexpr std::pair<const char*, OptionCatalogue::ShootMode> kModes[] = {
        {"Press Button", PressButton}, {"Tap", Tap}, {"Double Tap", DoubleTap}};
    for (const auto& [text, mode] : kModes)
    {
        // With a std::string on the left this compares characters, not pointers.
        if (choice == text)
        {
            return mode;
        }
    }
    return std::nullopt;
}

// Black with the given opacity, passed on without clamping: 0.4 gives {0, 0, 0, 0.4}. A missing
// alpha option arrives as 0, so the result is black with zero alpha, not the white that a missing
// colour option gives.
Pelma::Color Shade(float alpha)
{
    return {0.0f, 0.0f, 0.0f, alpha};
}

// The sign is lost: 12 and -12 both give 144.
float Square(float value)
{
    return value * value;
}
} // namespace

// Overwrites the members one at a time, so the catalogue mixes old and new values until this
// returns. The two const members rule out building a fresh catalogue and assigning it whole. The
// groups do not depend on each other and may be reordered, but the name has to stay ahead of its
// reads. Nothing here reports a missing option: a wrong group or option name shows up only as a
// default value. A new option needs a member in the header and a read under its group here.
void OptionCatalogue::RefreshCatalogue(const GameOptions& options)
{
    GroupReader group{options};

    group.name = CHAT_COMMANDS_GROUP;
    group.Read(CHAT_COMMANDS_ADDITION_TO_DISABLE_RADIUS, chatCommands.additionToDisableRadius);

    // Without this assignment the HUD options would be looked up in the chat commands group, and
    // those absent there would silently become false, zero or white.
    group.name = HUD_GROUP;
    group.Read(HUD_HEALTH_USE_YELLOW, hud.healthUseYellow);
    group.Read(HUD_HEALTH_SMOOTH_COLOR, hud.healthSmoothColor);
    group.Read(HUD_TEAM_PANEL_DEBUG_NICK, hud.teamPanelDebugNick);
    group.Read(HUD_SHOW_MINIMAP_SQUARES, hud.showMinimapSquares);
    group.Read(HUD_SHOW_PLAYER_SQUARE, hud.showPlayerSquare);
    group.Read(HUD_CHAT_COMMANDS_MARGIN_UP, hud.chatCommandsMarginUp);
    group.Read(HUD_CHAT_COMMANDS_MARGIN_DOWN, hud.chatCommandsMarginDown);
    group.Read(HUD_FIRE_ICON_OFFSET_Y, hud.fireIconOffsetY);
    group.Read(HUD_DESTROY_TIMER_OFFSET_Y, hud.destroyTimerOffsetY);
    group.Read(HUD_FIRE_ICON_ANIMATION_TIME, hud.fireIconAnimationTime);
    group.Read(HUD_EXTINGUISHER_ANIMATION_TIME, hud.extinguisherAnimationTime);
    // The shift is stored as two int32 options, one for each axis, and put together here. Offset
    // has integer members to match; float members would read these options as 0.
    group.Read(HUD_EXTINGUISHER_SHIFT_X, hud.extinguisherShift.x);
    group.Read(HUD_EXTINGUISHER_SHIFT_Y, hud.extinguisherShift.y);
    group.Read(HUD_DISABLED_CONTROL_COLOR, hud.disabledControlColor);
    group.Read(HUD_BATTLE_STATUS_SCALE, hud.battleStatusScale);
    group.Read(HUD_HEALTH_BAR_SCALE, hud.healthBarScale);
    group.Read(HUD_DAMAGED_MODULES_SCALE, hud.damagedModulesScale);
    // Each axis has its own option, so the two scales may differ, and a missing option zeroes just
    // its own axis.
    group.Read(HUD_TEAM_PANEL_SCALE_X, hud.teamPanelScale.x);
    group.Read(HUD_TEAM_PANEL_SCALE_Y, hud.teamPanelScale.y);
    group.Read(HUD_TEAM_PANEL_FONT_SCALE, hud.teamPanelFontScale);
    group.Read(HUD_MENU_BUTTON_SCALE, hud.menuButtonScale);
    group.Read(HUD_CHAT_BUTTON_SCALE, hud.chatButtonScale);
    group.Read(HUD_POSTMORTEM_BUTTONS_SCALE, hud.postmortemButtonsScale);
    group.Read(HUD_CHAT_MENU_BUTTONS_OFFSET_Y, hud.chatMenuButtonsOffsetY);

    group.name = FREE_CAMERA_GROUP;
    group.Read(FREE_CAMERA_LOOK_AT_GUNPOINT_IN_SNIPER, freeCamera.lookAtGunpointInSniper);
    // Only the opacity is stored, as a float, while the member is a colour. Read would therefore
    // ask for a colour option and end up with white; Get<float> asks for the type that is there. A
    // stored 0.25 becomes {0, 0, 0, 0.25}.
    freeCamera.touchZoneColor = Shade(group.Get<float>(FREE_CAMERA_TOUCH_ZONE_ALPHA));
    group.Read(FREE_CAMERA_RETURN_GUN_TO_CAMERA_SPEED, freeCamera.returnGunToCameraSpeed);

    group.name = GENERAL_GROUP;
    group.Read(GENERAL_SHOW_DEBUG_RECTS, general.showDebugRects);
    group.Read(GENERAL_SHOW_DISTANCE_TO_TANK, general.showDistanceToTank);
    group.Read(GENERAL_SHOW_DEBUG_SPREAD, general.showDebugSpread);
    group.Read(GENERAL_SHOW_SERVER_AIM_IN_AUTO_AIM, general.showServerAimInAutoAim);
    group.Read(GENERAL_HIDE_HUD, general.hideHud);
    group.Read(GENERAL_HIGHLIGHT_AIM_ON_TARGET, general.highlightAimOnTarget);
    group.Read(GENERAL_SHOW_DISTANCE_ON_RADAR_MARKS, general.showDistanceOnRadarMarks);
    group.Read(GENERAL_DAMAGE_INDICATOR_FADE_TIME, general.damageIndicatorFadeTime);
    group.Read(GENERAL_DAMAGE_INDICATOR_BACK_FADE_TIME, general.damageIndicatorBackFadeTime);
    group.Read(GENERAL_SHOW_CHAT_ON_PREBATTLE, general.showChatOnPrebattle);

    group.name = XCHAT_GROUP;
    group.Read(XCHAT_OBSCENE_LANG_FILTER, xchat.obsceneLangFilter);
    group.Read(XCHAT_COOLDOWN_DURATION, xchat.cooldownDuration);
    group.Read(XCHAT_COOLDOWN_THRESHOLD, xchat.cooldownThreshold);

    group.name = ammoGroup;
    group.Read(AMMO_SHOOT_BUTTON_RIGHT, ammo.shootButtonRight);
    // An unrecognised or missing choice keeps the mode that was already set, whereas the other
    // members fall back to a default. On the first refresh that means PressButton, the initial
    // value in the header; after an earlier "Double Tap" it means DoubleTap.
    ammo.shootMode = ParseShootMode(group.GetChoice(shootTypeStr)).value_or(ammo.shootMode);

    group.name = GROUP_CAMERA_FIXED;
    group.Read(CAMERA_FIXED_ARCADE, cameraFixed.arcade);
    group.Read(CAMERA_FIXED_SNIPER, cameraFixed.sniper);

    group.name = GROUP_CAMERA_ADJ;
    group.Read(CAMERA_ADJ_DEVIATION_DELAY, cameraAdjustments.deviationDelay);
    group.Read(CAMERA_ADJ_DEVIATION_ANGLE_MODIFIER, cameraAdjustments.deviationAngleModifier);
    group.Read(CAMERA_ADJ_AUTO_AIM_DELAY, cameraAdjustments.autoAimDelay);
    group.Read(CAMERA_ADJ_AUTO_AIM_ANGLE_MODIFIER, cameraAdjustments.autoAimAngleModifier);
    group.Read(CAMERA_ADJ_BY_HULL_DELAY, cameraAdjustments.byHullDelay);
    group.Read(CAMERA_ADJ_BY_HULL_ANGLE_MODIFIER, cameraAdjustments.byHullAngleModifier);

    group.name = GROUP_CAMERA;
    group.Read(OPT_CAMERA_DEFAULT_FOV, camera.defaultFov);
    group.Read(OPT_CAMERA_DEFAULT_PITCH, camera.defaultPitch);
    group.Read(OPT_CAMERA_MAX_PITCH, camera.maxPitch);
    // The combo is reduced to a flag. "Custom" gives true; a different choice, or an option that
    // is not a combo, gives false. Unlike the shoot mode, an earlier true does not survive.
    camera.customVerticalIdleSector = group.GetChoice(OPT_CAMERA_VERT_IDLE_SECTOR) == "Custom";
    // Both limits are read whichever sector is chosen, so they can hold values while
    // customVerticalIdleSector is false. Code that uses them has to look at the flag as well.
    group.Read(OPT_CAMERA_CUSTOM_IDLE_LOW, camera.customIdleLow);
    group.Read(OPT_CAMERA_CUSTOM_IDLE_HIGH, camera.customIdleHigh);
    group.Read(OPT_CAMERA_RETURN_TO_DEFAULT_PITCH, camera.returnToDefaultPitch);

    group.name = GROUP_CAMERA_FISHEYE;
    // The fovSpeedFactor member of this struct has no read because it is const; the same goes for
    // killerTracerLiveTime in the postmortem group.
    group.Read(FISHEYE_FOV_ANIMATION_TIME, fishEye.fovAnimationTime);
    group.Read(FISHEYE_SNIPER_FOV_SPEED, fishEye.sniperFovSpeed);
    group.Read(FISHEYE_SNIPER_ZOOM_OUT_SPEED, fishEye.sniperZoomOutSpeed);
    group.Read(FISHEYE_SNIPER_ON_TARGET_FOV_SPEED, fishEye.sniperOnTargetFovSpeed);

    group.name = AUTO_TARGETING_GROUP;
    group.Read(AUTO_TARGETING_SIMPLIFIED_TARGET_RESET, autoTargeting.simplifiedTargetReset);
    group.Read(AUTO_TARGETING_KEEP_IN_ZOOM, autoTargeting.keepInZoom);
    // Squared once here, so that a squared distance can be compared with it without taking a root.
    // A stored radius of 30 becomes 900, and a missing one becomes 0.
    autoTargeting.cancelDragRadiusSquared = Square(group.Get<float>(AUTO_TARGETING_RADIUS_TO_CANCEL_AUTOAIM_IN_ZOOM));
    group.Read(AUTO_TARGETING_LOCK_BY_TAP, autoTargeting.lockByTap);
    group.Read(AUTO_TARGETING_UNLOCK_BY_TAP_ON_TANK, autoTargeting.unlockByTapOnTank);
    group.Read(AUTO_TARGETING_RESTORE_TARGET_ON_LEAVE_ZOOM, autoTargeting.restoreTargetOnLeaveZoom);
    group.Read(AUTO_TARGETING_LOCK_TARGET_ON_LEAVE_ZOOM, autoTargeting.lockTargetOnLeaveZoom);
    group.Read(AUTO_TARGETING_PLAY_CAPTURE_SOUND, autoTargeting.playCaptureSound);
    group.Read(AUTO_TARGETING_PLAY_SWITCH_SOUND, autoTargeting.playSwitchSound);
    group.Read(AUTO_TARGETING_PLAY_UNLOCK_SOUND, autoTargeting.playUnlockSound);
    group.Read(AUTO_TARGETING_PLAY_LOST_SOUND, autoTargeting.playLostSound);

    group.name = DEBUG_CHART_GROUP;
    group.Read(DEBUG_CHART_CAMERA_FOV, debugCharts.cameraFov);
    group.Read(DEBUG_CHART_CAMERA_YAW, debugCharts.cameraYaw);
    group.Read(DEBUG_CHART_CAMERA_PITCH, debugCharts.cameraPitch);
    group.Read(DEBUG_CHART_GUN_YAW, debugCharts.gunYaw);
    group.Read(DEBUG_CHART_GUN_PITCH, debugCharts.gunPitch);

    group.name = MAGNET_GROUP;
    group.Read(MAGNET_DEBUG_DRAW, magnet.debugDraw);
    group.Read(MAGNET_FIELD_RADIUS, magnet.fieldRadius);
    // Stored as a whole percentage and kept as a fraction: 25 becomes 0.25. The option has to be
    // asked for as an int32, since asking for a float would give 0. Dividing by a float keeps the
    // fraction, where 25 / 100 in integers would be 0. The result is not clamped, so 150 becomes
    // 1.5.
    magnet.frictionFieldFraction = static_cast<float>(group.Get<std::int32_t>(MAGNET_FRICTION_FIELD_SIZE)) / 100.0f;
    group.Read(MAGNET_FRICTION_FIELD_MIN_SIZE, magnet.frictionFieldMinSize);

    group.name = JOYPAD_GROUP;
    group.Read(JOYPAD_CRUISE, joypad.cruise);
    group.Read(JOYPAD_FLOATING_DISAPPEAR, joypad.floatingDisappear);
    group.Read(JOYPAD_SHOW_FLOATING_AREA, joypad.showFloatingArea);
    group.Read(JOYPAD_ANALOGUE, joypad.analogue);

    group.name = JOYPAD_ANALOG_GROUP;
    // These details come from a group of their own and are loaded whether or not joypad.analogue
    // is set.
    group.Read(JOYPAD_ANALOG_DEAD_ZONE, analogJoypad.deadZone);
    group.Read(JOYPAD_ANALOG_DISPLAY_ZONES, analogJoypad.displayZones);
    group.Read(JOYPAD_ANALOG_TURN_RANGE, analogJoypad.turnRange);
    group.Read(JOYPAD_ANALOG_INVERT_BACK_ZONES, analogJoypad.invertBackZones);
    group.Read(JOYPAD_ANALOG_FULL_THROTTLE, analogJoypad.fullThrottle);
    group.Read(JOYPAD_ANALOG_FORWARD_WIDTH, analogJoypad.forwardWidth);
    group.Read(JOYPAD_ANALOG_SNIPER_FORWARD_WIDTH, analogJoypad.sniperForwardWidth);
    group.Read(JOYPAD_ANALOG_SIDE_TOP, analogJoypad.sideTop);
    group.Read(JOYPAD_ANALOG_SIDE_BOTTOM, analogJoypad.sideBottom);
    group.Read(JOYPAD_ANALOG_SIDE_ADDITIONAL_ANGLE, analogJoypad.sideAdditionalAngle);
    group.Read(JOYPAD_ANALOG_SOFT_PURE_TURN, analogJoypad.softPureTurn);
    group.Read(JOYPAD_ANALOG_MIN_SENSITIVITY_SCALE, analogJoypad.minSensitivityScale);
    group.Read(JOYPAD_ANALOG_MAX_SENSITIVITY_SCALE, analogJoypad.maxSensitivityScale);
    group.Read(JOYPAD_ANALOG_SENSITIVITY_AFFECTS_DEAD_ZONE, analogJoypad.sensitivityAffectsDeadZone);
    group.Read(JOYPAD_ANALOG_SENSITIVITY_AFFECTS_SIDE, analogJoypad.sensitivityAffectsSide);

    group.name = BULLET_GROUP;
    // The struct is not named after its group here. The group constant decides where the options
    // are found, so it must not be changed to match the member. The scales are floats and the
    // distances int32, as the members are declared.
    group.Read(SELECTION_BBOX_MIN_SCALE, selectionBox.minScale);
    group.Read(SELECTION_BBOX_MAX_SCALE, selectionBox.maxScale);
    group.Read(DISTANCE_FOR_MIN_SCALE, selectionBox.distanceForMinScale);
    group.Read(DISTANCE_FOR_MAX_SCALE, selectionBox.distanceForMaxScale);

    group.name = DIRECTION_ARROW_GROUP;
    // Several members in this group are named differently from their options: the point count
    // fills elementCount, the horizontal offset of the endpoint fills curvature, the animation
    // time fills curvingTime and the curvature of the rotation arrows fills sideCurvature. To
    // trace a setting, follow the constant rather than the member's name.
    group.Read(DIRECTION_ARROW_POINT_COUNT, directionArrow.elementCount);
    group.Read(DIRECTION_ARROW_WIDTH, directionArrow.elementWidth);
    group.Read(DIRECTION_ARROW_ENDPOINT_HORIZONTAL_OFFSET, directionArrow.curvature);
    group.Read(DIRECTION_ARROW_LENGTH, directionArrow.length);
    group.Read(DIRECTION_ARROW_CONTROL_POINT_STRAIGHT, directionArrow.straightControlPoint);
    group.Read(DIRECTION_ARROW_CONTROL_POINT_CURVE, directionArrow.curveControlPoint);
    group.Read(DIRECTION_ARROW_FRONT_OFFSET, directionArrow.frontOffset);
    group.Read(DIRECTION_ARROW_BACK_OFFSET, directionArrow.backOffset);
    group.Read(DIRECTION_ARROW_ANIM_TIME, directionArrow.curvingTime);
    group.Read(DIRECTION_ARROW_CLAMP_ANGLE, directionArrow.clampAngle);
    group.Read(DIRECTION_ARROW_MIN_CONTROL_POINT_DISTANCE, directionArrow.minControlPointDistance);
    group.Read(DIRECTION_ARROW_MAX_CONTROL_POINT_DISTANCE, directionArrow.maxControlPointDistance);
    group.Read(DIRECTION_ARROW_ROTATION_ARROWS_CURVATURE, directionArrow.sideCurvature);
    group.Read(DIRECTION_ARROW_FORWARD_COLOR, directionArrow.forwardColor);
    group.Read(DIRECTION_ARROW_BACKWARD_COLOR, directionArrow.backwardColor);
    group.Read(DIRECTION_ARROW_TURN_COLOR, directionArrow.turnColor);
    group.Read(DIRECTION_ARROW_CANT_MOVE_COLOR, directionArrow.cantMoveColor);
    group.Read(DIRECTION_ARROW_SHOW_IN_SNIPER, directionArrow.showInSniper);
    group.Read(DIRECTION_ARROW_ADJ_SNIPER_ARROW_POSITION, directionArrow.adjustSniperPosition);
    group.Read(DIRECTION_ARROW_SNIPER_ARROW_MAX_ADJ, directionArrow.maxSniperAdjustment);

    group.name = GROUP_CAMERA_LOCK;
    group.Read(CAMERA_LOCK_TARGET_ANGLE, cameraLock.targetAngle);
    group.Read(CAMERA_LOCK_DRIVING_ANGLE, cameraLock.drivingAngle);
    group.Read(CAMERA_LOCK_STANDING_TARGET_ANGLE, cameraLock.standingTargetAngle);
    group.Read(CAMERA_LOCK_FOV_MULTIPLIER, cameraLock.fovMultiplier);

    group.name = OTM_GROUP;
    group.Read(OTM_DAMAGE_SHADOW_COLOR, overTargetMarkers.damageShadowColor);

    group.name = DAMAGE_MODULES_GROUP;
    group.Read(DAMAGE_MODULES_BOTTOM_HUD_ANIMATION_TIME, damagedModules.bottomHudAnimationTime);
    group.Read(DAMAGE_MODULES_BOTTOM_HUD_ALWAYS_SHOW, damagedModules.bottomHudAlwaysShow);
    // The count is an int32 and the time beside it a float. Changing the type of either member
    // alone would turn its value into zero.
    group.Read(DAMAGE_MODULES_BLINK_COUNT, damagedModules.blinkCount);
    group.Read(DAMAGE_MODULES_BLINK_TIME, damagedModules.blinkTime);
    group.Read(DAMAGE_MODULES_ONE_RECOVERY_MESSAGE, damagedModules.oneRecoveryMessage);

    group.name = ARMOR_VISUALIZATION_GROUP;
    // The channels and the opacity are four float options, so each can be missing by itself and
    // then reads as 0. The colour for non-piercable parts below is one colour option, which reads
    // as white when missing.
    group.Read(ARMOR_RED, armor.red);
    group.Read(ARMOR_GREEN, armor.green);
    group.Read(ARMOR_BLUE, armor.blue);
    group.Read(ARMOR_ALPHA, armor.alpha);
    group.Read(ARMOR_HE_NON_PIERCABLE_PARTS_COLOR, armor.heNonPiercableColor);
    group.Read(ARMOR_MIN_POSSIBLE_DAMAGE_OFFSET, armor.minPossibleDamageOffset);
    group.Read(ARMOR_GUARANTEED_DAMAGE_OFFSET, armor.guaranteedDamageOffset);
    group.Read(ARMOR_INVERTED, armor.inverted);
    group.Read(ARMOR_ACCURATE, armor.accurate);
    group.Read(ARMOR_APPEAR_DELAY, armor.appearDelay);
    group.Read(ARMOR_APPEAR_TIME, armor.appearTime);
    group.Read(ARMOR_DISAPPEAR_TIME, armor.disappearTime);
    group.Read(ARMOR_ENABLED, armor.enabled);

    group.name = EQUIPMENT_CONTROL_GROUP;
    group.Read(EQUIPMENT_CONTROL_OPEN_CHEAPEST_SLOT_ONLY, equipmentControl.openCheapestSlotOnly);
    group.Read(EQUIPMENT_CONTROL_TEXT_COLOR, equipmentControl.textColor);
    group.Read(EQUIPMENT_CONTROL_TEXT_SIZE, equipmentControl.textSize);
    group.Read(EQUIPMENT_CONTROL_PULSATION_FREQUENCY, equipmentControl.pulsationFrequency);
    group.Read(EQUIPMENT_CONTROL_ENLARGE_SCALE, equipmentControl.enlargeScale);

    group.name = AMMO_CONTROL_GROUP;
    group.Read(AMMO_CONTROL_TEXT_COLOR, ammoControl.textColor);
    group.Read(AMMO_CONTROL_TEXT_SHADOW_COLOR, ammoControl.textShadowColor);
    group.Read(AMMO_CONTROL_TEXT_SIZE, ammoControl.textSize);
    group.Read(AMMO_CONTROL_TOGGLE_TIME, ammoControl.toggleTime);
    group.Read(AMMO_CONTROL_RELOAD_FINISH_SCALE, ammoControl.reloadFinishScale);
    group.Read(AMMO_CONTROL_RELOAD_FINISH_TIME, ammoControl.reloadFinishTime);

    group.name = INVENTORY_SCREEN_GROUP;
    // An absent colour option turns its member white, so several absent ones in this group would
    // look the same.
    group.Read(INVENTORY_SCREEN_AP_COLOR, inventory.apColor);
    group.Read(INVENTORY_SCREEN_APHE_COLOR, inventory.apheColor);
    group.Read(INVENTORY_SCREEN_APCR_COLOR, inventory.apcrColor);
    group.Read(INVENTORY_SCREEN_HE_COLOR, inventory.heColor);
    group.Read(INVENTORY_SCREEN_HEAT_COLOR, inventory.heatColor);
    group.Read(INVENTORY_SCREEN_COUNT_PANEL_COLOR, inventory.countPanelColor);
    group.Read(INVENTORY_SCREEN_SLIDER_BACKGROUND_COLOR, inventory.sliderBackgroundColor);

    group.name = BATTLE_RESULTS_GROUP;
    // Kept as a position in the list of choices, so the order of that list carries meaning. If a
    // choice were inserted at the front, index 1 would stand for what index 0 stood for before.
    // Code that interprets these numbers has to change along with the list.
    battleResults.forceResult = group.GetChoiceIndex(BATTLE_RESULTS_FORCE_RESULT);
    battleResults.forceReason = group.GetChoiceIndex(BATTLE_RESULTS_FORCE_REASON);
    group.Read(BATTLE_RESULTS_ALWAYS_PLAY_ANIMATIONS, battleResults.alwaysPlayAnimations);

    group.name = BATTLE_NOTIFICATIONS_GROUP;
    // The same conversion as for the touch zone of the free camera: a stored 0.6 becomes {0, 0, 0,
    // 0.6}.
    battleNotifications.backgroundColor = Shade(group.Get<float>(BATTLE_NOTIFICATIONS_BACKGROUND_ALPHA));
    group.Read(BATTLE_NOTIFICATIONS_ANIMATION_FRAME_TIME, battleNotifications.animationFrameTime);
    group.Read(BATTLE_NOTIFICATIONS_OWN_ANIMATION_FRAMES, battleNotifications.ownAnimationFrames);
    group.Read(BATTLE_NOTIFICATIONS_FONT_SIZE, battleNotifications.fontSize);

    group.name = CONTROL_SCALING_GROUP;
    // The general switch and the switches of the eight controls are copied independently. A
    // control may be allowed while the general switch is off, because nothing here combines them.
    group.Read(CONTROL_SCALING_ALLOWED, scalableControls.allowed);
    group.Read(CONTROL_SCALING_JOYPAD_ALLOWED, scalableControls.joypad.allowed);
    group.Read(CONTROL_SCALING_SHOOT_BUTTON_ALLOWED, scalableControls.shootButton.allowed);
    group.Read(CONTROL_SCALING_SNIPER_BUTTON_ALLOWED, scalableControls.sniperButton.allowed);
    group.Read(CONTROL_SCALING_FREE_CAMERA_ALLOWED, scalableControls.freeCamera.allowed);
    group.Read(CONTROL_SCALING_TANK_DIRECTION_ALLOWED, scalableControls.tankDirection.allowed);
    group.Read(CONTROL_SCALING_EQUIPMENT_CONTROL_ALLOWED, scalableControls.equipmentControl.allowed);
    group.Read(CONTROL_SCALING_AMMO_CONTROL_ALLOWED, scalableControls.ammoControl.allowed);
    group.Read(CONTROL_SCALING_FOLLOW_AIM_SWITCH_ALLOWED, scalableControls.followAimSwitch.allowed);
    // The fields of ControlScaling are filled in four passes over the same eight controls:
    // allowed, maximum, minimum, default. A new control needs a line in each pass; a field that is
    // left out stays at its initial false or 0.
    group.Read(CONTROL_SCALING_JOYPAD_MAX_SCALE, scalableControls.joypad.maxScale);
    group.Read(CONTROL_SCALING_SHOOT_BUTTON_MAX_SCALE, scalableControls.shootButton.maxScale);
    group.Read(CONTROL_SCALING_SNIPER_BUTTON_MAX_SCALE, scalableControls.sniperButton.maxScale);
    group.Read(CONTROL_SCALING_FREE_CAMERA_MAX_SCALE, scalableControls.freeCamera.maxScale);
    group.Read(CONTROL_SCALING_TANK_DIRECTION_MAX_SCALE, scalableControls.tankDirection.maxScale);
    group.Read(CONTROL_SCALING_EQUIPMENT_CONTROL_MAX_SCALE, scalableControls.equipmentControl.maxScale);
    group.Read(CONTROL_SCALING_AMMO_CONTROL_MAX_SCALE, scalableControls.ammoControl.maxScale);
    group.Read(CONTROL_SCALING_FOLLOW_AIM_SWITCH_MAX_SCALE, scalableControls.followAimSwitch.maxScale);
    group.Read(CONTROL_SCALING_JOYPAD_MIN_SCALE, scalableControls.joypad.minScale);
    group.Read(CONTROL_SCALING_SHOOT_BUTTON_MIN_SCALE, scalableControls.shootButton.minScale);
    group.Read(CONTROL_SCALING_SNIPER_BUTTON_MIN_SCALE, scalableControls.sniperButton.minScale);
    group.Read(CONTROL_SCALING_FREE_CAMERA_MIN_SCALE, scalableControls.freeCamera.minScale);
    group.Read(CONTROL_SCALING_TANK_DIRECTION_MIN_SCALE, scalableControls.tankDirection.minScale);
    group.Read(CONTROL_SCALING_EQUIPMENT_CONTROL_MIN_SCALE, scalableControls.equipmentControl.minScale);
    group.Read(CONTROL_SCALING_AMMO_CONTROL_MIN_SCALE, scalableControls.ammoControl.minScale);
    group.Read(CONTROL_SCALING_FOLLOW_AIM_SWITCH_MIN_SCALE, scalableControls.followAimSwitch.minScale);
    // The default is not compared with the limits. Stored values of 0.5, 2.0 and 1.0 for minimum,
    // maximum and default arrive unchanged, and so would a default of 3.0.
    group.Read(CONTROL_SCALING_JOYPAD_DEFAULT_SCALE, scalableControls.joypad.defaultScale);
    group.Read(CONTROL_SCALING_SHOOT_BUTTON_DEFAULT_SCALE, scalableControls.shootButton.defaultScale);
    group.Read(CONTROL_SCALING_SNIPER_BUTTON_DEFAULT_SCALE, scalableControls.sniperButton.defaultScale);
    group.Read(CONTROL_SCALING_FREE_CAMERA_DEFAULT_SCALE, scalableControls.freeCamera.defaultScale);
    group.Read(CONTROL_SCALING_TANK_DIRECTION_DEFAULT_SCALE, scalableControls.tankDirection.defaultScale);
    group.Read(CONTROL_SCALING_EQUIPMENT_CONTROL_DEFAULT_SCALE, scalableControls.equipmentControl.defaultScale);
    group.Read(CONTROL_SCALING_AMMO_CONTROL_DEFAULT_SCALE, scalableControls.ammoControl.defaultScale);
    group.Read(CONTROL_SCALING_FOLLOW_AIM_SWITCH_DEFAULT_SCALE, scalableControls.followAimSwitch.defaultScale);

    group.name = NUMERIC_SPINNER_GROUP;
    group.Read(NUMERIC_SPINNER_FIRST_PRESS_TIMEOUT, numericSpinner.firstPressTimeout);
    group.Read(NUMERIC_SPINNER_REPEATED_PRESS_TIMEOUT, numericSpinner.repeatedPressTimeout);
    group.Read(NUMERIC_SPINNER_MULTIPLIER_THRESHOLD, numericSpinner.multiplierThreshold);
    group.Read(NUMERIC_SPINNER_MULTIPLIER_TIME_THRESHOLD, numericSpinner.multiplierTimeThreshold);
    group.Read(NUMERIC_SPINNER_DRAG_THRESHOLD, numericSpinner.dragThreshold);
    // Kept as an index like the forced battle results, so 0 means either the first choice or an
    // option that is not a combo.
    numericSpinner.highlightMode = group.GetChoiceIndex(NUMERIC_SPINNER_HIGHLIGHT_BEHAVIOUR);

    group.name = SNIPER_MODE_TANK_INDICATOR;
    group.Read(SNIPER_MODE_TANK_INDICATOR_BASE_SCALE, sniperIndicator.baseScale);
    group.Read(SNIPER_MODE_TANK_INDICATOR_PITCH_ANGLE, sniperIndicator.pitchAngle);

    group.name = HANGAR_GROUP;
    group.Read(HANGAR_NOTIFICATION_ANIMATION_TIME, hangar.notificationAnimationTime);
    group.Read(HANGAR_NOTIFICATION_WAIT_TIME, hangar.notificationWaitTime);
    group.Read(HANGAR_NOTIFICATION_ANSWER_TIME, hangar.notificationAnswerTime);

    group.name = POSTMORTEM_ANIMATION_GROUP;
    group.Read(POSTMORTEM_ANIMATION_CAMERA_SPEED, postmortem.cameraSpeed);
    group.Read(POSTMORTEM_ANIMATION_CAMERA_IN_CONSTANT_TIME, postmortem.cameraInConstantTime);
    group.Read(POSTMORTEM_ANIMATION_VERTICAL_CAMERA_OFFSET, postmortem.verticalCameraOffset);
    group.Read(POSTMORTEM_ANIMATION_IGNORE_INPUT_TIME, postmortem.ignoreInputTime);
    group.Read(POSTMORTEM_ANIMATION_SHOW_KILLER_TRACER, postmortem.showKillerTracer);
    group.Read(POSTMORTEM_ANIMATION_KILLER_TRACER_COLOR, postmortem.killerTracerColor);
    group.Read(POSTMORTEM_ANIMATION_INVISIBLE_ENEMY_TRACER_LENGTH, postmortem.invisibleEnemyTracerLength);
    group.Read(POSTMORTEM_ANIMATION_VISIBLE_ENEMY_TRACER_PART, postmortem.visibleEnemyTracerPart);
    // Setting this flag does not change killerTracerColor, which has already been read from its
    // own option.
    group.Read(POSTMORTEM_ANIMATION_COPY_TRACER_COLOR, postmortem.copyTracerColor);
    group.Read(POSTMORTEM_ANIMATION_ANIMATE_FROM_SNIPER, postmortem.animateFromSniper);
    group.Read(POSTMORTEM_ANIMATION_TRACER_START_ALPHA, postmortem.tracerStartAlpha);
    group.Read(POSTMORTEM_ANIMATION_TRACER_END_ALPHA, postmortem.tracerEndAlpha);
    group.Read(POSTMORTEM_ANIMATION_TRACER_MEDIAN_ALPHA, postmortem.tracerMedianAlpha);
    group.Read(POSTMORTEM_ANIMATION_TRACER_MEDIAN, postmortem.tracerMedian);
    group.Read(POSTMORTEM_ANIMATION_CAMERA_ANGLE_THRESHOLD, postmortem.cameraAngleThreshold);

    group.name = FOLLOW_AIM_SWITCH_GROUP;
    // Two independent flags: both, one or neither may be set.
    group.Read(FOLLOW_AIM_SWITCH_SHOW_IN_SNIPER, followAimSwitch.showInSniper);
    group.Read(FOLLOW_AIM_SWITCH_SHOW_IN_ARCADE, followAimSwitch.showInArcade);

    group.name = SHOP_GROUP;
    // Becomes true only when a bool option with this name is stored as true; a missing one means
    // false.
    group.Read(SHOP_FORCE_NOT_FINAL, shop.forceNotFinal);
}
