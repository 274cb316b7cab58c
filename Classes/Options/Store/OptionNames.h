/*
 * Supplies the texts that `OptionKey` values are built from: a group constant goes into `group`,
 * an option constant into `name`, and the two together pick out the option. There is no logic or
 * mutable state here. Being `inline constexpr`, each constant is one object shared by the whole
 * program and is ready before any code runs. Only the position in a block ties an option to its
 * group, so the compiler accepts a name paired with a wrong group. A name has to be unique within
 * its group only, and several texts do recur in other groups.
 */
#pragma once

// The names of option groups and options, so that everything that reads an option spells it the same way. Each block
// starts with its group. The texts are stored in players' files, which is why misspellings stay.

inline constexpr char CHAT_COMMANDS_GROUP[] = "Chat commands";
// Each block lists the group first, but `OptionKey` takes the name first:
// `{CHAT_COMMANDS_ADDITION_TO_DISABLE_RADIUS, CHAT_COMMANDS_GROUP}`. Both fields are
// `std::string`, so swapped arguments still compile and simply name a different option.
inline constexpr char CHAT_COMMANDS_ADDITION_TO_DISABLE_RADIUS[] = "Addition to radius to disable";

inline constexpr char HUD_GROUP[] = "HUD";
inline constexpr char HUD_HEALTH_USE_YELLOW[] = "Health use yellow";
inline constexpr char HUD_HEALTH_SMOOTH_COLOR[] = "Health smooth color";
inline constexpr char HUD_TEAM_PANEL_DEBUG_NICK[] = "Team panel debug nick";
inline constexpr char HUD_SHOW_MINIMAP_SQUARES[] = "Show minimap squares";
inline constexpr char HUD_SHOW_PLAYER_SQUARE[] = "Show player current square";
// These two margins concern chat commands but are stored under "HUD". Pairing them with
// `CHAT_COMMANDS_GROUP` gives another key, under which the saved values are not found.
inline constexpr char HUD_CHAT_COMMANDS_MARGIN_UP[] = "Chat commands text margin up";
inline constexpr char HUD_CHAT_COMMANDS_MARGIN_DOWN[] = "Chat commands text margin down";
inline constexpr char HUD_FIRE_ICON_OFFSET_Y[] = "Fire icon Y from center";
inline constexpr char HUD_DESTROY_TIMER_OFFSET_Y[] = "Destroy timer Y from center";
inline constexpr char HUD_FIRE_ICON_ANIMATION_TIME[] = "Fire icon animation time";
inline constexpr char HUD_EXTINGUISHER_ANIMATION_TIME[] = "Extinguisher animation time";
// The two shifts are described as relative to the fire icon, while the icon's own offset above is
// described as relative to the center. Moving the icon is therefore meant to be done through its
// own key, without touching these.
inline constexpr char HUD_EXTINGUISHER_SHIFT_X[] = "Extinguisher shift X from fire icon";
inline constexpr char HUD_EXTINGUISHER_SHIFT_Y[] = "Extinguisher shift Y from fire icon";
inline constexpr char HUD_DISABLED_CONTROL_COLOR[] = "Color disabled control";
inline constexpr char HUD_BATTLE_STATUS_SCALE[] = "Battle status control scale";
inline constexpr char HUD_HEALTH_BAR_SCALE[] = "Health bar scale";
// An alias, not a second option: it points at the same characters, so with `HUD_GROUP` both
// constants give the key {"Health bar scale", "HUD"}. A write through one is seen through the
// other. To scale the two separately, this needs a text of its own, and values saved so far would
// stay with the health bar. It is a pointer and not an array, so `sizeof` gives the pointer's size
// and not the text's length.
inline constexpr const char* HUD_DAMAGED_MODULES_SCALE = HUD_HEALTH_BAR_SCALE;
// The stored text of the three panel scales starts with "Voduv panel", unlike
// `HUD_TEAM_PANEL_DEBUG_NICK`, which starts with "Team panel". Searching a player's file for "Team
// panel" does not find the scales.
inline constexpr char HUD_TEAM_PANEL_SCALE_X[] = "Voduv panel horizontal scale";
inline constexpr char HUD_TEAM_PANEL_SCALE_Y[] = "Voduv panel vertical scale";
inline constexpr char HUD_TEAM_PANEL_FONT_SCALE[] = "Voduv panel font scale";
inline constexpr char HUD_MENU_BUTTON_SCALE[] = "Menu button scale";
inline constexpr char HUD_CHAT_BUTTON_SCALE[] = "Chat button scale";
inline constexpr char HUD_POSTMORTEM_BUTTONS_SCALE[] = "Postmortem buttons scale";
inline constexpr char HUD_CHAT_MENU_BUTTONS_OFFSET_Y[] = "Chat menu buttons vertical offset";

inline constexpr char FREE_CAMERA_GROUP[] = "Free Camera";
inline constexpr char FREE_CAMERA_LOOK_AT_GUNPOINT_IN_SNIPER[] = "Look at gunpoint in sniper";
inline constexpr char FREE_CAMERA_TOUCH_ZONE_ALPHA[] = "Touch zone alpha";
inline constexpr char FREE_CAMERA_RETURN_GUN_TO_CAMERA_SPEED[] = "Return gun to camera speed";

// The group is part of the key even for general options. Leaving it out does not mean "General":
// an empty `group` addresses an option at the root of a store.
inline constexpr char GENERAL_GROUP[] = "General";
inline constexpr char GENERAL_SHOW_DEBUG_RECTS[] = "Show controls' debug rects";
inline constexpr char GENERAL_SHOW_DISTANCE_TO_TANK[] = "Show distance to tank";
inline constexpr char GENERAL_SHOW_DEBUG_SPREAD[] = "Show debug spread";
inline constexpr char GENERAL_SHOW_SERVER_AIM_IN_AUTO_AIM[] = "Show server gun aim in autoaim mode";
inline constexpr char GENERAL_HIDE_HUD[] = "Hide HUD";
inline constexpr char GENERAL_HIGHLIGHT_AIM_ON_TARGET[] = "Highligh aim when target aimed";
inline constexpr char GENERAL_SHOW_DISTANCE_ON_RADAR_MARKS[] = "Show distance on radar marks";
inline constexpr char GENERAL_DAMAGE_INDICATOR_FADE_TIME[] = "Damage indicator fade time";
inline constexpr char GENERAL_DAMAGE_INDICATOR_BACK_FADE_TIME[] = "Damage indicator back fade time";
inline constexpr char GENERAL_SHOW_CHAT_ON_PREBATTLE[] = "Show chat on prebattle";
inline constexpr char GENERAL_SHOW_AIMING_INFO[] = "Show aiming info";
inline constexpr char GENERAL_HIGHLIGHT_TOUCHES[] = "Highlight touches";
// This constant and the next two lack the `GENERAL_` prefix but belong to the same block.
// `SHOW_VERSION_DETAILS_POPUP`, for one, is paired with `GENERAL_GROUP` in the example at
// `OptionKey`.
inline constexpr char GRAPHICS_SETTINGS[] = "Graphics settings";
inline constexpr char MAP_SELECTOR[] = "Map";
inline constexpr char SHOW_VERSION_DETAILS_POPUP[] = "Show version details popup";

inline constexpr char XCHAT_GROUP[] = "XChat";
inline constexpr char XCHAT_OBSCENE_LANG_FILTER[] = "Obscene lang. filter";
inline constexpr char XCHAT_COOLDOWN_DURATION[] = "Cooldown duration";
inline constexpr char XCHAT_COOLDOWN_THRESHOLD[] = "Cooldown threshold";

// Not to be confused with `AMMO_CONTROL_GROUP`. `OptionKey` compares whole texts, so "Ammo" and
// "Ammo control" are unrelated groups, and `AMMO_SHOOT_BUTTON_RIGHT` belongs to this one despite
// sharing the `AMMO_` prefix with the other.
inline constexpr char ammoGroup[] = "Ammo";
inline constexpr char AMMO_SHOOT_BUTTON_RIGHT[] = "Shoot button right";
inline constexpr char shootTypeStr[] = "Fire";

inline constexpr char GROUP_CAMERA_FIXED[] = "Camera fixed positions";
inline constexpr char CAMERA_FIXED_ARCADE[] = "1) Arcade";
inline constexpr char CAMERA_FIXED_SNIPER[] = "2) Sniper";

inline constexpr char GROUP_CAMERA_ADJ[] = "Camera Adjustments";
// The leading number is part of the stored text, so renumbering an option renames it. With single
// digits, `OptionKey::operator<` puts these six in numeric order.
inline constexpr char CAMERA_ADJ_DEVIATION_DELAY[] = "1) Deviation - delay (s)";
inline constexpr char CAMERA_ADJ_DEVIATION_ANGLE_MODIFIER[] = "2) Deviation - angle modifier";
inline constexpr char CAMERA_ADJ_AUTO_AIM_DELAY[] = "3) Auto aim - delay (s)";
inline constexpr char CAMERA_ADJ_AUTO_AIM_ANGLE_MODIFIER[] = "4) Auto aim - angle modifier";
inline constexpr char CAMERA_ADJ_BY_HULL_DELAY[] = "5) By hull - delay (s)";
inline constexpr char CAMERA_ADJ_BY_HULL_ANGLE_MODIFIER[] = "6) By hull - angle modifier";

inline constexpr char GROUP_CAMERA[] = "Camera";
// The same text as `GROUP_CAMERA`; the constant alone does not send a write to the global store,
// `OptionKey::global` does. `operator<` ignores that flag, so keys that differ only in `global`
// are equivalent, and an ordered container such as `std::map` keeps just one of them.
inline constexpr const char* GROUP_CAMERA_GLOBAL = GROUP_CAMERA;
// Numbers in names are compared as characters, not as values. Within this group "10) Default fov"
// sorts before "8) Default pitch angle (degr)" and "9) Max pitch angle limit (degr)", because '1'
// is less than '8'. The declaration order has no influence on that.
inline constexpr char OPT_CAMERA_DEFAULT_FOV[] = "10) Default fov";
inline constexpr char OPT_CAMERA_DEFAULT_PITCH[] = "8) Default pitch angle (degr)";
inline constexpr char OPT_CAMERA_MAX_PITCH[] = "9) Max pitch angle limit (degr)";
inline constexpr char OPT_CAMERA_VERT_IDLE_SECTOR[] = "Vertical idle sector";
// There is no space before "(degr)" here, while the two pitch options above have one. Spacing
// counts in the key, so use the constant and do not retype the text.
inline constexpr char OPT_CAMERA_CUSTOM_IDLE_LOW[] = "Vert custom idle LOW(degr)";
inline constexpr char OPT_CAMERA_CUSTOM_IDLE_HIGH[] = "Vert custom idle HIGH(degr)";
inline constexpr char OPT_CAMERA_RETURN_TO_DEFAULT_PITCH[] = "Return to default pitch";

inline constexpr char GROUP_CAMERA_FISHEYE[] = "Fish-eye camera";
// The constant speaks of a time, the stored text of a speed modifier. Check the code that reads
// the value before changing it, since a larger time and a larger speed have opposite effects.
inline constexpr char FISHEYE_FOV_ANIMATION_TIME[] = "3) FOV speed modifer";
// The numbers jump from 3 to 10. Closing the gap would change the keys and detach the values
// already saved. By `operator<` the order is 10, 11, 12, 3, so the previous option comes last.
inline constexpr char FISHEYE_SNIPER_FOV_SPEED[] = "10) FOV speed modifer for sniper";
inline constexpr char FISHEYE_SNIPER_ZOOM_OUT_SPEED[] = "11) FOV zoom out speed sniper";
inline constexpr char FISHEYE_SNIPER_ON_TARGET_FOV_SPEED[] = "12) FOV speed sniper on target";

inline constexpr char AUTO_TARGETING_GROUP[] = "Auto targeting";
// The only numbered name in this group. Digits precede letters in ASCII, so it sorts ahead of the
// other names although its number is 5.
inline constexpr char AUTO_TARGETING_SIMPLIFIED_TARGET_RESET[] = "5) Simplified target reset";
inline constexpr char AUTO_TARGETING_KEEP_IN_ZOOM[] = "Keep auto aim in zoom";
inline constexpr char AUTO_TARGETING_RADIUS_TO_CANCEL_AUTOAIM_IN_ZOOM[] = "Drag radius to cancel auto aim in zoom";
inline constexpr char AUTO_TARGETING_LOCK_BY_TAP[] = "Use autoaim by tap";
inline constexpr char AUTO_TARGETING_UNLOCK_BY_TAP_ON_TANK[] = "Autoaim unlock by tap on tank";
inline constexpr char AUTO_TARGETING_RESTORE_TARGET_ON_LEAVE_ZOOM[] = "Restore target on leave zoom";
inline constexpr char AUTO_TARGETING_LOCK_TARGET_ON_LEAVE_ZOOM[] = "Lock target under aim on leave zoom";
// Capture, switch, unlock and loss of a target each have a key of their own. Setting one leaves
// the others as they were, so a change meant for all target sounds has to write four options.
inline constexpr char AUTO_TARGETING_PLAY_CAPTURE_SOUND[] = "Play target capture notify sound";
inline constexpr char AUTO_TARGETING_PLAY_SWITCH_SOUND[] = "Play switch target notify sound";
inline constexpr char AUTO_TARGETING_PLAY_UNLOCK_SOUND[] = "Play target unlock notify sound";
inline constexpr char AUTO_TARGETING_PLAY_LOST_SOUND[] = "Play target lost notify sound";

inline constexpr char DEBUG_CHART_GROUP[] = "Debug charts";
// The color in parentheses belongs to the key. If a curve is ever drawn in another color, changing
// this text to match also abandons the value saved under the old one. The same holds for the other
// four charts.
inline constexpr char DEBUG_CHART_CAMERA_FOV[] = "Camera FOV (red)";
inline constexpr char DEBUG_CHART_CAMERA_YAW[] = "Camera Yaw (yellow)";
inline constexpr char DEBUG_CHART_CAMERA_PITCH[] = "Camera Pitch (light blue)";
inline constexpr char DEBUG_CHART_GUN_YAW[] = "Gun Yaw (purple)";
inline constexpr char DEBUG_CHART_GUN_PITCH[] = "Gun Pitch (blue)";

inline constexpr char MAGNET_GROUP[] = "Magnet";
// `BULLET_DEBUG_DRAW` has the same text, and only the group tells the two apart.
// `{MAGNET_DEBUG_DRAW, BULLET_GROUP}` compiles and addresses the Bullet option.
inline constexpr char MAGNET_DEBUG_DRAW[] = "Debug draw";
// The sizes in this group have different bases by their texts: this one is relative to the screen
// width, the next is a percentage of a bounding box, and the minimum names no unit. A number
// cannot be carried over from one to another.
inline constexpr char MAGNET_FIELD_RADIUS[] = "Field radius (of screen width)";
inline constexpr char MAGNET_FRICTION_FIELD_SIZE[] = "Friction field percent of BBox";
inline constexpr char MAGNET_FRICTION_FIELD_MIN_SIZE[] = "Friction field min size";

inline constexpr char TRANSPARENT_CONTROLS_GROUP[] = "Transparent controls options";
inline constexpr char TRANSPARENT_SENSITIVITY_RADIUS[] = "Transparent control sensitivity radius";
inline constexpr char TRANSPARENCY_SHOOT_BUTTON[] = "Transparency shoot button";
inline constexpr char TRANSPARENCY_SMART_ZOOM_BUTTON[] = "Transparency smart zoom button";

inline constexpr char JOYPAD_GROUP[] = "Joypad";
inline constexpr char JOYPAD_CRUISE[] = "Cruise";
inline constexpr char JOYPAD_FLOATING_DISAPPEAR[] = "Floating disappear";
inline constexpr char JOYPAD_SHOW_FLOATING_AREA[] = "Show floating area";
// An option of the "Joypad" group whose text equals the name of the group below. The uses do not
// clash: here "Analogue" goes into `name`, there into `group`.
inline constexpr char JOYPAD_ANALOGUE[] = "Analogue";

inline constexpr char JOYPAD_ANALOG_GROUP[] = "Analogue";
inline constexpr char JOYPAD_ANALOG_DEAD_ZONE[] = "Dead zone percent";
inline constexpr char JOYPAD_ANALOG_DISPLAY_ZONES[] = "Display Zones";
inline constexpr char JOYPAD_ANALOG_TURN_RANGE[] = "Turn range";
inline constexpr char JOYPAD_ANALOG_INVERT_BACK_ZONES[] = "Invert back zones";
inline constexpr char JOYPAD_ANALOG_FULL_THROTTLE[] = "Full Throttle";
// The forward width has a separate key for sniper mode, so tuning this one does not alter the
// sniper value, and the other way round.
inline constexpr char JOYPAD_ANALOG_FORWARD_WIDTH[] = "Forward width";
inline constexpr char JOYPAD_ANALOG_SNIPER_FORWARD_WIDTH[] = "Sniper forward width";
inline constexpr char JOYPAD_ANALOG_SIDE_TOP[] = "Side top";
inline constexpr char JOYPAD_ANALOG_SIDE_BOTTOM[] = "Side bottom";
inline constexpr char JOYPAD_ANALOG_SIDE_ADDITIONAL_ANGLE[] = "Side additional angle";
inline constexpr char JOYPAD_ANALOG_SOFT_PURE_TURN[] = "Soft pure turn activation";
inline constexpr char JOYPAD_ANALOG_MIN_SENSITIVITY_SCALE[] = "Min sensitivity scale";
inline constexpr char JOYPAD_ANALOG_MAX_SENSITIVITY_SCALE[] = "Max sensitivity scale";
inline constexpr char JOYPAD_ANALOG_SENSITIVITY_AFFECTS_DEAD_ZONE[] = "Sensitivity affects dead zone";
inline constexpr char JOYPAD_ANALOG_SENSITIVITY_AFFECTS_SIDE[] = "Sensitivity affects side";

inline constexpr char BULLET_GROUP[] = "Bullet";
// The next four options make two pairs: the minimal scale goes with `DISTANCE_FOR_MIN_SCALE`, the
// maximal scale with `DISTANCE_FOR_MAX_SCALE`. Change a scale with its own distance in mind. None
// of these four constants has the group's prefix.
inline constexpr char SELECTION_BBOX_MIN_SCALE[] = "Minimal scale of select bbox";
inline constexpr char SELECTION_BBOX_MAX_SCALE[] = "Maximal scale of select bbox";
inline constexpr char DISTANCE_FOR_MIN_SCALE[] = "Distance for minimal scale of bbox";
inline constexpr char DISTANCE_FOR_MAX_SCALE[] = "Distance for maximal scale of bbox";
inline constexpr char BULLET_DEBUG_DRAW[] = "Debug draw";

inline constexpr char TREES_FADE_GROUP[] = "Trees fade";
inline constexpr char TREES_FADE_MIN_ALPHA[] = "Min alpha";
// Its text begins with the whole of "Min alpha", but keys are compared in full, so the arcade
// value is a separate option and not a variant looked up through the plain one.
inline constexpr char TREES_FADE_MIN_ALPHA_ARCADE[] = "Min alpha for arcade";
inline constexpr char TREES_FADE_MIN_DISTANCE[] = "Min distance, m";
inline constexpr char TREES_FADE_MAX_DISTANCE[] = "Max distance, m";

inline constexpr char STUFF_GROUP[] = "Stuff";
// Belongs to "Stuff" although the constant does not say so; the key is `{DEBUG_FOG, STUFF_GROUP}`.
inline constexpr char DEBUG_FOG[] = "Debug fog";

inline constexpr char DIRECTION_ARROW_GROUP[] = "Direction arrow";
inline constexpr char DIRECTION_ARROW_POINT_COUNT[] = "Arrow element count";
inline constexpr char DIRECTION_ARROW_WIDTH[] = "Arrow element width";
// Stored as "Arrow curvature", so that is the text to look for in a file.
// `DIRECTION_ARROW_ROTATION_ARROWS_CURVATURE` is another option, for the side arrows.
inline constexpr char DIRECTION_ARROW_ENDPOINT_HORIZONTAL_OFFSET[] = "Arrow curvature";
inline constexpr char DIRECTION_ARROW_LENGTH[] = "Arrow length";
inline constexpr char DIRECTION_ARROW_CONTROL_POINT_STRAIGHT[] = "Control point offset (straight line)";
inline constexpr char DIRECTION_ARROW_CONTROL_POINT_CURVE[] = "Control point offset (curve)";
inline constexpr char DIRECTION_ARROW_FRONT_OFFSET[] = "Front offset";
inline constexpr char DIRECTION_ARROW_BACK_OFFSET[] = "Back offset";
inline constexpr char DIRECTION_ARROW_ANIM_TIME[] = "Curving animation time";
inline constexpr char DIRECTION_ARROW_CLAMP_ANGLE[] = "Clamp rotation to angle";
inline constexpr char DIRECTION_ARROW_MIN_CONTROL_POINT_DISTANCE[] = "Min control point distance";
inline constexpr char DIRECTION_ARROW_MAX_CONTROL_POINT_DISTANCE[] = "Max control point distance";
inline constexpr char DIRECTION_ARROW_ROTATION_ARROWS_CURVATURE[] = "Side arrows curvature";
inline constexpr char DIRECTION_ARROW_FORWARD_COLOR[] = "Forward arrow color";
inline constexpr char DIRECTION_ARROW_BACKWARD_COLOR[] = "Backward arrow color";
inline constexpr char DIRECTION_ARROW_TURN_COLOR[] = "Turn arrow color";
inline constexpr char DIRECTION_ARROW_CANT_MOVE_COLOR[] = "Cant move color";
inline constexpr char DIRECTION_ARROW_SHOW_IN_SNIPER[] = "Show in sniper";
inline constexpr char DIRECTION_ARROW_ADJ_SNIPER_ARROW_POSITION[] = "Adjust sniper arrows position";
inline constexpr char DIRECTION_ARROW_SNIPER_ARROW_MAX_ADJ[] = "Sniper arrow max position adjustment";

// One of several groups whose text begins with "Camera". They sort as "Camera", "Camera
// Adjustments", "Camera fixed positions", "Camera lock": the shorter text precedes its extensions,
// and a capital letter precedes a small one.
inline constexpr char GROUP_CAMERA_LOCK[] = "Camera lock";
inline constexpr char CAMERA_LOCK_TARGET_ANGLE[] = "Fov Target Angle (degr)";
inline constexpr char CAMERA_LOCK_DRIVING_ANGLE[] = "Fov Driving Angle X (degr)";
inline constexpr char CAMERA_LOCK_STANDING_TARGET_ANGLE[] = "Camera Target Angle Stand(degr)";
inline constexpr char CAMERA_LOCK_FOV_MULTIPLIER[] = "Camera FOV mult";

inline constexpr char OTM_GROUP[] = "Over target markers";
inline constexpr char OTM_DAMAGE_SHADOW_COLOR[] = "Damage Shadow color";

inline constexpr char DAMAGE_MODULES_GROUP[] = "Damaged modules";
// The "Bottom HUD" options are stored under "Damaged modules", whereas `HUD_DAMAGED_MODULES_SCALE`
// is under "HUD". Settings for damaged modules are thus spread over two groups.
inline constexpr char DAMAGE_MODULES_BOTTOM_HUD_ANIMATION_TIME[] = "Bottom HUD anim time";
inline constexpr char DAMAGE_MODULES_BOTTOM_HUD_ALWAYS_SHOW[] = "Bottom HUD always show";
inline constexpr char DAMAGE_MODULES_BLINK_COUNT[] = "Animation frames count";
inline constexpr char DAMAGE_MODULES_BLINK_TIME[] = "Animation frame time";
inline constexpr char DAMAGE_MODULES_ONE_RECOVERY_MESSAGE[] = "One message for all recover notification";

inline constexpr char ARMOR_VISUALIZATION_GROUP[] = "Armor visualization";
// The color is split into four options, one per channel, so reading or replacing it takes four
// keys. The zero in "01)" keeps text order equal to numeric order past nine: "09)" sorts before
// "10)", which "9)" would not.
inline constexpr char ARMOR_RED[] = "01) Red";
inline constexpr char ARMOR_GREEN[] = "02) Green";
inline constexpr char ARMOR_BLUE[] = "03) Blue";
inline constexpr char ARMOR_ALPHA[] = "04) Alpha";
// Declared between 04 and 05 but numbered 13. The number decides where it sorts, and its place in
// this list decides nothing. A further option can take 14 without disturbing the existing keys.
inline constexpr char ARMOR_HE_NON_PIERCABLE_PARTS_COLOR[] = "13) HE Non-piercable parts color";
inline constexpr char ARMOR_MIN_POSSIBLE_DAMAGE_OFFSET[] = "05) MinPossibleDamageOffset";
inline constexpr char ARMOR_GUARANTEED_DAMAGE_OFFSET[] = "06) GuaranteedDamageOffset";
inline constexpr char ARMOR_INVERTED[] = "07) Inverted";
inline constexpr char ARMOR_ACCURATE[] = "08) Accurate viewDir calculation";
inline constexpr char ARMOR_APPEAR_DELAY[] = "09) Appear delay";
inline constexpr char ARMOR_APPEAR_TIME[] = "10) Time to appear";
inline constexpr char ARMOR_DISAPPEAR_TIME[] = "11) Time to disappear";
inline constexpr char ARMOR_ENABLED[] = "12) Visualization enabled";

inline constexpr char EQUIPMENT_CONTROL_GROUP[] = "Equipment control";
inline constexpr char EQUIPMENT_CONTROL_OPEN_CHEAPEST_SLOT_ONLY[] = "Open cheapest slot only";
// "Text color" and "Text size" also occur in the "Ammo control" group. The group keeps the values
// apart, so a key built with the wrong one silently refers to the other control.
inline constexpr char EQUIPMENT_CONTROL_TEXT_COLOR[] = "Text color";
inline constexpr char EQUIPMENT_CONTROL_TEXT_SIZE[] = "Text size";
inline constexpr char EQUIPMENT_CONTROL_PULSATION_FREQUENCY[] = "Pulsation frequency";
inline constexpr char EQUIPMENT_CONTROL_ENLARGE_SCALE[] = "Enlarge scale factor";

inline constexpr char AMMO_CONTROL_GROUP[] = "Ammo control";
inline constexpr char AMMO_CONTROL_TEXT_COLOR[] = "Text color";
inline constexpr char AMMO_CONTROL_TEXT_SHADOW_COLOR[] = "Text shadow color";
inline constexpr char AMMO_CONTROL_TEXT_SIZE[] = "Text size";
inline constexpr char AMMO_CONTROL_TOGGLE_TIME[] = "Toggle animation time";
inline constexpr char AMMO_CONTROL_RELOAD_FINISH_SCALE[] = "Reload finish animation scale";
inline constexpr char AMMO_CONTROL_RELOAD_FINISH_TIME[] = "Reload finish animation time";

inline constexpr char INVENTORY_SCREEN_GROUP[] = "Inventory screen";
// The five ammo colors take 01 to 05, and the panel and slider backgrounds take 06 and 07. A color
// for another ammo type should get a new number at the end, because inserting it at 06 would mean
// renaming two stored options.
inline constexpr char INVENTORY_SCREEN_AP_COLOR[] = "01) Ammo color - AP";
inline constexpr char INVENTORY_SCREEN_APHE_COLOR[] = "02) Ammo color - APHE";
inline constexpr char INVENTORY_SCREEN_APCR_COLOR[] = "03) Ammo color - APCR";
inline constexpr char INVENTORY_SCREEN_HE_COLOR[] = "04) Ammo color - HE";
inline constexpr char INVENTORY_SCREEN_HEAT_COLOR[] = "05) Ammo color - HEAT";
inline constexpr char INVENTORY_SCREEN_COUNT_PANEL_COLOR[] = "06) Ammo count panel background";
inline constexpr char INVENTORY_SCREEN_SLIDER_BACKGROUND_COLOR[] = "07) Ammo slider background";

inline constexpr char BATTLE_RESULTS_GROUP[] = "Battle results";
inline constexpr char BATTLE_RESULTS_FORCE_RESULT[] = "Force result";
inline constexpr char BATTLE_RESULTS_FORCE_REASON[] = "Force reason";
inline constexpr char BATTLE_RESULTS_ALWAYS_PLAY_ANIMATIONS[] = "Always play animations";

inline constexpr char BATTLE_NOTIFICATIONS_GROUP[] = "Battle notifications";
inline constexpr char BATTLE_NOTIFICATIONS_BACKGROUND_ALPHA[] = "Background alpha";
inline constexpr char BATTLE_NOTIFICATIONS_ANIMATION_FRAME_TIME[] = "Animation frame time";
inline constexpr char BATTLE_NOTIFICATIONS_OWN_ANIMATION_FRAMES[] = "Animation on player frames";
inline constexpr char BATTLE_NOTIFICATIONS_FONT_SIZE[] = "Font size";

inline constexpr char CONTROL_SCALING_GROUP[] = "Scalable Controls";
// The general switch, with no scale limits of its own. The eight controls below each have four
// options (allowed, max, min, default), which makes 8 * 4 + 1 = 33 names in the group. A new
// control needs one constant in each of the four series.
inline constexpr char CONTROL_SCALING_ALLOWED[] = "Allow control scaling";
inline constexpr char CONTROL_SCALING_JOYPAD_ALLOWED[] = "Allow joypad scaling";
inline constexpr char CONTROL_SCALING_SHOOT_BUTTON_ALLOWED[] = "Allow shoot button scaling";
inline constexpr char CONTROL_SCALING_SNIPER_BUTTON_ALLOWED[] = "Allow sniper button scaling";
inline constexpr char CONTROL_SCALING_FREE_CAMERA_ALLOWED[] = "Allow free camera scaling";
inline constexpr char CONTROL_SCALING_TANK_DIRECTION_ALLOWED[] = "Allow tank direction scaling";
inline constexpr char CONTROL_SCALING_EQUIPMENT_CONTROL_ALLOWED[] = "Allow equipment control scaling";
inline constexpr char CONTROL_SCALING_AMMO_CONTROL_ALLOWED[] = "Allow ammo control scaling";
inline constexpr char CONTROL_SCALING_FOLLOW_AIM_SWITCH_ALLOWED[] = "Allow follow aim switch scaling";
inline constexpr char CONTROL_SCALING_JOYPAD_MAX_SCALE[] = "Max joypad scale";
inline constexpr char CONTROL_SCALING_SHOOT_BUTTON_MAX_SCALE[] = "Max shoot button scale";
inline constexpr char CONTROL_SCALING_SNIPER_BUTTON_MAX_SCALE[] = "Max sniper button scale";
inline constexpr char CONTROL_SCALING_FREE_CAMERA_MAX_SCALE[] = "Max free camera scale";
inline constexpr char CONTROL_SCALING_TANK_DIRECTION_MAX_SCALE[] = "Max tank direction scale";
inline constexpr char CONTROL_SCALING_EQUIPMENT_CONTROL_MAX_SCALE[] = "Max equipment control scale";
inline constexpr char CONTROL_SCALING_AMMO_CONTROL_MAX_SCALE[] = "Max ammo control scale";
inline constexpr char CONTROL_SCALING_FOLLOW_AIM_SWITCH_MAX_SCALE[] = "Max follow aim switch scale";
inline constexpr char CONTROL_SCALING_JOYPAD_MIN_SCALE[] = "Min joypad scale";
inline constexpr char CONTROL_SCALING_SHOOT_BUTTON_MIN_SCALE[] = "Min shoot button scale";
inline constexpr char CONTROL_SCALING_SNIPER_BUTTON_MIN_SCALE[] = "Min sniper button scale";
inline constexpr char CONTROL_SCALING_FREE_CAMERA_MIN_SCALE[] = "Min free camera scale";
inline constexpr char CONTROL_SCALING_TANK_DIRECTION_MIN_SCALE[] = "Min tank direction scale";
inline constexpr char CONTROL_SCALING_EQUIPMENT_CONTROL_MIN_SCALE[] = "Min equipment control scale";
inline constexpr char CONTROL_SCALING_AMMO_CONTROL_MIN_SCALE[] = "Min ammo control scale";
inline constexpr char CONTROL_SCALING_FOLLOW_AIM_SWITCH_MIN_SCALE[] = "Min follow aim switch scale";
// Default, minimum and maximum are independent keys. When a limit is changed, check that the
// default of the same control still lies between the two, because nothing in the names links them.
inline constexpr char CONTROL_SCALING_JOYPAD_DEFAULT_SCALE[] = "Default joypad scale";
inline constexpr char CONTROL_SCALING_SHOOT_BUTTON_DEFAULT_SCALE[] = "Default shoot button scale";
inline constexpr char CONTROL_SCALING_SNIPER_BUTTON_DEFAULT_SCALE[] = "Default sniper button scale";
inline constexpr char CONTROL_SCALING_FREE_CAMERA_DEFAULT_SCALE[] = "Default free camera scale";
inline constexpr char CONTROL_SCALING_TANK_DIRECTION_DEFAULT_SCALE[] = "Default tank direction scale";
inline constexpr char CONTROL_SCALING_EQUIPMENT_CONTROL_DEFAULT_SCALE[] = "Default equipment control scale";
inline constexpr char CONTROL_SCALING_AMMO_CONTROL_DEFAULT_SCALE[] = "Default ammo control scale";
inline constexpr char CONTROL_SCALING_FOLLOW_AIM_SWITCH_DEFAULT_SCALE[] = "Default follow aim switch scale";

inline constexpr char NUMERIC_SPINNER_GROUP[] = "Numeric Spinner";
inline constexpr char NUMERIC_SPINNER_FIRST_PRESS_TIMEOUT[] = "First press timeout";
inline constexpr char NUMERIC_SPINNER_REPEATED_PRESS_TIMEOUT[] = "Repeated press timeout";
// A different option from `NUMERIC_SPINNER_MULTIPLIER_TIME_THRESHOLD`: the texts differ only by
// the word "time", so mixing them up compiles and reads the wrong number.
inline constexpr char NUMERIC_SPINNER_MULTIPLIER_THRESHOLD[] = "Multiplier threshold";
inline constexpr char NUMERIC_SPINNER_MULTIPLIER_TIME_THRESHOLD[] = "Multiplier time threshold";
inline constexpr char NUMERIC_SPINNER_DRAG_THRESHOLD[] = "Drag threshold";
inline constexpr char NUMERIC_SPINNER_HIGHLIGHT_BEHAVIOUR[] = "Button highlight defined by";

// A group, although its name lacks `GROUP`: it goes into `OptionKey::group`, with one of the next
// two constants as the name.
inline constexpr char SNIPER_MODE_TANK_INDICATOR[] = "Sniper Mode Tank Indicator";
inline constexpr char SNIPER_MODE_TANK_INDICATOR_BASE_SCALE[] = "Base scale";
inline constexpr char SNIPER_MODE_TANK_INDICATOR_PITCH_ANGLE[] = "Pitch angle";

inline constexpr char HANGAR_GROUP[] = "Hangar";
inline constexpr char HANGAR_NOTIFICATION_ANIMATION_TIME[] = "Notification animation time";
inline constexpr char HANGAR_NOTIFICATION_WAIT_TIME[] = "Notification wait time";
inline constexpr char HANGAR_NOTIFICATION_ANSWER_TIME[] = "Notification answer time";

inline constexpr char POSTMORTEM_ANIMATION_GROUP[] = "Postmortem animation";
inline constexpr char POSTMORTEM_ANIMATION_CAMERA_SPEED[] = "Camera to killer speed";
inline constexpr char POSTMORTEM_ANIMATION_CAMERA_IN_CONSTANT_TIME[] = "Camera to killer in const time";
inline constexpr char POSTMORTEM_ANIMATION_VERTICAL_CAMERA_OFFSET[] = "Vertical camera offset";
inline constexpr char POSTMORTEM_ANIMATION_IGNORE_INPUT_TIME[] = "Camera ignore input time";
inline constexpr char POSTMORTEM_ANIMATION_SHOW_KILLER_TRACER[] = "Show killer tracer";
inline constexpr char POSTMORTEM_ANIMATION_KILLER_TRACER_COLOR[] = "Killer tracer color";
// For an invisible enemy the text speaks of a length, for a visible one of a part of the tracer.
// The two values are on different scales and cannot be swapped.
inline constexpr char POSTMORTEM_ANIMATION_INVISIBLE_ENEMY_TRACER_LENGTH[] =
    "Killer tracer length from invisible enemy";
inline constexpr char POSTMORTEM_ANIMATION_VISIBLE_ENEMY_TRACER_PART[] = "Visible tracer part from visible enemy";
inline constexpr char POSTMORTEM_ANIMATION_COPY_TRACER_COLOR[] = "Copy tracer color from original tracer";
inline constexpr char POSTMORTEM_ANIMATION_ANIMATE_FROM_SNIPER[] = "Animate from sniper";
inline constexpr char POSTMORTEM_ANIMATION_TRACER_START_ALPHA[] = "Tracer start alpha";
inline constexpr char POSTMORTEM_ANIMATION_TRACER_END_ALPHA[] = "Tracer end alpha";
inline constexpr char POSTMORTEM_ANIMATION_TRACER_MEDIAN_ALPHA[] = "Tracer median alpha";
// Not the alpha but the median itself; the alpha that goes with it is the option above. This text
// is the beginning of that one, so a plain text search finds both.
inline constexpr char POSTMORTEM_ANIMATION_TRACER_MEDIAN[] = "Tracer median";
inline constexpr char POSTMORTEM_ANIMATION_CAMERA_ANGLE_THRESHOLD[] = "Camera angle threshold";
inline constexpr char POSTMORTEM_ANIMATION_KILLER_TRACER_LIVE_TIME[] = "Killer tracer live time";

inline constexpr char FOLLOW_AIM_SWITCH_GROUP[] = "Follow aim switch control";
// The same text as `DIRECTION_ARROW_SHOW_IN_SNIPER`, kept apart by the group.
inline constexpr char FOLLOW_AIM_SWITCH_SHOW_IN_SNIPER[] = "Show in sniper";
inline constexpr char FOLLOW_AIM_SWITCH_SHOW_IN_ARCADE[] = "Show in arcade";

inline constexpr char SHOP_GROUP[] = "Shop";
// Worded as an override: switching it on asks for `is_final` to be false, while switching it off
// does not ask for true.
inline constexpr char SHOP_FORCE_NOT_FINAL[] = "Force is_final = false";

// Groups that are read by key only.

inline constexpr char ANALYTICS_GROUP[] = "Analytics";
inline constexpr char ANALYTICS_TEST_MODE[] = "Test mode";
// The text records something that has happened and is not a preference. Renaming it would lose
// that record for existing players, as if the message had not been sent.
inline constexpr char PARTNER_INSTALLATION_MESSAGE[] = "Installation message has been sent";

inline constexpr char DEMO_GROUP[] = "Demo";
inline constexpr char DEMO_MIN_BATTLES_BEFORE_DIALOG[] = "01. Min battles before dialog display";
inline constexpr char DEMO_BATTLES_BETWEEN_DIALOGS[] = "02. Battles between dialog display";
inline constexpr char DEMO_HOURS_BETWEEN_DIALOGS[] = "03. Hours between dialog display";

inline constexpr char FILTER_GROUP[] = "Filter";
// Written in small letters, as are the names in "Hangar 3D". Comparison is case-sensitive, so a
// capitalized spelling is another key.
inline constexpr char FILTER_RESET_ALL_IF_ALL_SELECTED[] = "reset all if all selected";

inline constexpr char HANGAR_3D_GROUP[] = "Hangar 3D";
inline constexpr char HANGAR_3D_MIN_PITCH[] = "min pitch";
inline constexpr char HANGAR_3D_MAX_PITCH[] = "max pitch";
inline constexpr char HANGAR_3D_MIN_FOV[] = "min fov";
inline constexpr char HANGAR_3D_MAX_FOV[] = "max fov";
inline constexpr char HANGAR_3D_HORIZONTAL_TO_VERTICAL_RADIUS_COEFFICIENT[] =
    "horizontal to vertical radius coefficient";
inline constexpr char HANGAR_3D_PIXELS_TO_YAW_COEFFICIENT[] = "pixels to yaw coefficient";
inline constexpr char HANGAR_3D_PIXELS_TO_PITCH_COEFFICIENT[] = "pixels to pitch coefficient";
inline constexpr char HANGAR_3D_MAX_YAW_VELOCITY[] = "max yaw velocity";
inline constexpr char HANGAR_3D_MAX_PITCH_VELOCITY[] = "max pitch velocity";
inline constexpr char HANGAR_3D_PINCH_TO_FOV_COEFFICIENT[] = "pinch to fov coefficient";
inline constexpr char HANGAR_3D_ACCELERATION[] = "acceleration";
inline constexpr char HANGAR_3D_DEFAULT_RADIUS[] = "default radius";
inline constexpr char HANGAR_3D_DEFAULT_YAW[] = "default yaw";
inline constexpr char HANGAR_3D_DEFAULT_PITCH[] = "default pitch";
inline constexpr char HANGAR_3D_DEFAULT_FOV[] = "default fov";
// The target point is stored as three options, one per axis. Code that replaces the point has to
// write all three, or it mixes old and new coordinates.
inline constexpr char HANGAR_3D_DEFAULT_TARGET_X[] = "default target x";
inline constexpr char HANGAR_3D_DEFAULT_TARGET_Y[] = "default target y";
inline constexpr char HANGAR_3D_DEFAULT_TARGET_Z[] = "default target z";
inline constexpr char HANGAR_3D_IDLE_WAIT_TIME[] = "idle wait time";
inline constexpr char HANGAR_3D_IDLE_ANIMATION_TIME[] = "idle animation time";
inline constexpr char HANGAR_3D_IDLE_ANIMATION_ANGLE[] = "idle animation angle";
inline constexpr char HANGAR_3D_IDLE_BACK_WAIT_TIME[] = "idle back wait time";
inline constexpr char HANGAR_3D_IDLE_BACK_ANIMATION_TIME[] = "idle back animation time";
// Differs from the option above only by the missing "time": that one is a duration, this one the
// animation itself.
inline constexpr char HANGAR_3D_IDLE_BACK_ANIMATION[] = "idle back animation";

inline constexpr char HIDDEN_GROUP[] = "Hidden";
// Separate from `MAP_SELECTOR`, which is stored as "Map"; writing one does not update the other.
inline constexpr char HIDDEN_SELECTED_MAP[] = "SelectedMap";

inline constexpr char LOCAL_NOTIFICATIONS_GROUP[] = "Local Notifications";
// "(5 min)" is only text here and sets no interval. If the interval changes, this wording still
// has to stay for saved values to be found.
inline constexpr char LOCAL_NOTIFICATIONS_USE_CUSTOM_INTERVAL[] = "Use custom interval (5 min)";
inline constexpr char LOCAL_NOTIFICATIONS_XP_TIMER_BLINK_INTERVAL[] = "XP reset timer blinking interval (sec)";

inline constexpr char LOGIN_SCREEN_GROUP[] = "Login Screen";
inline constexpr char LOGIN_SCREEN_REMEMBER_REGION[] = "Remember region";
inline constexpr char LOGIN_SCREEN_SELECT_PERIPHERY[] = "Select periphery";
inline constexpr char LOGIN_SCREEN_EXTERNAL_LOGIN_ERROR[] = "External login error reason";
inline constexpr char LOGIN_SCREEN_EXTERNAL_REGISTRATION_ERROR[] = "External registration error reason";

inline constexpr char PINCH_GROUP[] = "Pinch";
// In milliseconds by its text, while the blinking interval above is in seconds, so 500 here
// corresponds to 0.5 there.
inline constexpr char PINCH_DRAG_PAUSE[] = "Pause drag after pinch end (ms)";

inline constexpr char SUPPORT_GROUP[] = "Support";
inline constexpr char SUPPORT_MIN_REQUEST_INTERVAL[] = "Min request interval";

inline constexpr char TUTORIAL_TANK_SELECTION_GROUP[] = "Tutorial tank selection";
