/*
 * Gives code that needs an option often a plain member to read instead of a lookup by key. After
 * three helper types, each nested struct is declared together with the one member that holds its
 * group. The members start with the defaults written here, and RefreshCatalogue later overwrites
 * those that are not const. That method is protected, so a derived class decides when the values
 * change, while the members themselves are public and can be written by anyone. Values therefore
 * count as settled only after the first refresh.
 */
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector2.h"

#include <cstdint>

// A declaration is enough because the class is only taken by reference here, which keeps its
// header out of this one.
class GameOptions;

/// Plain copies of the options that are read too often to be looked up by name, a struct for each group:
/// `GameOptions::Instance()->hud.healthBarScale`. They change only when `GameOptions` is built or saved.
struct OptionCatalogue
{
    // ParseShootMode maps the stored text of a choice to these values. A new value needs an entry
    // in its table, otherwise no stored choice can select it.
    enum class ShootMode
    {
        PressButton,
        Tap,
        DoubleTap
    };

    // A pair of whole numbers, matching the int32 options that fill it. With float members those
    // options would read as 0.
    struct Offset
    {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    /// How far the player may resize one family of battle controls.
    struct ControlScaling
    {
        // Independent of ScalableControls::allowed; neither is worked out from the other.
        bool allowed = false;
        // Zero before the first refresh and again whenever the option is missing, so code that
        // multiplies or divides by a scale has to expect 0. Nothing in this struct keeps the
        // minimum, default and maximum in order.
        float minScale = 0.0f;
        float maxScale = 0.0f;
        float defaultScale = 0.0f;
    };

    struct ChatCommands
    {
        std::int32_t additionToDisableRadius = 0;
    } chatCommands;

    struct Hud
    {
        bool healthUseYellow = false;
        bool healthSmoothColor = false;
        bool teamPanelDebugNick = false;
        bool showMinimapSquares = false;
        bool showPlayerSquare = false;
        std::int32_t chatCommandsMarginUp = 0;
        std::int32_t chatCommandsMarginDown = 0;
        std::int32_t fireIconOffsetY = 0;
        std::int32_t destroyTimerOffsetY = 0;
        float fireIconAnimationTime = 0.0f;
        float extinguisherAnimationTime = 0.0f;
        Offset extinguisherShift;
        // Colours have no initialiser here and start with the default of Pelma::Color, which is
        // white. That is also what a missing colour option gives.
        Pelma::Color disabledControlColor;
        float battleStatusScale = 0.0f;
        float healthBarScale = 0.0f;
        float damagedModulesScale = 0.0f;
        Pelma::Vector2 teamPanelScale;
        float teamPanelFontScale = 0.0f;
        float menuButtonScale = 0.0f;
        float chatButtonScale = 0.0f;
        float postmortemButtonsScale = 0.0f;
        // A float, while fireIconOffsetY and destroyTimerOffsetY above are int32. Each type has to
        // equal that of the stored option, because values are not converted.
        float chatMenuButtonsOffsetY = 0.0f;
    } hud;

    struct FreeCamera
    {
        bool lookAtGunpointInSniper = false;
        // Black with the stored opacity once refreshed; the option holds just the alpha.
        Pelma::Color touchZoneColor;
        float returnGunToCameraSpeed = 0.0f;
    } freeCamera;

    struct General
    {
        bool showDebugRects = false;
        bool showDistanceToTank = false;
        bool showDebugSpread = false;
        bool showServerAimInAutoAim = false;
        bool hideHud = false;
        bool highlightAimOnTarget = false;
        bool showDistanceOnRadarMarks = false;
        float damageIndicatorFadeTime = 0.0f;
        float damageIndicatorBackFadeTime = 0.0f;
        bool showChatOnPrebattle = false;
    } general;

    struct Xchat
    {
        bool obsceneLangFilter = false;
        float cooldownDuration = 0.0f;
        float cooldownThreshold = 0.0f;
    } xchat;

    struct Ammo
    {
        bool shootButtonRight = false;
        // The one member whose old value can outlast a refresh: an unrecognised choice leaves it
        // alone. The initial PressButton is thus also the result when the first refresh finds no
        // known choice.
        ShootMode shootMode = ShootMode::PressButton;
    } ammo;

    struct CameraFixed
    {
        float arcade = 0.0f;
        float sniper = 0.0f;
    } cameraFixed;

    struct CameraAdjustments
    {
        float deviationDelay = 0.0f;
        float deviationAngleModifier = 0.0f;
        float autoAimDelay = 0.0f;
        float autoAimAngleModifier = 0.0f;
        float byHullDelay = 0.0f;
        float byHullAngleModifier = 0.0f;
    } cameraAdjustments;

    struct Camera
    {
        float defaultFov = 0.0f;
        float defaultPitch = 0.0f;
        float maxPitch = 0.0f;
        // True only for the choice "Custom". The two limits below are filled in either case.
        bool customVerticalIdleSector = false;
        float customIdleLow = 0.0f;
        float customIdleHigh = 0.0f;
        bool returnToDefaultPitch = false;
    } camera;

    struct FishEye
    {
        float fovAnimationTime = 0.0f;
        // Being const, it is not filled from an option. Together with killerTracerLiveTime it also
        // prevents assigning one catalogue to another, though a copy can still be constructed.
        const float fovSpeedFactor = 1.0f;
        float sniperFovSpeed = 0.0f;
        float sniperZoomOutSpeed = 0.0f;
        float sniperOnTargetFovSpeed = 0.0f;
    } fishEye;

    struct AutoTargeting
    {
        bool simplifiedTargetReset = false;
        bool keepInZoom = false;
        // To be compared with a squared distance such as dx * dx + dy * dy, not with the distance
        // itself: a stored radius of 20 is kept here as 400.
        float cancelDragRadiusSquared = 0.0f;
        bool lockByTap = false;
        bool unlockByTapOnTank = false;
        bool restoreTargetOnLeaveZoom = false;
        bool lockTargetOnLeaveZoom = false;
        bool playCaptureSound = false;
        bool playSwitchSound = false;
        bool playUnlockSound = false;
        bool playLostSound = false;
    } autoTargeting;

    struct DebugCharts
    {
        bool cameraFov = false;
        bool cameraYaw = false;
        bool cameraPitch = false;
        bool gunYaw = false;
        bool gunPitch = false;
    } debugCharts;

    struct Magnet
    {
        bool debugDraw = false;
        float fieldRadius = 0.0f;
        // A fraction, not the stored percentage: 35 is kept as 0.35. It is not limited to 1.
        float frictionFieldFraction = 0.0f;
        float frictionFieldMinSize = 0.0f;
    } magnet;

    struct Joypad
    {
        bool cruise = false;
        bool floatingDisappear = false;
        bool showFloatingArea = false;
        // Does not affect whether analogJoypad is filled; its values are loaded either way.
        bool analogue = false;
    } joypad;

    struct AnalogJoypad
    {
        float deadZone = 0.0f;
        bool displayZones = false;
        float turnRange = 0.0f;
        bool invertBackZones = false;
        bool fullThrottle = false;
        float forwardWidth = 0.0f;
        float sniperForwardWidth = 0.0f;
        float sideTop = 0.0f;
        float sideBottom = 0.0f;
        float sideAdditionalAngle = 0.0f;
        bool softPureTurn = false;
        float minSensitivityScale = 0.0f;
        float maxSensitivityScale = 0.0f;
        bool sensitivityAffectsDeadZone = false;
        bool sensitivityAffectsSide = false;
    } analogJoypad;

    struct SelectionBox
    {
        float minScale = 0.0f;
        float maxScale = 0.0f;
        // Whole numbers, unlike the scales they belong to. Dividing one by another truncates, as
        // 30 / 100 gives 0, so convert to float before interpolating.
        std::int32_t distanceForMinScale = 0;
        std::int32_t distanceForMaxScale = 0;
    } selectionBox;

    struct DirectionArrow
    {
        std::int32_t elementCount = 0;
        float elementWidth = 0.0f;
        // Filled from the option for the endpoint's horizontal offset; the option that has
        // curvature in its name goes to sideCurvature.
        float curvature = 0.0f;
        float length = 0.0f;
        float straightControlPoint = 0.0f;
        float curveControlPoint = 0.0f;
        float frontOffset = 0.0f;
        float backOffset = 0.0f;
        float curvingTime = 0.0f;
        float clampAngle = 0.0f;
        float minControlPointDistance = 0.0f;
        float maxControlPointDistance = 0.0f;
        float sideCurvature = 0.0f;
        Pelma::Color forwardColor;
        Pelma::Color backwardColor;
        Pelma::Color turnColor;
        Pelma::Color cantMoveColor;
        bool showInSniper = false;
        bool adjustSniperPosition = false;
        float maxSniperAdjustment = 0.0f;
    } directionArrow;

    struct CameraLock
    {
        float targetAngle = 0.0f;
        float drivingAngle = 0.0f;
        float standingTargetAngle = 0.0f;
        float fovMultiplier = 0.0f;
    } cameraLock;

    struct OverTargetMarkers
    {
        Pelma::Color damageShadowColor;
    } overTargetMarkers;

    struct DamagedModules
    {
        float bottomHudAnimationTime = 0.0f;
        bool bottomHudAlwaysShow = false;
        std::int32_t blinkCount = 0;
        float blinkTime = 0.0f;
        bool oneRecoveryMessage = false;
    } damagedModules;

    struct Armor
    {
        // Four separate floats that start at 0, whereas heNonPiercableColor is a single colour and
        // starts white.
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        float alpha = 0.0f;
        Pelma::Color heNonPiercableColor;
        float minPossibleDamageOffset = 0.0f;
        float guaranteedDamageOffset = 0.0f;
        bool inverted = false;
        bool accurate = false;
        float appearDelay = 0.0f;
        float appearTime = 0.0f;
        float disappearTime = 0.0f;
        bool enabled = false;
    } armor;

    struct EquipmentControl
    {
        bool openCheapestSlotOnly = false;
        Pelma::Color textColor;
        float textSize = 0.0f;
        float pulsationFrequency = 0.0f;
        float enlargeScale = 0.0f;
    } equipmentControl;

    struct AmmoControl
    {
        Pelma::Color textColor;
        Pelma::Color textShadowColor;
        float textSize = 0.0f;
        float toggleTime = 0.0f;
        float reloadFinishScale = 0.0f;
        float reloadFinishTime = 0.0f;
    } ammoControl;

    struct Inventory
    {
        Pelma::Color apColor;
        Pelma::Color apheColor;
        Pelma::Color apcrColor;
        Pelma::Color heColor;
        Pelma::Color heatColor;
        Pelma::Color countPanelColor;
        Pelma::Color sliderBackgroundColor;
    } inventory;

    struct BattleResults
    {
        std::int32_t forceResult = 0; ///< the index of the choice
        std::int32_t forceReason = 0; ///< the index of the choice
        bool alwaysPlayAnimations = false;
    } battleResults;

    struct BattleNotifications
    {
        // Black with the stored opacity, like FreeCamera::touchZoneColor.
        Pelma::Color backgroundColor;
        float animationFrameTime = 0.0f;
        std::int32_t ownAnimationFrames = 0;
        float fontSize = 0.0f;
    } battleNotifications;

    struct ScalableControls
    {
        // Read from its own option and not derived from the eight controls below. Code that
        // depends on both switches has to test both.
        bool allowed = false;
        // Holds only the scaling limits; the behaviour options of the joypad are in the outer
        // `joypad`. The same split applies to freeCamera, equipmentControl, ammoControl and
        // followAimSwitch, so mind which of the two a path names.
        ControlScaling joypad;
        ControlScaling shootButton;
        ControlScaling sniperButton;
        ControlScaling freeCamera;
        ControlScaling tankDirection;
        ControlScaling equipmentControl;
        ControlScaling ammoControl;
        ControlScaling followAimSwitch;
    } scalableControls;

    struct NumericSpinner
    {
        float firstPressTimeout = 0.0f;
        float repeatedPressTimeout = 0.0f;
        float multiplierThreshold = 0.0f;
        float multiplierTimeThreshold = 0.0f;
        float dragThreshold = 0.0f;
        std::int32_t highlightMode = 0; ///< the index of the choice
    } numericSpinner;

    struct SniperIndicator
    {
        float baseScale = 0.0f;
        float pitchAngle = 0.0f;
    } sniperIndicator;

    struct Hangar
    {
        float notificationAnimationTime = 0.0f;
        float notificationWaitTime = 0.0f;
        float notificationAnswerTime = 0.0f;
    } hangar;

    struct Postmortem
    {
        float cameraSpeed = 0.0f;
        bool cameraInConstantTime = false;
        float verticalCameraOffset = 0.0f;
        float ignoreInputTime = 0.0f;
        bool showKillerTracer = false;
        Pelma::Color killerTracerColor;
        float invisibleEnemyTracerLength = 0.0f;
        float visibleEnemyTracerPart = 0.0f;
        // Only a flag: killerTracerColor keeps the value of its own option whether this is set or
        // not.
        bool copyTracerColor = false;
        bool animateFromSniper = false;
        float tracerStartAlpha = 0.0f;
        float tracerEndAlpha = 0.0f;
        float tracerMedianAlpha = 0.0f;
        float tracerMedian = 0.0f;
        float cameraAngleThreshold = 0.0f;
        const float killerTracerLiveTime = 6.0f; ///< seconds; the stored option of this name is not consulted
    } postmortem;

    struct FollowAimSwitch
    {
        bool showInSniper = false;
        bool showInArcade = false;
    } followAimSwitch;

    struct Shop
    {
        bool forceNotFinal = false;
    } shop;

protected:
    /// A missing or mistyped option gives its member false, zero or white.
    void RefreshCatalogue(const GameOptions& options);
};
