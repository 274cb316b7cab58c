#pragma once

namespace Pelma
{
class Entity;
class YamlNode;

/// Gives an entity the components that the `extras` of its node describe. Throws when they are malformed.
void AddComponentsFromExtras(Entity& entity, const YamlNode& extras);
} // namespace Pelma
