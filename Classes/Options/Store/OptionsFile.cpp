/*
 * Reads, writes and deletes a keyed archive that can lie on disk in two forms. Loading and saving
 * both try the binary form first and fall back to YAML.
 */
#include "Classes/Options/Store/OptionsFile.h"

#include "Engine/Core/Files/FileSystem.h"

using Pelma::FilePath;
using Pelma::FileSystem;
using Pelma::KeyedArchive;

namespace
{
FilePath BinaryTwin(FilePath path)
{
    path.ReplaceExtension(".bin");
    return path;
}
} // namespace

Pelma::RefPtr<KeyedArchive> LoadOptionsFile(const FilePath& path)
{
    auto archive = Pelma::MakeRef<KeyedArchive>();
    return archive->Load(BinaryTwin(path)) || archive->LoadFromYamlFile(path) ? archive : nullptr;
}

bool SaveOptionsFile(const KeyedArchive& archive, const FilePath& path)
{
    // An older YAML file may stay behind here. Loading turns to it only if the binary one fails.
    if (archive.Save(BinaryTwin(path)))
    {
        return true;
    }
    if (!archive.SaveToYamlFile(path))
    {
        return false;
    }
    FileSystem::DeleteFile(BinaryTwin(path)); // it is out of date, and would be read first
    return true;
}

void DeleteOptionsFile(const FilePath& path)
{
    FileSystem::DeleteFile(path);
    FileSystem::DeleteFile(BinaryTwin(path));
}
