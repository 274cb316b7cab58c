#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
class KeyedArchive;
class RenderObject;
class Scene;

/// A node of the scene graph: a place, children, and components that give it abilities.
/// Metres, with z up. A tree may be built on any thread, but by one at a time.
class Entity : public BaseObject
{
public:
    explicit Entity(std::string_view name = {});

    const FastName& GetName() const { return name; }
    void SetName(std::string_view newName) { name = FastName(newName); }
    uint32 GetDebugFlags() const { return debugFlags; }
    void SetDebugFlags(uint32 flags) { debugFlags = flags; }

    // Tree

    Scene* GetScene() const { return scene; }
    Entity* GetParent() const { return parent; }
    const Vector<RefPtr<Entity>>& GetChildren() const { return children; }

    /// Takes the child from its former parent, keeps its local transform, and lends it back. Null is ignored.
    Entity* AddNode(const RefPtr<Entity>& child);
    /// As `AddNode`, but before `before`, or last when that is no child; so `GetFirstChild` puts it first.
    Entity* InsertBeforeNode(const RefPtr<Entity>& child, Entity* before);
    /// Null without children.
    Entity* GetFirstChild() const { return children.empty() ? nullptr : children.front().Get(); }
    /// Harmless for an entity that is no child.
    void RemoveNode(Entity* child);
    void RemoveFromParent();
    void RemoveAllChildren();

    /// This entity, or the first below it, depth first; null when there is none.
    Entity* FindByName(std::string_view wanted);
    /// A descendant by the indices of the children on the way to it, joined by "/" ("0/3/1"); null when one of them
    /// is missing or the id is malformed. An empty id is this entity.
    Entity* GetNodeByPathID(std::string_view id);
    /// The descendants that have such a component, depth first.
    Vector<Entity*> GetChildEntitiesWithComponent(Component::eType type) const;

    /// A plain entity with copies of the components and the children. It shares geometry and textures.
    RefPtr<Entity> Clone() const;

    // Place

    const Matrix4& GetLocalTransform() const { return localTransform; }
    void SetLocalTransform(const Matrix4& transform);
    /// Always current, in a scene or not.
    const Matrix4& GetWorldTransform() const;
    /// The world box of the render objects of this entity and all below it, hidden or not, in a scene or not; empty
    /// when none has any.
    AABBox3 GetWTMaximumBoundingBoxSlow() const;
    /// From this entity's space to that of an ancestor; the identity when `reference` is this entity.
    Matrix4 AccamulateLocalTransform(const Entity* reference) const;

    // Components

    /// Replaces one of the same type.
    Component* AddComponent(std::unique_ptr<Component> component);
    /// Null when there is none.
    std::unique_ptr<Component> DetachComponent(Component::eType type);
    void RemoveComponent(Component::eType type) { DetachComponent(type); }
    Component* GetComponent(Component::eType type) const;

    template <class T>
    T* GetComponent() const
    {
        return static_cast<T*>(GetComponent(T::kType));
    }

    template <class T>
    T* GetOrCreateComponent()
    {
        T* present = GetComponent<T>();
        return present ? present : static_cast<T*>(AddComponent(std::make_unique<T>()));
    }

    /// Both are null without the component.
    KeyedArchive* GetCustomProperties() const;
    RenderObject* GetRenderObject() const;

protected:
    ~Entity() override;

    /// Called for every entity of a subtree that enters a scene, or leaves one (null).
    virtual void SetScene(Scene* newScene);

private:
    Entity* Find(const FastName& wanted);
    void ForgetWorldTransform();

    FastName name;
    uint32 debugFlags = 0;
    Scene* scene = nullptr;
    Entity* parent = nullptr;
    Vector<RefPtr<Entity>> children;
    Vector<std::unique_ptr<Component>> components;

    Matrix4 localTransform;
    mutable Matrix4 worldTransform;
    mutable bool worldTransformKnown = false; ///< never true below an entity where it is false
};
} // namespace Pelma
