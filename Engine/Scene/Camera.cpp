/*
 * Keeps a camera's position and three perpendicular axes, and builds the projection from them and
 * the stored lens values. Changes of direction, target or up vector go through Face, which
 * rebuilds the axes; a move does so only while a target is held. Matrices are computed anew on
 * each request, so nothing has to be refreshed after a setter.
 */
#include "Engine/Scene/Camera.h"

#include "Engine/Core/Math/MathConstants.h"

#include <algorithm>

namespace Pelma
{
namespace
{
constexpr float kNarrowestFov = 0.1f;
constexpr float kWidestFov = 170.0f; // a flat picture cannot reach 180 degrees
constexpr float kParallel = 1e-4f;   // the sine below which two directions give no third
} // namespace

void Camera::SetPosition(const Vector3& position)
{
    pose.position = position;
    if (looksAtTarget)
    {
        // The direction to a fixed target changes with the position, so the axes must be rebuilt.
        Face(target - position);
    }
}

void Camera::SetDirection(const Vector3& direction)
{
    looksAtTarget = false;
    Face(direction);
}

void Camera::SetTarget(const Vector3& point)
{
    looksAtTarget = true;
    target = point;
    Face(target - pose.position);
}

void Camera::SetUp(const Vector3& up)
{
    worldUp = up;
    Face(pose.forward);
}

void Camera::SetupPerspective(float degrees, float heightOverWidth, float nearPlane, float farPlane)
{
    fov = degrees;
    aspect = heightOverWidth;
    zNear = nearPlane;
    zFar = farPlane;
}

void Camera::CopyMathOnly(const Camera& other)
{
    pose = other.pose;
    worldUp = other.worldUp;
    target = other.target;
    looksAtTarget = other.looksAtTarget;
    fov = other.fov;
    aspect = other.aspect;
    zNear = other.zNear;
    zFar = other.zFar;
}

void Camera::Face(const Vector3& direction)
{
    // A zero direction, as when the camera stands on its target, leaves the old forward axis in
    // place.
    if (!direction.IsZero())
    {
        pose.forward = direction.Normalized();
    }
    // Looking straight up or down, the picture keeps the side that it had.
    Vector3 right = CrossProduct(pose.forward, worldUp);
    if (right.Length() < kParallel)
    {
        // Removes from the old right axis its part along the new forward, which leaves a vector at
        // right angles to it.
        right = pose.right - pose.forward * DotProduct(pose.right, pose.forward);
    }
    // If nothing is left, the old right axis was itself parallel to the new forward, and the old
    // up axis is then perpendicular to it.
    pose.right = right.Length() < kParallel ? pose.up : right.Normalized();
    pose.up = CrossProduct(pose.right, pose.forward);
}

float Camera::GetZoomFactor() const
{
    // The clamp keeps the tangent positive and finite, since callers divide by it; the stored
    // angle is untouched. 90 degrees gives 1.
    return std::tan(DegToRad(std::clamp(fov, kNarrowestFov, kWidestFov)) / 2.0f);
}

Matrix4 Camera::GetViewProjMatrix() const
{
    Matrix4 projection;
    projection.m[0][0] = 1.0f / GetZoomFactor();
    projection.m[1][1] = projection.m[0][0] / aspect;
    projection.m[2][2] = (zNear + zFar) / (zNear - zFar);
    // With the -1 below, w becomes the distance in front of the eye, and after the division depth
    // runs from -1 at zNear to 1 at zFar.
    projection.m[2][3] = -1.0f;
    projection.m[3][2] = 2.0f * zNear * zFar / (zNear - zFar);
    projection.m[3][3] = 0.0f;
    return Matrix4::MakeTranslation(-pose.position) * Matrix4::MakeLookAt({}, pose.forward, pose.up) * projection;
}

bool Camera::GetOnScreenPosition(const Vector3& point, const Rect& viewport, Vector2& onScreen) const
{
    const Vector4 clip = Vector4(point.x, point.y, point.z, 1.0f) * GetViewProjMatrix();
    // Zero would divide by zero, and a negative w would mirror a point from behind into the
    // picture. Points beyond the sides still pass, with a position outside the viewport.
    if (clip.w <= 0.0f)
    {
        return false;
    }
    onScreen = {viewport.x + (clip.x / clip.w + 1.0f) / 2.0f * viewport.dx,
                viewport.y + (1.0f - clip.y / clip.w) / 2.0f * viewport.dy};
    return true;
}
} // namespace Pelma
