#pragma once

#include "Engine/Core/Math/Vector3.h"

#include <string_view>

class GameScene;

namespace Pelma
{
class Entity;
}

/// The tutorial map's own objects (markers, arrows, circles, the "eye" effects), which the steps show and hide.
namespace TutorialSceneObjects
{
/// Null without a scene or such an object, and for an empty name.
Pelma::Entity* Find(GameScene* scene, std::string_view name);
/// The object's meshes and those below it.
void SetVisible(Pelma::Entity* object, bool visible);
/// The translation of its world transform.
Pelma::Vector3 GetPosition(const Pelma::Entity* object);
/// The particle effect of the object or of the first object below it that has one.
void StartEffect(Pelma::Entity* object);
void StopEffect(Pelma::Entity* object);
} // namespace TutorialSceneObjects
