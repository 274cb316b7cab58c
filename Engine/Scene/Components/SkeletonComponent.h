#pragma once

#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
/// Moves the parts of its entity's skinned mesh. Each vertex of the mesh follows one joint; a joint turns and moves
/// relative to its parent, and its bind pose is where the mesh has the part.
class SkeletonComponent final : public Component
{
public:
    static constexpr eType kType = SKELETON_COMPONENT;
    /// No parent, or no such joint.
    static constexpr uint16 kNoJoint = 0xFFFF;
    /// As many as the scene's shader takes.
    static constexpr std::size_t kMaxJoints = 32;

    struct JointConfig
    {
        FastName name;
        uint16 parentIndex = kNoJoint; ///< always before the joint itself in the list
        Vector3 position;              ///< of the bind pose, relative to the parent
    };

    explicit SkeletonComponent(Vector<JointConfig> joints = {});

    /// Puts every joint back in its bind pose. More than `kMaxJoints` are cut off.
    void SetConfigJoints(Vector<JointConfig> joints);
    const Vector<JointConfig>& GetConfigJoints() const { return configs; }
    std::size_t GetJointsCount() const { return configs.size(); }
    /// `kNoJoint` when there is none of that name.
    uint16 GetJointIndex(const FastName& name) const;

    /// Roughly of unit length is enough. An index past the joints is harmless.
    void SetJointOrientation(uint16 index, const Quaternion& rotation);
    /// Relative to the parent joint, in place of the bind pose's position.
    void SetJointPosition(uint16 index, const Vector3& position);

    /// From the mesh as it is modelled to the pose, one a joint: what the vertices of that joint are multiplied by.
    const Vector<Matrix4>& GetSkinMatrices() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonComponent>(*this); }

private:
    struct Pose
    {
        Quaternion rotation;
        Vector3 position;
    };

    void MarkChanged(uint16 index);

    Vector<JointConfig> configs;
    Vector<Pose> poses;
    Vector<Matrix4> inverseBinds;   ///< of each joint's bind pose, in the mesh's space
    mutable Vector<Matrix4> models; ///< of each joint's pose, in the mesh's space
    mutable Vector<Matrix4> skins;
    /// Joints from this one on are worked out again before they are read; the list is in parent-first order.
    mutable std::size_t firstChanged = 0;
};
} // namespace Pelma
