#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class Entity;
class FilePath;

/// Reads ".sc2" files: binary glTF 2.0 with the engine's components in `extras`, as `Docs/Models.md` describes.
namespace SceneFile
{
/// A new entity with the file's top nodes as its children. Null, and a content problem, when the file is missing or
/// broken. Works on any thread and with no GPU.
RefPtr<Entity> Load(const FilePath& path);
/// The same for a file's bytes, which may come from anywhere. `name` tells a content problem where they came from.
RefPtr<Entity> Read(const String& bytes, const String& name);
} // namespace SceneFile
} // namespace Pelma
