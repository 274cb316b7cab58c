#pragma once

#include "Engine/Core/Strings/FastName.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
/// Which state of a destructible is shown: the render object draws the batches of this switch index. It starts at 0
/// and is raised by one each time the object is destroyed.
class SwitchComponent final : public Component
{
public:
    static constexpr eType kType = SWITCH_COMPONENT;

    SwitchComponent()
        : Component(kType)
    {
    }

    int GetSwitchIndex() const { return switchIndex; }
    /// Also makes the entity's render object show the batches of that index.
    void SetSwitchIndex(int index);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SwitchComponent>(*this); }

private:
    int switchIndex = 0;
};

/// Named actions that a map object runs when the game tells it: "start" when it begins to fall, "touch" when it meets
/// the ground. The engine keeps the names and counts how often each was started; what an action shows is the file's.
class ActionComponent final : public Component
{
public:
    static constexpr eType kType = ACTION_COMPONENT;

    explicit ActionComponent(Vector<FastName> actions = {})
        : Component(kType)
        , actions(std::move(actions))
    {
    }

    const Vector<FastName>& GetActions() const { return actions; }
    /// Harmless for a name that the object has no action for.
    void StartUser(const FastName& name);
    int GetStartCount(const FastName& name) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ActionComponent>(*this); }

private:
    Vector<FastName> actions;
    Map<FastName, int> started;
};

/// A tree that sways in the wind up to a level of detail; -1 keeps it still.
class SpeedTreeComponent final : public Component
{
public:
    static constexpr eType kType = SPEEDTREE_COMPONENT;

    SpeedTreeComponent()
        : Component(kType)
    {
    }

    int GetMaxAnimatedLOD() const { return maxAnimatedLod; }
    void SetMaxAnimatedLOD(int lod) { maxAnimatedLod = lod; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpeedTreeComponent>(*this); }

private:
    int maxAnimatedLod = 0;
};

/// Marks an entity that the file animates; the game only tests that it is there.
class AnimationComponent final : public Component
{
public:
    static constexpr eType kType = ANIMATION_COMPONENT;

    AnimationComponent()
        : Component(kType)
    {
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimationComponent>(*this); }
};

/// Marks a node that the game reads for itself (control points, spawn points); only its presence is tested.
class UserComponent final : public Component
{
public:
    static constexpr eType kType = USER_COMPONENT;

    UserComponent()
        : Component(kType)
    {
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<UserComponent>(*this); }
};
} // namespace Pelma
