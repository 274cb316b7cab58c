/*
 * Draws the battle's aiming and vehicle overlay: the gun marker with its spread ring, the sight,
 * the distance read-out, the hit direction indicator, the screen flashes and the vehicles'
 * markers. LoadData builds the controls, and attaching a game logic subscribes the layer to the
 * battle's events. Events mostly store a target, a timer or a frame, and Update turns that state
 * into positions each frame. It first looks for a changed player vehicle, then places the gun
 * marker and the vehicle markers, and last moves overlapping markers apart. Several controls are
 * created early but join the layer when an event or an option calls for them.
 */
#include "Classes/Battle/HUD/BattleUILayer.h"

#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/HUD/BattleUIObject.h"
#include "Classes/Battle/HUD/DrawOrderInUIScreen.h"
#include "Classes/Battle/HUD/UIAutoAimControl.h"
#include "Classes/Battle/HUD/UISightCursor.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/HUD/VehicleUIObjectMarker.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Camera.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using Pelma::Color;
using Pelma::Logger;
using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
constexpr char GUN_AIM_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/GunAim";
constexpr char GUN_SPREAD_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/GunSpread";
constexpr char DAMAGE_INDICATOR_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/DamageInd";
constexpr char OPTIONS_GROUP[] = "General";

// Frames of a ring segment: before loading reaches it, once loading has passed it, and when the
// whole gun is loaded.
constexpr int SEGMENT_PENDING = 0;
constexpr int SEGMENT_RELOADED = 1;
constexpr int SEGMENT_READY = 2;
constexpr float SEGMENT_STEP_DEGREES = 360.0f / BattleUILayer::kSpreadSegments;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
// Separate tracks let the marker's two animations be stopped without touching others that run on
// this control.
constexpr int MARKER_TRACK = 10;
constexpr int SPREAD_TRACK = 11;
/// The sound notification of a loaded gun.
constexpr std::uint32_t GUN_RELOAD_SOUND = 1;
/// Where the distance read-out stands from the sight's centre: above it, or beside it where the HUD covers that.
constexpr float kDistanceAboveSight = -100.0f;
constexpr float kDistanceBesideSight = 40.0f;
/// Between markers that make room for one another.
constexpr float kMarkerGap = 2.0f;
/// A marker moved to the side weighs this much more, a unit for a unit, than one that rises.
constexpr float kSidewaysCost = 3.0f;

const Color DAMAGED_COLOR{0.69f, 0.02f, 0.04f, 1.0f};
const Color UNDAMAGED_COLOR{0.0f, 0.0f, 0.0f, 0.5f};

template <class T>
T Option(const char* key)
{
    // Without options the result is T{}, so switches are off and times are zero.
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<T>(OPTIONS_GROUP, key) : T{};
}

float Sanitised(float value, const char* complaint)
{
    // NaN must not get into the animated values: a later animation starts from the current value,
    // so one bad message could spoil all positions after it. Zero is used in its place, and the
    // error is logged.
    if (std::isnan(value))
    {
        Logger::Error(complaint);
        return 0.0f;
    }
    return value;
}

void SetParent(Pelma::UIControl* child, Pelma::UIControl* parent, bool attached)
{
    // Asking for the state that already holds does nothing, so this can be called on each change
    // of the options.
    if (attached && child->GetParent() == nullptr)
    {
        parent->AddControl(child);
    }
    else if (!attached && child->GetParent() != nullptr)
    {
        child->GetParent()->RemoveControl(child);
    }
}
} // namespace

BattleUILayer::BattleUILayer(GameScene* gameScene, const Vector2& notification)
    : UIControl(Pelma::UIControlSystem::GetVirtualScreenRect())
    , scene(gameScene)
    , notificationSize(notification)
{
    SetName("uiLayer");
    SetInputEnabled(false);
}

BattleUILayer::~BattleUILayer()
{
    // The game logic is released while the controls and the list of objects still exist, because
    // the handlers for leaving use them.
    SetGameLogic(nullptr);
    // The objects take their columns out of the layer as they go.
    std::map<int, Pelma::RefPtr<BattleUIObject>> objects;
    // The objects are moved to a local map first, so that a call back into the layer during their
    // destruction finds an empty map and not one that is being cleared.
    objects.swap(uiObjects);
    objects.clear();
}

void BattleUILayer::LoadData(bool isTutorial)
{
    tutorial = isTutorial;
    viewport = Pelma::Rect(0.0f, 0.0f, GetSize().x, GetSize().y);
    sightCursor = Pelma::MakeRef<UISightCursor>(viewport);
    AddControl(sightCursor.Get());

    // The read-out is not attached here; OnDevOptionsChanged hangs it under the sight when the
    // option asks for it.
    distanceText = Pelma::MakeRef<Pelma::UIStaticText>(
        Pelma::Rect(0.0f, kDistanceAboveSight, sightCursor->GetSize().x, sightCursor->GetSize().y));
    distanceText->SetName("distance");
    distanceText->SetFont(CloneFontFromMostSuitablePreset(19.0f, true, 0).Get());
    distanceText->SetMultiline(true);
    distanceText->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    distanceText->SetTextColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    distanceText->SetShadowColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
    distanceText->SetShadowOffset({1.0f, 1.0f});
    distanceText->SetInputEnabled(false);

    gunMarker = Pelma::MakeRef<Pelma::UIControl>();
    gunMarker->SetName("gunAim");
    gunMarker->SetInputEnabled(false);
    gunMarker->SetSprite(GUN_AIM_SPRITE, 0);
    gunMarker->SetSizeFromBg(false);
    gunMarker->SetPivotPoint({gunMarker->GetSize().x / 2.0f, 0.0f});

    // A small dot for checking the spread, centred on its position by a pivot at half its size. It
    // too is attached by an option.
    spreadDot = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, 5.0f, 5.0f));
    spreadDot->SetName("spreadDot");
    spreadDot->SetInputEnabled(false);
    spreadDot->SetPivotPoint({2.5f, 2.5f});
    spreadDot->GetBackground()->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    spreadDot->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_FILL);

    AddControl(gunMarker.Get());
    markerPosition = Vector3();

    const Pelma::RefPtr<Pelma::Sprite> spread = Pelma::Sprite::Create(GUN_SPREAD_SPRITE);
    // If the sprite can't be loaded, the segments are still made with zero size, so the code that
    // walks them finds a full array.
    const Vector2 segmentSize = spread ? spread->GetSize() : Vector2();
    for (int i = 0; i < kSpreadSegments; ++i)
    {
        auto segment = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, segmentSize.x, segmentSize.y));
        segment->SetPosition(gunMarker->GetPivotPoint());
        segment->SetSprite(spread.Get(), SEGMENT_PENDING);
        // The pivot lies outside the segment, so that turning the segments about the marker's
        // centre lays them out as a ring. The height given here is a first value; PlaceGunMarker
        // replaces it with one that follows the spread.
        segment->SetPivotPoint({segmentSize.x / 2.0f, -20.0f});
        segment->SetInputEnabled(false);
        segment->SetAngle(static_cast<float>(i) * SEGMENT_STEP_DEGREES * DEGREES_TO_RADIANS);
        segment->SetName("aimSpread" + std::to_string(i));
        segments[static_cast<size_t>(i)] = segment;
        gunMarker->AddControl(segment.Get());
    }
    segmentHeight = segmentSize.y;
    // The segments must exist by now, since this gives them their starting frame.
    ReloadingStart();

    // Kept unattached until OnFollowAim has a vehicle to show.
    autoAimMarker = Pelma::MakeRef<UIAutoAimControl>(UIAutoAimControl::MARKER_FOLLOW_AIM,
                                                     Pelma::Rect(GetPosition() - GetPivotPoint(), GetSize()));

    damageIndicator = Pelma::MakeRef<Pelma::UIControl>();
    damageIndicator->SetName("damageIndicator");
    damageIndicator->SetSprite(DAMAGE_INDICATOR_SPRITE, 0);
    damageIndicator->SetSizeFromBg(false);
    damageIndicator->SetPosition(GetSize() / 2.0f);
    damageIndicator->SetInputEnabled(false);
    damageIndicator->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    // Both camera modes start from the sprite's own size; they are stored apart so that each mode
    // can apply its own.
    arcadeIndicatorSize = damageIndicator->GetSize();
    sniperIndicatorSize = damageIndicator->GetSize();

    damageIndicatorInner = Pelma::MakeRef<Pelma::UIControl>();
    damageIndicatorInner->SetSprite(DAMAGE_INDICATOR_SPRITE, 1);
    damageIndicatorInner->SetSizeFromBg(false);
    damageIndicatorInner->SetInputEnabled(false);
    damageIndicatorInner->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    damageIndicator->AddControl(damageIndicatorInner.Get());
    ApplyIndicatorSize(arcadeIndicatorSize);
}

void BattleUILayer::ApplyIndicatorSize(const Vector2& size)
{
    damageIndicator->SetSize(size);
    damageIndicatorInner->SetSize(size);
    // Both parts get their pivot at half the size, and the inner one is placed on the outer one's
    // pivot. They share a centre this way and turn together. For a size of 200 by 200 the pivots
    // and the inner position are all 100, 100.
    damageIndicator->SetPivotPoint(size / 2.0f);
    damageIndicatorInner->SetPivotPoint(damageIndicator->GetPivotPoint());
    damageIndicatorInner->SetPosition(damageIndicator->GetPivotPoint());
}

void BattleUILayer::OnDevOptionsChanged()
{
    highlightAimedEnemy = Option<bool>("Highligh aim when target aimed");
    VehicleUIObjectMarker::Options().UpdateOptions();
    for (const auto& [id, object] : uiObjects)
    {
        object->OnDevOptionsChanged();
    }
    showDistance = Option<bool>("Show distance to tank");
    // The options may change before LoadData has made the controls. The sight is made before the
    // read-out, so testing the read-out covers both.
    if (distanceText)
    {
        SetParent(distanceText.Get(), sightCursor.Get(), showDistance);
    }
    if (spreadDot)
    {
        SetParent(spreadDot.Get(), this, Option<bool>("Show debug spread"));
    }
}

void BattleUILayer::UpdateGunMarker(const Vector3& position, float newSpread, float time)
{
    targetMarkerPosition = {
        Sanitised(position.x, "BattleUILayer::UpdateGunMarker ERROR: received markerPos.x=NAN from server"),
        Sanitised(position.y, "BattleUILayer::UpdateGunMarker ERROR: received markerPos.y=NAN from server"),
        Sanitised(position.z, "BattleUILayer::UpdateGunMarker ERROR: received markerPos.z=NAN from server")};
    const float spread =
        Sanitised(newSpread, "BattleUILayer::UpdateGunMarker ERROR: received spreadSize=NAN from server");

    // The running animations are stopped first, so that no two of them write the same value. The
    // new ones start from wherever the marker and the spread have got to, which keeps the movement
    // smooth between messages.
    StopAnimations(MARKER_TRACK);
    StopAnimations(SPREAD_TRACK);
    Animate(&markerPosition, targetMarkerPosition, time, Pelma::Interpolation::Linear, MARKER_TRACK);
    Animate(&spreadSize, spread, time, Pelma::Interpolation::Linear, SPREAD_TRACK);

    // The animations above start even without a battle; the highlighting below needs the player's
    // team and the controls.
    if (gameLogic == nullptr || !gunMarker)
    {
        return;
    }
    const PlayerController* player = PlayerController::Instance();
    const VehicleGameLogic* vehicle = player != nullptr ? player->GetObjectUnderCameraAim().vehicle : nullptr;
    // The highlight needs a living vehicle of another team and the option switched on.
    const bool enemyUnderAim = vehicle != nullptr && vehicle->IsAlive() &&
                               vehicle->GetTeamId() != gameLogic->GetPlayerTeamId() && highlightAimedEnemy;
    sightCursor->SetTargetUnderAim(enemyUnderAim);
    gunMarker->SetSpriteFrame(enemyUnderAim ? 1 : 0);
    const GameCamera* camera = gameLogic->GetCamera();
    const FollowAimController* followAim = camera != nullptr ? camera->GetFollowAimController() : nullptr;
    // The follow marker reacts to the followed vehicle alone, whatever the highlighting option
    // says.
    autoAimMarker->SetTargetUnderAim(vehicle != nullptr && followAim != nullptr &&
                                     vehicle->GetEntityId() == followAim->GetFollowedVehicleId());
}

void BattleUILayer::Update(float timeElapsed)
{
    if (gameLogic == nullptr || scene == nullptr || scene->GetCamera() == nullptr)
    {
        return;
    }
    // The order matters. The gun marker and the objects are placed before SpreadMarkers, which
    // treats the gun marker as occupied space and shifts the vehicle markers from the positions
    // they have just been given.
    FollowPlayerVehicle();
    UpdateDamageVector();
    PlaceGunMarker(*scene->GetCamera());
    if (const VehicleGun* gun = gameLogic->GetVehicleGun(); gun != nullptr && gun->IsReloading())
    {
        ShowReloadProgress(gun->GetCooldownProgress());
    }
    for (const auto& [id, object] : uiObjects)
    {
        if (object->IsVisualStarted())
        {
            object->Update(scene, timeElapsed);
        }
        // This runs for objects whose visual part has not started as well, unlike Update above.
        object->UpdateUnitPosTag(scene);
    }
    SpreadMarkers();
    if (autoAimMarker && autoAimMarker->GetParent() != nullptr)
    {
        autoAimMarker->Update2dPosition(scene);
    }
    if (ricochetFlashTime > 0.0f)
    {
        ricochetFlashTime -= timeElapsed;
    }
    if (hitFlashTime > 0.0f)
    {
        hitFlashTime -= timeElapsed;
    }
    sortTimer -= timeElapsed;
    // Sorting runs about ten times a second. AddControlWithOrder sets the timer to zero, so a
    // newly added control is sorted in at the next update with time elapsed.
    if (sortTimer < 0.0f)
    {
        SortChildren();
        sortTimer = 0.1f;
    }
    distanceTimer -= timeElapsed;
    if (distanceTimer < 0.0f)
    {
        UpdateDistance();
        distanceTimer = 0.1f;
    }
}

void BattleUILayer::SpreadMarkers()
{
    // Vehicles in a line would pile their markers into one stack: the nearest keeps its place, and each farther one
    // moves to the nearest free place beside or above the nearer ones, never below its vehicle and never off the
    // screen, so that every name and health bar stays readable. Rising is preferred; a marker goes to the side when
    // there is no room above. One that finds no place at all stays over its vehicle, drawn behind the nearer ones.
    std::vector<std::pair<float, Pelma::UIControl*>> boxes;
    for (const auto& [id, object] : uiObjects)
    {
        const auto* vehicle = dynamic_cast<const VehicleUIObject*>(object.Get());
        Pelma::UIControl* box = vehicle != nullptr ? vehicle->GetBox() : nullptr;
        // A marker that is hidden or hangs elsewhere takes no room and is not moved.
        if (box != nullptr && box->GetParent() == this && box->GetVisible())
        {
            boxes.emplace_back(vehicle->Order(), box);
        }
    }
    // Sorted from the smallest order up, so the nearer markers choose first. SortChildren goes the
    // other way, because what is brought to the front last is drawn on top.
    std::ranges::sort(boxes, [](const auto& a, const auto& b) { return a.first < b.first; });
    const Vector2 screen = GetSize();
    // What the HUD draws over the markers, the read-out of the distance and the gun marker are taken from the start,
    // so that no marker hides under them or over them.
    std::vector<Pelma::Rect> taken;
    if (markerObstacles != nullptr)
    {
        markerObstacles->CollectMarkerObstacles(taken);
    }
    if (distanceText && distanceText->GetParent() != nullptr && !distanceText->GetText().empty())
    {
        const Pelma::Rect area = distanceText->GetGeometricData().GetUnrotatedRect();
        const Vector2 text = distanceText->GetTextSize();
        // The text is centred in a larger control, so just the text's own area is taken: in a
        // control 200 wide, a text of 60 starts 70 from the left edge.
        taken.emplace_back(area.x + (area.dx - text.x) / 2.0f, area.y + (area.dy - text.y) / 2.0f, text.x, text.y);
    }
    if (gunMarker && gunMarker->GetParent() == this && gunMarker->GetVisible())
    {
        taken.push_back(gunMarker->GetGeometricData().GetUnrotatedRect());
    }
    std::vector<float> xs;
    std::vector<float> ys;
    for (const auto& [order, box] : boxes)
    {
        const Pelma::Rect own = box->GetGeometricData().GetUnrotatedRect();
        // The list is captured by reference, so each test sees the places taken by the markers
        // before it. The comparisons are strict: rectangles that merely share an edge do not
        // overlap.
        const auto free = [&taken](const Pelma::Rect& rect) {
            return std::ranges::none_of(taken, [&rect](const Pelma::Rect& other) {
                return rect.x < other.x + other.dx && other.x < rect.x + rect.dx && rect.y < other.y + other.dy &&
                       other.y < rect.y + rect.dy;
            });
        };
        if (!free(own))
        {
            // The places worth trying touch a nearer marker: just above it, or just beside it. They are tried from
            // the cheapest on, so that the first free one of a row settles it.
            xs.assign(1, own.x);
            // The marker's own column and row stay among the candidates, which allows a move
            // straight up or straight to the side.
            ys.assign(1, own.y);
            for (const Pelma::Rect& other : taken)
            {
                xs.push_back(other.x - own.dx - kMarkerGap);
                xs.push_back(other.x + other.dx + kMarkerGap);
                // Only rows above the marker's own are added, which is what keeps it from sinking
                // below its place.
                if (other.y - own.dy - kMarkerGap < own.y)
                {
                    ys.push_back(other.y - own.dy - kMarkerGap);
                }
            }
            // Columns run from the smallest sideways shift and rows from the smallest rise. Cost
            // therefore grows along both lists, and the loops below may stop at the first
            // candidate that is too dear.
            std::ranges::sort(xs, {}, [&own](float x) { return std::abs(x - own.x); });
            std::ranges::sort(ys, std::greater{});
            std::optional<Pelma::Rect> best;
            float bestCost = std::numeric_limits<float>::max();
            for (const float y : ys)
            {
                // The rows after this one are higher still. They would be off the screen too, or
                // their rise alone would cost at least as much as the best place found.
                if (y < 0.0f || own.y - y >= bestCost)
                {
                    break;
                }
                for (const float x : xs)
                {
                    // A rise of 30 costs 30, while a shift of 12 to the side costs 36, so the rise
                    // wins.
                    const float cost = (own.y - y) + kSidewaysCost * std::abs(x - own.x);
                    if (cost >= bestCost)
                    {
                        break;
                    }
                    const Pelma::Rect rect(x, y, own.dx, own.dy);
                    // The marker's own column is allowed even past the screen's edge, because a
                    // vehicle at the border may already have its marker partly outside.
                    const bool onScreen = x == own.x || (x >= 0.0f && x + own.dx <= screen.x);
                    if (onScreen && free(rect))
                    {
                        best = rect;
                        bestCost = cost;
                    }
                }
            }
            // A marker without a place is not added to the taken areas, so it doesn't push the
            // farther ones away.
            if (!best)
            {
                continue;
            }
            // The marker is moved by the difference between the rectangles, since its position
            // refers to its pivot and not to the rectangle's corner.
            box->SetPosition(box->GetPosition() + Vector2(best->x - own.x, best->y - own.y));
            taken.push_back(*best);
            continue;
        }
        taken.push_back(own);
    }
}

void BattleUILayer::UpdateDistance()
{
    // The distance is measured from the player's vehicle and not from the camera. Update has
    // already made sure that there is a game logic.
    const VehicleGameLogic* own = gameLogic->GetVehiclesInBattle()->GetPlayerVehicle();
    if (!showDistance || own == nullptr)
    {
        return;
    }
    const PlayerController* player = PlayerController::Instance();
    const VehicleGameLogic* aimed = player != nullptr ? player->GetObjectUnderCameraAim().vehicle : nullptr;
    ShowDistance(aimed != nullptr ? std::optional((aimed->GetPosition() - own->GetPosition()).SquareLength())
                                  : std::nullopt);
    PlaceDistance();
}

void BattleUILayer::PlaceDistance()
{
    // The read-out stands above the sight; where the HUD covers that spot, such as the bars of a base capture, it
    // stands beside the sight on the right instead.
    distanceText->SetPosition({0.0f, kDistanceAboveSight});
    if (markerObstacles == nullptr || distanceText->GetText().empty())
    {
        return;
    }
    std::vector<Pelma::Rect> covers;
    markerObstacles->CollectMarkerObstacles(covers);
    const Vector2 size = distanceText->GetSize();
    const Vector2 text = distanceText->GetTextSize();
    // This is the text's area at the usual place, worked out from the sizes and not from where the
    // control stands at the moment.
    const Pelma::Rect above((size.x - text.x) / 2.0f, (size.y - text.y) / 2.0f + kDistanceAboveSight, text.x, text.y);
    const bool covered = std::ranges::any_of(covers, [&above](const Pelma::Rect& cover) {
        return above.x < cover.x + cover.dx && cover.x < above.x + above.dx && above.y < cover.y + cover.dy &&
               cover.y < above.y + above.dy;
    });
    if (covered)
    {
        // The text is centred in its control, so half its width is added to keep its left edge at
        // a fixed gap: a text of 60 moves the control by 70 and begins 40 to the right of the
        // centre.
        distanceText->SetPosition({kDistanceBesideSight + text.x / 2.0f, 0.0f});
    }
}

void BattleUILayer::ShowDistance(std::optional<float> squared)
{
    if (!squared)
    {
        distanceText->SetText(L"");
        // The stored value goes with the text, so that aiming at the same distance again writes it
        // anew.
        lastSquaredDistance = 0;
        return;
    }
    // The squares are compared as whole numbers, which saves the root and the formatting while
    // little changes: 2500.2 and 2500.9 both count as 2500 and leave "50 m" standing.
    const auto whole = static_cast<unsigned>(*squared);
    if (whole == lastSquaredDistance)
    {
        return;
    }
    lastSquaredDistance = whole;
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.0f m", std::sqrt(*squared));
    distanceText->SetText(text);
}

void BattleUILayer::PlaceGunMarker(const Pelma::Camera& camera)
{
    if (!gunMarker)
    {
        return;
    }
    Vector2 onScreen;
    camera.GetOnScreenPosition(markerPosition, viewport, onScreen);
    gunMarker->SetPosition(onScreen);
    sightCursor->SetAimPos(onScreen);

    // A point behind the camera can still be given a place on the screen, so the sign of its depth
    // along the view decides whether the marker shows. The two controls are told only when this
    // changes.
    const bool inFront = (markerPosition - camera.GetPosition()).DotProduct(camera.GetDirection()) >= 0.0f;
    if (inFront != gunMarker->GetVisible())
    {
        gunMarker->SetVisible(inFront);
        sightCursor->SetMarkerInViewHalfSphere(inFront);
    }

    Vector2 spreadPoint = onScreen;
    // The spread is a length in the world. To get it in screen units, a second point is taken that
    // much higher than the marker and projected too; the gap between the two projections is the
    // ring's radius.
    camera.GetOnScreenPosition({markerPosition.x, markerPosition.y, markerPosition.z + spreadSize}, viewport,
                               spreadPoint);
    spreadDot->SetPosition(spreadPoint);
    const float distance = std::abs(spreadPoint.x - onScreen.x) + std::abs(spreadPoint.y - onScreen.y);
    const float radius = std::clamp(distance, kMinSpread, kMaxSpread);
    // The clamped radius becomes a share from 0 to 1. At 0 the segments have their own size, at 1
    // they are 3 times as wide and 1.8 times as high.
    const float t = (radius - kMinSpread) / (kMaxSpread - kMinSpread);
    const Vector2 scale{2.0f * t + 1.0f, 0.8f * t + 1.0f};
    // The pivot is given in the segment's unscaled units, so the wanted offset is divided by the
    // scale that will multiply it. If radius and height make 90 and the scale is 1.5, the pivot is
    // 60, and 60 * 1.5 gives 90 again.
    const float pivotY = (radius + segmentHeight) / scale.y;
    for (const auto& segment : segments)
    {
        segment->SetPivotPoint({segment->GetPivotPoint().x, pivotY});
        segment->SetScale(scale);
    }
}

void BattleUILayer::ShowReloadProgress(float progress)
{
    if (progress == 0.0f)
    {
        return;
    }
    // The share is rounded down, so a segment changes when its part of the loading is complete.
    // Segments are only switched on here; ReloadingStart is what puts them back.
    const int reloaded = std::clamp(static_cast<int>(kSpreadSegments * progress), 0, kSpreadSegments);
    for (int i = 0; i < reloaded; ++i)
    {
        segments[static_cast<size_t>(i)]->SetSpriteFrame(SEGMENT_RELOADED);
    }
}

void BattleUILayer::SetAllSegmentsFrame(int frame)
{
    for (const auto& segment : segments)
    {
        // The battle can be attached before LoadData has made the segments, and
        // FollowPlayerVehicle sets their frame then.
        if (segment)
        {
            segment->SetSpriteFrame(frame);
        }
    }
}

void BattleUILayer::ReloadingStart()
{
    SetAllSegmentsFrame(SEGMENT_PENDING);
}

void BattleUILayer::ReloadingDone()
{
    SetAllSegmentsFrame(SEGMENT_READY);
    // While the player's controls are hidden the segments still change, but the sound is left out.
    const bool controlsHidden = gameLogic != nullptr && gameLogic->battleEvents->AreControlsHidden();
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance(); sounds != nullptr && !controlsHidden)
    {
        sounds->Play(GUN_RELOAD_SOUND, 0);
    }
}

void BattleUILayer::OnHit()
{
    // A new hit restarts the flash at full strength and does not add to one that is still running.
    hitFlashTime = kFlashSeconds;
}

void BattleUILayer::OnRicochet()
{
    ricochetFlashTime = kFlashSeconds;
}

void BattleUILayer::Draw(const Pelma::UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    if (ricochetFlashTime <= 0.0f && hitFlashTime <= 0.0f)
    {
        return;
    }
    Pelma::RenderManager& renderer = *Pelma::RenderManager::Instance();
    const Pelma::Rect rect = geometry.GetUnrotatedRect();
    if (ricochetFlashTime > 0.0f)
    {
        // The share of the flash that is left, from 1 down to 0. Colour and opacity both shrink
        // with it, so the white flash fades out smoothly.
        const float k = ricochetFlashTime / kFlashSeconds;
        renderer.SetColor(Color(k, k, k, 0.7f * k));
        Pelma::RenderHelper::FillRect(rect);
    }
    if (hitFlashTime > 0.0f)
    {
        const float k = hitFlashTime / kFlashSeconds;
        // Green and blue fall with the cube of k, so the flash turns to pure red as it fades: at k
        // = 0.5 red is 1.25, the other two 0.125 and the opacity 0.35.
        renderer.SetColor(Color(2.5f * k, k * k * k, k * k * k, 0.7f * k));
        Pelma::RenderHelper::FillRect(rect);
    }
    // The colour belongs to the renderer and would otherwise tint whatever is drawn next.
    renderer.ResetColor();
}

void BattleUILayer::OnShowHitDirection(float yaw, bool damaged)
{
    // Just an angle is known here, so no attacker is followed and the direction stays fixed in the
    // world. The vector points against the yaw: a yaw of 0 gives 0, -1.
    attackerId = 0;
    damageVector = {-std::sin(yaw), -std::cos(yaw)};
    ShowDamageIndicator(damaged);
}

void BattleUILayer::OnShowDamageFromShot(const Vector3& direction, const Vector3& /*point*/, bool damaged, int attacker)
{
    attackerId = attacker;
    // The shot's direction is reversed, so the vector points back to where it came from. It serves
    // until UpdateDamageVector finds the attacker among the visible vehicles.
    damageVector = {-direction.x, -direction.y};
    ShowDamageIndicator(damaged);
}

void BattleUILayer::ShowDamageIndicator(bool damaged)
{
    if (!damageIndicator)
    {
        return;
    }
    // Taking the indicator out and adding it again puts it after the children that are already
    // there. The old animations are stopped so that an earlier hit's fade can't end in the middle
    // of this one.
    if (damageIndicator->GetParent() != nullptr)
    {
        damageIndicator->GetParent()->RemoveControl(damageIndicator.Get());
    }
    damageIndicator->StopAnimations();
    AddControl(damageIndicator.Get());
    damageIndicatorInner->StopAnimations();
    const Color start = damaged ? DAMAGED_COLOR : UNDAMAGED_COLOR;
    // The same colour with no opacity, so the fade does not change its hue.
    const Color end{start.r, start.g, start.b, 0.0f};
    for (Pelma::UIControl* control : {damageIndicator.Get(), damageIndicatorInner.Get()})
    {
        control->GetBackground()->SetColor(start);
        control->WaitAnimation(kIndicatorHoldSeconds, 0);
    }
    damageIndicator->ColorAnimation(end, Option<float>("Damage indicator back fade time"));
    // The end of the inner part's fade takes the whole indicator away, so the outer part
    // disappears with it even if its own fade is set to last longer.
    damageIndicatorInner->ColorAnimation(end, Option<float>("Damage indicator fade time"))
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &BattleUILayer::OnDamageEnd});
    // The angle is set at once, so the indicator does not appear turned towards the previous hit.
    UpdateDamageVector();
}

void BattleUILayer::UpdateDamageVector()
{
    if (gameLogic == nullptr || !damageIndicator || damageIndicator->GetParent() == nullptr)
    {
        return;
    }
    const VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    const VehicleGameLogic* own = vehicles != nullptr ? vehicles->GetPlayerVehicle() : nullptr;
    const GameCamera* camera = gameLogic->GetCamera();
    if (own == nullptr || camera == nullptr)
    {
        return;
    }
    // While the attacker is visible, the direction follows both vehicles as they move. Once it is
    // lost its id is dropped, and the last direction stays for the rest of the fade even if it
    // comes into view again.
    if (attackerId != 0)
    {
        if (const VehicleGameLogic* attacker = vehicles->GetVisibleVehiclesById(attackerId))
        {
            const Vector3 towards = attacker->GetPosition() - own->GetPosition();
            damageVector = {towards.x, towards.y};
        }
        else
        {
            attackerId = 0;
        }
    }
    const Vector3 view = camera->GetDirection();
    // The angle is taken against the camera's view in the ground plane, so the indicator turns as
    // the player looks around.
    damageIndicator->SetAngle(Helpers::CalcVectorAngle(damageVector, {view.x, view.y}));
}

void BattleUILayer::OnDamageEnd()
{
    if (damageIndicator && damageIndicator->GetParent() == this)
    {
        RemoveControl(damageIndicator.Get());
    }
}

void BattleUILayer::OnArcadeMode()
{
    ApplyIndicatorSize(arcadeIndicatorSize);
}

void BattleUILayer::OnSniperMode()
{
    ApplyIndicatorSize(sniperIndicatorSize);
}

void BattleUILayer::OnHidePlayerControls()
{
    // The controls are detached and not destroyed, so the updates that still write to them keep
    // working. The distance read-out goes with the sight as its child, and the detached gun marker
    // no longer takes room from the vehicle markers. Clearing the flag stops the highlighting.
    highlightAimedEnemy = false;
    if (autoAimMarker && autoAimMarker->GetParent() != nullptr)
    {
        autoAimMarker->GetParent()->RemoveControl(autoAimMarker.Get());
    }
    if (gunMarker && gunMarker->GetParent() != nullptr)
    {
        gunMarker->GetParent()->RemoveControl(gunMarker.Get());
    }
    if (sightCursor && sightCursor->GetParent() != nullptr)
    {
        sightCursor->GetParent()->RemoveControl(sightCursor.Get());
    }
}

void BattleUILayer::OnGameLogicChange(GameLogicFacade* facade)
{
    if (sightCursor && sightCursor->GetGameLogic() != facade)
    {
        sightCursor->SetGameLogic(facade);
    }
    for (const auto& [id, object] : uiObjects)
    {
        Attach(object.Get(), facade);
    }
}

void BattleUILayer::Attach(BattleUIObject* object, GameLogicFacade* facade)
{
    // An object that already has this facade is left alone, so it does not attach twice.
    if (object->GetGameLogic() != facade)
    {
        object->SetGameLogic(facade);
    }
}

BattleUIObject* BattleUILayer::GetUIObjectForId(ClientArena* arena, int vehicleId)
{
    // Objects are made on first request and then reused, so one vehicle id has one object.
    if (const auto found = uiObjects.find(vehicleId); found != uiObjects.end())
    {
        return found->second.Get();
    }
    Pelma::RefPtr<BattleUIObject> object;
    // The player's own vehicle gets an object of another type. Without an arena it can't be
    // recognised, and a VehicleUIObject is made with no record.
    if (arena != nullptr && vehicleId == arena->GetPlayerVehicleId())
    {
        object = Pelma::MakeRef<PlayerUIObject>(vehicleId);
    }
    else
    {
        object = Pelma::MakeRef<VehicleUIObject>(arena, arena != nullptr ? arena->GetVehicleInfo(vehicleId) : nullptr,
                                                 vehicleId, this, notificationSize);
    }
    Attach(object.Get(), gameLogic);
    uiObjects.emplace(vehicleId, object);
    return object.Get();
}

VehicleUIObject* BattleUILayer::FindVehicleUIObject(int vehicleId) const
{
    const auto found = uiObjects.find(vehicleId);
    // The cast gives null for the player's own object, so callers must expect null for an id that
    // is in the map.
    return found != uiObjects.end() ? dynamic_cast<VehicleUIObject*>(found->second.Get()) : nullptr;
}

void BattleUILayer::AddControlWithOrder(Pelma::UIControl* control, const DrawOrderInUIScreen* order, bool /*unused*/)
{
    AddControl(control);
    // The order is kept as a plain pointer and asked again at each sort. It must stay valid until
    // the control is taken out through RemoveControl.
    drawOrders[control] = order;
    sortTimer = 0.0f;
}

void BattleUILayer::RemoveControl(Pelma::UIControl* control)
{
    // The entry has to go with the control, or a later control at the same address would inherit
    // its order.
    drawOrders.erase(control);
    UIControl::RemoveControl(control);
}

bool BattleUILayer::CompareByDynamicOrder(const DrawOrderInUIScreen* first, const DrawOrderInUIScreen* second)
{
    if (first != nullptr && second != nullptr)
    {
        // The larger order comes first and is drawn first. Controls without an order follow those
        // that have one: orders 20, none and 50 are drawn as 50, 20, none.
        return first->Order() > second->Order();
    }
    return first != nullptr && second == nullptr;
}

void BattleUILayer::SortChildren()
{
    // The children are copied first, because bringing one to the front rearranges the list that is
    // being read.
    std::vector<std::pair<Pelma::UIControl*, const DrawOrderInUIScreen*>> order;
    for (const auto& child : GetChildren())
    {
        const auto found = drawOrders.find(child.Get());
        order.emplace_back(child.Get(), found != drawOrders.end() ? found->second : nullptr);
    }
    // A stable sort keeps equal controls in their present sequence, so they don't swap places from
    // one sort to the next.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return CompareByDynamicOrder(a.second, b.second); });
    for (const auto& [child, source] : order)
    {
        BringChildFront(child);
    }
}

void BattleUILayer::OnTeamKiller(const ArenaVehicleInfo* info, bool /*live*/)
{
    if (info == nullptr)
    {
        return;
    }
    // The flag is passed to an object that already exists; none is created for it.
    if (const auto found = uiObjects.find(info->vehicleId); found != uiObjects.end())
    {
        found->second->SetTeamKillerFlag(info->isTeamKiller);
    }
}

void BattleUILayer::OnFollowAim(int vehicleId, int /*previousVehicleId*/)
{
    const VehiclesInBattle* vehicles = gameLogic != nullptr ? gameLogic->GetVehiclesInBattle() : nullptr;
    const VehicleGameLogic* vehicle = vehicles != nullptr ? vehicles->GetVisibleVehiclesById(vehicleId) : nullptr;
    // The marker is drawn around the vehicle's model, so a vehicle out of sight or without a model
    // leaves it as it was.
    if (vehicle == nullptr || vehicle->GetTankModel() == nullptr || !autoAimMarker)
    {
        return;
    }
    autoAimMarker->SetTankModel(vehicle->GetTankModel());
    if (autoAimMarker->GetParent() == nullptr)
    {
        AddControl(autoAimMarker.Get());
        BringChildBack(autoAimMarker.Get());
    }
}

void BattleUILayer::OnFollowAimCancelled(int /*vehicleId*/)
{
    if (autoAimMarker && autoAimMarker->GetParent() != nullptr)
    {
        autoAimMarker->GetParent()->RemoveControl(autoAimMarker.Get());
    }
}

void BattleUILayer::OnGameLogicComes()
{
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                      {this, &BattleUILayer::OnHidePlayerControls});
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &BattleUILayer::OnArcadeMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &BattleUILayer::OnSniperMode});
    }
    if (GameCamera* camera = gameLogic->GetCamera(); camera != nullptr && camera->GetFollowAimController() != nullptr)
    {
        // The controller and the arena are remembered, so that on leaving the layer unsubscribes
        // from the very objects it subscribed to.
        listenedFollowAim = camera->GetFollowAimController();
        listenedFollowAim->AddFollowAimListener(this);
    }
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        listenedArena = arena;
        arena->AddDelegate(this);
    }
    gameLogic->AddHitDirectionListener(this);
    // The player's vehicle may be there already; if it isn't, Update repeats this call until it
    // comes.
    FollowPlayerVehicle();
}

void BattleUILayer::FollowPlayerVehicle()
{
    // The gun rotator, the gun and the vehicle come with the player's vehicle, which may enter after the battle is
    // attached. One that was replaced may be gone already, so only the present ones are touched.
    if (VehicleGunRotator* rotator = gameLogic->GetVehicleGunRotator(); rotator != listenedRotator)
    {
        listenedRotator = rotator;
        if (rotator != nullptr)
        {
            rotator->SetGunMarkerListener(this);
        }
    }
    if (VehicleGun* gun = gameLogic->GetVehicleGun(); gun != listenedGun)
    {
        listenedGun = gun;
        if (gun != nullptr)
        {
            gun->AddDelegate(this);
            // A gun loaded before the layer heard of it shows so, silently.
            SetAllSegmentsFrame(gun->IsReloading() || gun->GetCooldownProgress() < 1.0f ? SEGMENT_PENDING
                                                                                        : SEGMENT_READY);
        }
    }
    if (VehicleGameLogic* own = gameLogic->GetVehiclesInBattle()->GetPlayerVehicle(); own != listenedVehicle)
    {
        listenedVehicle = own;
        if (own != nullptr)
        {
            own->hitRicochetListeners.insert(this);
            own->vehicleDamageListeners.insert(this);
        }
    }
}

void BattleUILayer::OnGameLogicLeaves()
{
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                         {this, &BattleUILayer::OnHidePlayerControls});
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &BattleUILayer::OnArcadeMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &BattleUILayer::OnSniperMode});
    }
    if (listenedFollowAim != nullptr)
    {
        listenedFollowAim->RemoveFollowAimListener(this);
        listenedFollowAim = nullptr;
    }
    if (listenedArena != nullptr)
    {
        listenedArena->RemoveDelegate(this);
        listenedArena = nullptr;
    }
    gameLogic->RemoveHitDirectionListener(this);
    // Here the gun, the vehicle and the rotator are asked of the game logic again, because a
    // remembered one may have been replaced and destroyed. The gun is released only if it is the
    // one the layer subscribed to.
    if (VehicleGun* gun = gameLogic->GetVehicleGun(); gun != nullptr && gun == listenedGun)
    {
        gun->RemoveDelegate(this);
    }
    if (VehicleGameLogic* own = gameLogic->GetVehiclesInBattle()->GetPlayerVehicle())
    {
        own->hitRicochetListeners.erase(this);
        own->vehicleDamageListeners.erase(this);
    }
    if (VehicleGunRotator* rotator = gameLogic->GetVehicleGunRotator())
    {
        rotator->SetGunMarkerListener(nullptr);
    }
    // With these cleared, the next battle's parts count as new and FollowPlayerVehicle subscribes
    // to them.
    listenedRotator = nullptr;
    listenedGun = nullptr;
    listenedVehicle = nullptr;
}
