#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Render/Gpu/Shader.h"

#include <map>
#include <mutex>

namespace Pelma
{
class FilePath;

/// The shaders of the resource folder, each variant made once.
class ShaderCache final : public Singleton<ShaderCache>
{
public:
    /// "~res:/Shaders/name" is the pair name.vsh and name.fsh. Null, and a content problem, when one is missing.
    Shader* Get(const FilePath& path, const std::vector<std::string>& defines = {});

private:
    std::mutex mutex;
    std::map<std::string, RefPtr<Shader>> shaders;
};
} // namespace Pelma
