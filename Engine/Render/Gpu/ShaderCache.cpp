/*
 * Loads each shader variant from its pair of files on first request and keeps it under a key of
 * path and defines. The defines count in the order given, so the same ones in another order make a
 * second variant.
 */
#include "Engine/Render/Gpu/ShaderCache.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Files/FileSystem.h"

namespace Pelma
{
Shader* ShaderCache::Get(const FilePath& path, const std::vector<std::string>& defines)
{
    const std::string name = path.GetStringValue();
    std::string key = name;
    for (const std::string& define : defines)
    {
        // Path "a" with defines "X" and "Y 2" gives "a|X|Y 2".
        key += "|" + define;
    }
    {
        const std::lock_guard lock(mutex);
        if (const auto found = shaders.find(key); found != shaders.end())
        {
            return found->second.Get();
        }
    }

    // Reading a file may hand the loading lock to another thread, so no lock of ours is held meanwhile.
    const auto vertexSource = FileSystem::ReadFile(FilePath(name + ".vsh"));
    const auto fragmentSource = FileSystem::ReadFile(FilePath(name + ".fsh"));
    RefPtr<Shader> shader;
    if (vertexSource && fragmentSource)
    {
        shader = Shader::Create(key, *vertexSource, *fragmentSource, defines);
    }
    else
    {
        ContentProblems::Report("shader", name);
    }

    const std::lock_guard lock(mutex);
    // If another thread stored this key meanwhile, its entry wins and ours is dropped. A null is
    // stored too, so a missing file is not looked for again.
    return shaders.try_emplace(key, shader).first->second.Get();
}
} // namespace Pelma
