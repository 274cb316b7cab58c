#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Drawing/Frustum.h"

namespace Pelma
{
/// A perspective camera. Its field of view is horizontal, in degrees, and its aspect is height over width.
/// Subclasses may answer the virtual getters as they like: the engine draws from the stored values.
class Camera : public BaseObject
{
public:
    /// Where the picture is taken from; the three axes are of unit length and at right angles.
    struct Pose
    {
        Vector3 position;
        Vector3 forward{0.0f, 1.0f, 0.0f};
        Vector3 right{1.0f, 0.0f, 0.0f};
        Vector3 up{0.0f, 0.0f, 1.0f};
    };

    virtual void SetFOV(const float& degrees) { fov = degrees; }
    virtual void SetAspect(const float& heightOverWidth) { aspect = heightOverWidth; }
    virtual float GetFOV() const { return fov; }

    /// The camera goes on looking along its direction, or at its target, whichever was set last.
    virtual void SetPosition(const Vector3& position);
    virtual void SetDirection(const Vector3& direction);
    virtual void SetTarget(const Vector3& point);
    virtual Vector3 GetTarget() const { return looksAtTarget ? target : pose.position + pose.forward; }
    virtual Vector3 GetPosition() const { return pose.position; }
    virtual Vector3 GetDirection() const { return pose.forward; }
    virtual RefPtr<Camera> Clone() const { return MakeRef<Camera>(*this); }

    const Vector3& GetUp() const { return worldUp; }
    void SetUp(const Vector3& up);
    /// Stores the values as they are, past the virtual setters.
    void SetupPerspective(float degrees, float heightOverWidth, float nearPlane, float farPlane);
    /// Takes over another camera's stored values, its pose, lens and planes, as they are.
    void CopyMathOnly(const Camera& other);

    float GetAspect() const { return aspect; }
    float GetZNear() const { return zNear; }
    float GetZFar() const { return zFar; }
    /// Half the width of the picture at a distance of 1.
    float GetZoomFactor() const;
    const Pose& GetPose() const { return pose; }
    /// From the world to clip space.
    Matrix4 GetViewProjMatrix() const;
    /// Where a world point shows inside `viewport` (y down). False, and nothing written, for a point that is not in
    /// front of the camera.
    bool GetOnScreenPosition(const Vector3& point, const Rect& viewport, Vector2& onScreen) const;
    /// What the camera sees now, from its stored values.
    Frustum GetFrustum() const { return Frustum(GetViewProjMatrix()); }

private:
    void Face(const Vector3& direction);

    Pose pose;
    Vector3 worldUp{0.0f, 0.0f, 1.0f};
    Vector3 target;
    bool looksAtTarget = false;
    float fov = 70.0f;
    float aspect = 1.0f;
    float zNear = 1.0f;
    float zFar = 2500.0f;
};
} // namespace Pelma
