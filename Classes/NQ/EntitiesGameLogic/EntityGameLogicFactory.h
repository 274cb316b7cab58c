/*
 * Overrides createForEntity for eight entity types, told apart by the static type of the argument.
 * Each call returns a newly allocated extension, and the class adds no state of its own, so calls
 * do not affect one another.
 */
#pragma once

#include "Classes/NQ/GeneratedSource/EntityExtensionFactory.h"

/// Gives every new entity its game logic.
class EntityGameLogicFactory : public EntityExtensionFactory
{
public:
    EntityExtension* createForEntity(const Account& entity) override;
    EntityExtension* createForEntity(const AreaDestructibles& entity) override;
    EntityExtension* createForEntity(const Avatar& entity) override;
    EntityExtension* createForEntity(const Flock& entity) override;
    EntityExtension* createForEntity(const FlockExotic& entity) override;
    EntityExtension* createForEntity(const Login& entity) override;
    EntityExtension* createForEntity(const OfflineEntity& entity) override;
    EntityExtension* createForEntity(const Vehicle& entity) override;
};
