/*
 * Fills a camera tuning from the options of one group, read anew at each call, so a changed option
 * shows only in a tuning made after it.
 */
#include "Classes/Hangar/View3D/HangarCameraTuning.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"

HangarCameraTuning HangarCameraTuning::FromOptions()
{
    // Fixes the group and the float type for the lines below; the one bool has to be read without
    // it.
    const auto read = [](const char* name) { return GameOptions::GetOptionValue<float>(HANGAR_3D_GROUP, name); };
    // Designated initialisers have to follow the order in which the header declares the fields. A
    // field left out here would silently keep the header's number and ignore its option.
    return {
        .minPitch = read(HANGAR_3D_MIN_PITCH),
        .maxPitch = read(HANGAR_3D_MAX_PITCH),
        .minFov = read(HANGAR_3D_MIN_FOV),
        .maxFov = read(HANGAR_3D_MAX_FOV),
        .verticalRadiusScale = read(HANGAR_3D_HORIZONTAL_TO_VERTICAL_RADIUS_COEFFICIENT),
        .pixelsToYaw = read(HANGAR_3D_PIXELS_TO_YAW_COEFFICIENT),
        .pixelsToPitch = read(HANGAR_3D_PIXELS_TO_PITCH_COEFFICIENT),
        .pinchToFov = read(HANGAR_3D_PINCH_TO_FOV_COEFFICIENT),
        .maxYawVelocity = read(HANGAR_3D_MAX_YAW_VELOCITY),
        .maxPitchVelocity = read(HANGAR_3D_MAX_PITCH_VELOCITY),
        .deceleration = read(HANGAR_3D_ACCELERATION),
        .defaultRadius = read(HANGAR_3D_DEFAULT_RADIUS),
        .defaultYaw = read(HANGAR_3D_DEFAULT_YAW),
        .defaultPitch = read(HANGAR_3D_DEFAULT_PITCH),
        .defaultFov = read(HANGAR_3D_DEFAULT_FOV),
        .defaultOffset = {read(HANGAR_3D_DEFAULT_TARGET_X), read(HANGAR_3D_DEFAULT_TARGET_Y),
                          read(HANGAR_3D_DEFAULT_TARGET_Z)},
        .idleWaitTime = read(HANGAR_3D_IDLE_WAIT_TIME),
        .idleAnimationTime = read(HANGAR_3D_IDLE_ANIMATION_TIME),
        .idleAnimationAngle = read(HANGAR_3D_IDLE_ANIMATION_ANGLE),
        .idleBackWaitTime = read(HANGAR_3D_IDLE_BACK_WAIT_TIME),
        .idleBackAnimationTime = read(HANGAR_3D_IDLE_BACK_ANIMATION_TIME),
        .idleBackAnimation = GameOptions::GetOptionValue<bool>(HANGAR_3D_GROUP, HANGAR_3D_IDLE_BACK_ANIMATION),
    };
}
