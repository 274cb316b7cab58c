/*
 * Turns joint poses, each relative to its parent, into matrices that carry a mesh from its bind
 * pose to the current one. Joints lie in a flat list with parents before children, so one forward
 * pass suffices. The pose setters only note the lowest changed index; GetSkinMatrices recomputes
 * from there on when asked.
 */
#include "Engine/Scene/Components/SkeletonComponent.h"

#include <algorithm>

namespace Pelma
{
SkeletonComponent::SkeletonComponent(Vector<JointConfig> joints)
    : Component(kType)
{
    SetConfigJoints(std::move(joints));
}

void SkeletonComponent::SetConfigJoints(Vector<JointConfig> joints)
{
    if (joints.size() > kMaxJoints)
    {
        // Cutting the tail cannot orphan a joint that is kept, because valid parents have lower
        // indices.
        joints.resize(kMaxJoints);
    }
    configs = std::move(joints);
    poses.assign(configs.size(), {});
    inverseBinds.assign(configs.size(), Matrix4::Identity);
    models.assign(configs.size(), Matrix4::Identity);
    skins.assign(configs.size(), Matrix4::Identity);

    Vector<Matrix4> binds(configs.size());
    for (std::size_t index = 0; index < configs.size(); ++index)
    {
        JointConfig& joint = configs[index];
        // A parent that does not come first would be read before it is known.
        if (joint.parentIndex >= index)
        {
            // Such a joint becomes a root, and its position then counts from the model's origin.
            joint.parentIndex = kNoJoint;
        }
        poses[index].position = joint.position;
        binds[index] = Matrix4::MakeTranslation(joint.position);
        if (joint.parentIndex != kNoJoint)
        {
            // Bind poses are pure translations. A joint 2 above a parent at height 1 binds at 3,
            // its inverse moves by -3, and at rest the skin matrix is the identity.
            binds[index] *= binds[joint.parentIndex];
        }
        binds[index].GetInverse(inverseBinds[index]);
    }
    firstChanged = 0;
}

uint16 SkeletonComponent::GetJointIndex(const FastName& name) const
{
    const auto found = std::ranges::find(configs, name, &JointConfig::name);
    return found == configs.end() ? kNoJoint : static_cast<uint16>(found - configs.begin());
}

void SkeletonComponent::SetJointOrientation(uint16 index, const Quaternion& rotation)
{
    // An index past the end is ignored.
    if (index < poses.size())
    {
        poses[index].rotation = rotation;
        MarkChanged(index);
    }
}

void SkeletonComponent::SetJointPosition(uint16 index, const Vector3& position)
{
    if (index < poses.size())
    {
        poses[index].position = position;
        MarkChanged(index);
    }
}

void SkeletonComponent::MarkChanged(uint16 index)
{
    firstChanged = std::min<std::size_t>(firstChanged, index);
}

const Vector<Matrix4>& SkeletonComponent::GetSkinMatrices() const
{
    // Children follow their parents in the list, so what comes before the first change still holds.
    for (std::size_t index = firstChanged; index < configs.size(); ++index)
    {
        const Pose& pose = poses[index];
        // Normalising keeps a rotation that is not of unit length from scaling the mesh. Rotation
        // comes before translation, so the joint turns about its own origin.
        models[index] = pose.rotation.Normalized().GetMatrix() * Matrix4::MakeTranslation(pose.position);
        if (const uint16 parent = configs[index].parentIndex; parent != kNoJoint)
        {
            models[index] *= models[parent];
        }
        // The inverse bind takes a vertex into the joint's space, and the model matrix puts it
        // where the joint is now.
        skins[index] = inverseBinds[index] * models[index];
    }
    // Until another joint changes, further calls skip the loop and return the stored matrices.
    firstChanged = configs.size();
    return skins;
}
} // namespace Pelma
