#pragma once

/// What the entity model knows of an extension factory. The generated EntityExtensionFactory adds a creation
/// operation for each entity type.
class EntityExtensionFactoryBase
{
public:
    virtual ~EntityExtensionFactoryBase() = default;

    /// Where this factory's extension sits in every entity; -1 until the factory is registered.
    int slot() const { return slot_; }
    void setSlot(int slot) { slot_ = slot; }

private:
    int slot_ = -1;
};
