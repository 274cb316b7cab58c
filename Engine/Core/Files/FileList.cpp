/*
 * Lists the native folders behind a path and merges them by name. A map collects the names first,
 * which removes duplicates between overlays and gives the entries their order.
 */
#include "Engine/Core/Files/FileList.h"

#include <filesystem>

namespace Pelma
{
namespace
{
Vector<String> NativeFoldersOf(const FilePath& directory)
{
    if (!directory.IsInResources())
    {
        return {directory.GetAbsolutePathname()};
    }
    const String& text = directory.GetStringValue();
    Vector<String> folders = FilePath::GetResourcesFolders();
    for (String& folder : folders)
    {
        // Appends what follows the root: `~res:/ui/` adds `ui/` to each folder.
        folder += text.substr(text.find('/') + 1);
    }
    return folders;
}
} // namespace

FileList::FileList(const FilePath& directory)
{
    Map<String, bool> isDirectoryByName;
    for (const String& folder : NativeFoldersOf(directory))
    {
        std::error_code error;
        // A folder that does not exist yields the end iterator, so an overlay without this folder
        // adds nothing.
        for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        {
            std::error_code ignored;
            // `emplace` keeps the first entry of a name, so the folder searched first decides
            // whether it is a directory.
            isDirectoryByName.emplace(entry->path().filename(), entry->is_directory(ignored));
        }
    }

    for (const auto& [name, isDirectory] : isDirectoryByName)
    {
        const FilePath path = directory.AsDirectory() + name;
        entries.push_back({name, isDirectory ? path.AsDirectory() : path, isDirectory});
    }
}
} // namespace Pelma
