/*
 * Points the player to an enemy the camera does not show, with a red marker on a circle round the
 * middle of the screen. OnDevOptionsChanged reads the limits, first from the constructor, and
 * CalcUnitLocation applies them on each call: visibility first, then colour and scale, then place
 * and angle. An early return leaves the marker hidden where it last stood.
 */
#include "Classes/Battle/HUD/UnitPosTag.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Scene/Camera.h"

#include <cmath>
#include <numbers>

using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
constexpr char OPTIONS_GROUP[] = "Enemy Markers";
/// The tag points from a place this far before the camera, so that it turns sensibly to enemies behind it too.
constexpr float AHEAD_METRES = 20.0f;

template <class T>
T Option(const char* key, T fallback)
{
    const GameOptions* options = GameOptions::Instance();
    // A key that is absent, or spelled otherwise than in the store, silently yields the fallback.
    if (options == nullptr || options->GetOption({key, OPTIONS_GROUP}) == nullptr)
    {
        return fallback;
    }
    return GameOptions::GetOptionValue<T>(OPTIONS_GROUP, key);
}
} // namespace

UnitPosTag::UnitPosTag()
    : UIControl(Pelma::Rect(0.0f, 0.0f, 50.0f, 50.0f))
{
    SetName("UnitPosTag");
    SetInputEnabled(false);
    SetSprite("~res:/Gfx/UI/BattleScreenHUD/EnemyMarker", 0);
    SetSizeFromBg(false);
    SetPivotPoint(GetSize() / 2.0f);
    GetBackground()->SetColor(Pelma::Color(1.0f, 0.0f, 0.0f, 0.6f));
    OnDevOptionsChanged();
}

void UnitPosTag::OnDevOptionsChanged()
{
    maximumDistance = Option<float>("Maximum show distancem, m", 300.0f);
    squaredMaximumDistance = maximumDistance * maximumDistance;
    screenRadius = Option<float>("Screen show radius, pixels", 100.0f);
    sniperScreenRadius = Option<float>("Screen show radius Sniper, pixels", 100.0f);
    minimumAlpha = Option<float>("Marker min alpha", 0.1f);
    minimumScale = Option<float>("Marker min scale", 0.1f);
    enabled = Option<bool>("Enable Enemy Markers", true);
}

void UnitPosTag::CalcUnitLocation(const Pelma::Camera* camera, const Vector3& point, const Pelma::Rect& viewport)
{
    if (!enabled || camera == nullptr)
    {
        SetVisible(false);
        return;
    }
    SetVisible(!camera->GetFrustum().IsSphereInside(point, 1.0f));
    if (!GetVisible())
    {
        return;
    }
    const auto* battleCamera = dynamic_cast<const GameCamera*>(camera);
    const float radius = battleCamera != nullptr && battleCamera->GetMode() == GameCamera::MODE_SNIPER
                             ? sniperScreenRadius
                             : screenRadius;

    const Vector3 ahead = camera->GetPosition() + camera->GetDirection() * AHEAD_METRES;
    const float squared = (point - ahead).SquareLength();
    // The distance runs from the point ahead, not from the camera; comparing squares leaves the
    // root to markers that stay.
    if (squared > squaredMaximumDistance)
    {
        SetVisible(false);
        return;
    }
    const float distance = std::sqrt(squared);
    // Nearness from 0 to 1: with a maximum of 300, a distance of 75 gives k = 0.75 and, with a
    // minimum alpha of 0.1, an alpha of 0.775.
    const float k = maximumDistance > 0.0f ? (maximumDistance - distance) / maximumDistance : 0.0f;
    GetBackground()->SetColor(Pelma::Color(1.0f, 0.0f, 0.0f, minimumAlpha + k * (1.0f - minimumAlpha)));
    const float scale = minimumScale + k * (1.0f - minimumScale);
    SetScale({scale, scale});

    // Only a step of one unit towards the enemy is projected, so the projected point stays before
    // the camera even when the enemy is behind it.
    const Vector3 towards = distance > 0.0f ? ahead + (point - ahead) / distance : ahead + camera->GetDirection();
    Vector2 projected;
    camera->GetOnScreenPosition(towards, viewport, projected);
    const Vector2 centre = viewport.GetCenter();
    Vector2 v = projected - centre;
    const float length = v.Length();
    v = length > 0.0f ? v / length : Vector2(1.0f, 0.0f);
    SetPosition(centre + v * radius);

    // theta is the acute angle to the horizontal and the quadrant completes it: v = (-0.6, 0.8)
    // gives 0.927, then pi - 0.927 = 2.214.
    const float theta = std::abs(v.x) > std::abs(v.y) ? std::acos(std::abs(v.x)) : std::asin(std::abs(v.y));
    constexpr float pi = std::numbers::pi_v<float>;
    float angle = 2.0f * pi - theta;
    if (v.x >= 0.0f && v.y >= 0.0f)
    {
        angle = theta;
    }
    else if (v.x <= 0.0f && v.y >= 0.0f)
    {
        angle = pi - theta;
    }
    else if (v.x <= 0.0f && v.y <= 0.0f)
    {
        angle = pi + theta;
    }
    SetAngle(angle + pi / 2.0f);
}
