/*
 * Keeps a tree of entities in which a parent owns its children through counted handles and a child
 * points back with a plain pointer. Attaching and detaching go through RemoveNode and SetScene, so
 * the components of a whole subtree are registered with the scene its root belongs to, or with
 * none. World transforms are worked out on demand from the local ones and cached until a change
 * above or at the entity drops them. Lookups walk the subtree depth first, in child order.
 */
#include "Engine/Scene/Entity.h"

#include "Engine/Scene/Components/CustomPropertiesComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <charconv>

namespace Pelma
{
Entity::Entity(std::string_view name)
    : name(name)
{
}

Entity::~Entity()
{
    // Children may outlive this entity through handles held elsewhere, so their parent pointers
    // have to be cleared here.
    RemoveAllChildren();
}

Entity* Entity::AddNode(const RefPtr<Entity>& child)
{
    // The argument may be the former parent's own handle.
    const RefPtr<Entity> added = child;
    if (added)
    {
        // Leaving the old parent also leaves its scene, so a move within one scene unregisters the
        // components and registers them again.
        added->RemoveFromParent();
        children.push_back(added);
        added->parent = this;
        added->ForgetWorldTransform();
        added->SetScene(scene);
    }
    return added.Get();
}

// A null `before`, or one that is not a child here, puts the child at the end.
Entity* Entity::InsertBeforeNode(const RefPtr<Entity>& child, Entity* before)
{
    const RefPtr<Entity> added = child;
    if (added)
    {
        added->RemoveFromParent();
        // Searched for after the removal, which may have shifted this very list: with A, B, C,
        // putting C before A first leaves A, B and then gives C, A, B.
        const auto place =
            std::ranges::find_if(children, [&](const RefPtr<Entity>& present) { return present == before; });
        children.insert(place, added);
        added->parent = this;
        added->ForgetWorldTransform();
        added->SetScene(scene);
    }
    return added.Get();
}

void Entity::RemoveNode(Entity* child)
{
    if (child == nullptr || child->parent != this)
    {
        return;
    }
    // This handle keeps the child alive once the list lets go of it, as that may have been the
    // last one.
    const RefPtr<Entity> removed = child;
    removed->SetScene(nullptr);
    std::erase(children, removed);
    removed->parent = nullptr;
    removed->ForgetWorldTransform();
}

void Entity::RemoveFromParent()
{
    if (parent)
    {
        parent->RemoveNode(this);
    }
}

void Entity::RemoveAllChildren()
{
    // The list is emptied first, so RemoveNode erases nothing from the sequence being walked; the
    // children still name this entity as parent and pass its check.
    for (const RefPtr<Entity>& child : std::exchange(children, {}))
    {
        RemoveNode(child.Get());
    }
}

Entity* Entity::FindByName(std::string_view wanted)
{
    return Find(FastName(wanted));
}

// The entity itself is tested before its children, and the first match ends the search.
Entity* Entity::Find(const FastName& wanted)
{
    if (name == wanted)
    {
        return this;
    }
    for (const RefPtr<Entity>& child : children)
    {
        if (Entity* found = child->Find(wanted))
        {
            return found;
        }
    }
    return nullptr;
}

// In world space, over the entity and all below it; the box stays empty when nothing there has a
// render object with a non-empty box.
AABBox3 Entity::GetWTMaximumBoundingBoxSlow() const
{
    AABBox3 box;
    if (const RenderObject* object = GetRenderObject(); object != nullptr && !object->GetBoundingBox().IsEmpty())
    {
        box.AddAABBox(object->GetBoundingBox().GetTransformedBox(GetWorldTransform()));
    }
    for (const RefPtr<Entity>& child : children)
    {
        const AABBox3 below = child->GetWTMaximumBoundingBoxSlow();
        if (!below.IsEmpty())
        {
            box.AddAABBox(below);
        }
    }
    return box;
}

// The path holds child indices from this entity down: "2/0" is the first child of the third child.
// An empty path gives the entity itself; a bad number, an index out of range or a stray slash
// gives null.
Entity* Entity::GetNodeByPathID(std::string_view id)
{
    Entity* node = this;
    while (!id.empty())
    {
        const std::size_t slash = id.find('/');
        const std::string_view step = id.substr(0, slash);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
        if (step.empty() || error != std::errc() || end != step.data() + step.size() || index >= node->children.size())
        {
            return nullptr;
        }
        node = node->children[index].Get();
        if (slash == std::string_view::npos)
        {
            break;
        }
        // Without the check below, "2/" would end the loop and pass for "2".
        id.remove_prefix(slash + 1);
        if (id.empty())
        {
            return nullptr;
        }
    }
    return node;
}

// Parents come before their descendants; the entity itself is not considered.
Vector<Entity*> Entity::GetChildEntitiesWithComponent(Component::eType type) const
{
    Vector<Entity*> found;
    for (const RefPtr<Entity>& child : children)
    {
        if (child->GetComponent(type))
        {
            found.push_back(child.Get());
        }
        const Vector<Entity*> below = child->GetChildEntitiesWithComponent(type);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The copy has no parent and no scene, so its components are registered once it is attached to an
// entity in a scene.
RefPtr<Entity> Entity::Clone() const
{
    auto clone = MakeRef<Entity>();
    clone->name = name;
    clone->localTransform = localTransform;
    for (const std::unique_ptr<Component>& component : components)
    {
        clone->AddComponent(component->Clone());
    }
    for (const RefPtr<Entity>& child : children)
    {
        clone->AddNode(child->Clone());
    }
    return clone;
}

void Entity::SetLocalTransform(const Matrix4& transform)
{
    localTransform = transform;
    ForgetWorldTransform();
}

const Matrix4& Entity::GetWorldTransform() const
{
    if (!worldTransformKnown)
    {
        // The local transform stands on the left, the parent's on the right; the call climbs until
        // it meets a cached matrix or the root.
        worldTransform = parent ? localTransform * parent->GetWorldTransform() : localTransform;
        worldTransformKnown = true;
    }
    return worldTransform;
}

// Multiplies from this entity upwards and leaves out the reference's own transform; a null
// reference, or one that is not an ancestor, takes in everything up to the root.
Matrix4 Entity::AccamulateLocalTransform(const Entity* reference) const
{
    Matrix4 product;
    for (const Entity* entity = this; entity != nullptr && entity != reference; entity = entity->parent)
    {
        product *= entity->localTransform;
    }
    return product;
}

void Entity::ForgetWorldTransform()
{
    // Working out a child's matrix makes its parent's known too, so below an entity without a
    // known matrix there is none to drop and the walk can stop.
    if (std::exchange(worldTransformKnown, false))
    {
        for (const RefPtr<Entity>& child : children)
        {
            child->ForgetWorldTransform();
        }
    }
}

// An entity holds one component of a type, so a new one displaces the old. The argument must not
// be null.
Component* Entity::AddComponent(std::unique_ptr<Component> component)
{
    RemoveComponent(component->GetType());
    Component& added = *components.emplace_back(std::move(component));
    // Set before registering, so that the scene can reach the entity through the component.
    added.entity = this;
    if (scene)
    {
        scene->Register(added);
    }
    return &added;
}

std::unique_ptr<Component> Entity::DetachComponent(Component::eType type)
{
    const auto found = std::ranges::find(components, type, &Component::GetType);
    if (found == components.end())
    {
        return nullptr;
    }
    if (scene)
    {
        // Done while the component still belongs to the entity, before ownership passes to the
        // caller.
        scene->Unregister(**found);
    }
    std::unique_ptr<Component> detached = std::move(*found);
    components.erase(found);
    detached->entity = nullptr;
    return detached;
}

Component* Entity::GetComponent(Component::eType type) const
{
    const auto found = std::ranges::find(components, type, &Component::GetType);
    return found == components.end() ? nullptr : found->get();
}

KeyedArchive* Entity::GetCustomProperties() const
{
    const auto* properties = GetComponent<CustomPropertiesComponent>();
    return properties ? properties->GetArchive() : nullptr;
}

RenderObject* Entity::GetRenderObject() const
{
    const auto* render = GetComponent<RenderComponent>();
    return render ? render->GetRenderObject() : nullptr;
}

void Entity::SetScene(Scene* newScene)
{
    // Stopping here relies on the subtree sharing its root's scene, which attaching and detaching
    // keep up.
    if (scene == newScene)
    {
        return;
    }
    for (const std::unique_ptr<Component>& component : components)
    {
        if (scene)
        {
            scene->Unregister(*component);
        }
        if (newScene)
        {
            newScene->Register(*component);
        }
    }
    scene = newScene;
    for (const RefPtr<Entity>& child : children)
    {
        child->SetScene(newScene);
    }
}
} // namespace Pelma
