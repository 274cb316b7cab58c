/*
 * Stores paths in one normal form and translates them to native ones. All constructors that take
 * text go through `Normalize`, and the splitting and joining methods rely on its result: root,
 * resolved folders, then a filename that is empty for a folder. `GetAbsolutePathname` replaces the
 * root with a native folder. Those folders are shared by the whole process in `Roots`, and are
 * touched only under its mutex.
 */
#include "Engine/Core/Files/FilePath.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Files/UserDataFolder.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace Pelma
{
namespace
{
constexpr std::string_view kResourcesRoot = "~res:/";
constexpr std::string_view kDocumentsRoot = "~doc:/";

String DefaultResourcesFolder()
{
    std::error_code error;
    // Two levels above the executable: `/opt/game/bin/app` gives `/opt/game/resources/`.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources/";
}

struct Roots
{
    std::mutex mutex;
    String resources = DefaultResourcesFolder();
    Vector<String> overlays; // in search order
    String documents;        // empty until set or first needed
};

bool NativeExists(const String& path)
{
    return access(path.c_str(), F_OK) == 0;
}

/// Takes the root off the front of the path; a relative path has none.
std::string_view TakeRoot(std::string_view& path)
{
    for (const std::string_view root : {kResourcesRoot, kDocumentsRoot})
    {
        // Matched without the slash, so `~res:ui` is also taken as rooted and becomes `~res:/ui`.
        if (const std::string_view name = root.substr(0, root.size() - 1); path.starts_with(name))
        {
            path.remove_prefix(name.size());
            return root;
        }
    }
    return path.starts_with('/') ? "/" : "";
}

String Normalize(std::string_view path)
{
    path = path.substr(0, path.find('\0')); // the system would not see what follows either
    if (path.empty())
    {
        return {};
    }

    const std::string_view root = TakeRoot(path);
    Vector<String> parts = Split(path, "/", true);
    // A last `..` is a folder to resolve, not a filename, so it stays among the parts. Otherwise
    // the filename is moved out, and the empty string left behind is skipped by the loop.
    const String filename = parts.back() == ".." ? String() : std::exchange(parts.back(), {});

    Vector<String> folders;
    for (const String& part : parts)
    {
        if (part != "..")
        {
            if (!part.empty() && part != ".")
            {
                folders.push_back(part);
            }
        }
        else if (!folders.empty() && folders.back() != "..")
        {
            folders.pop_back();
        }
        else if (root.empty())
        {
            folders.push_back(part);
        }
    }

    // Added even when empty, since joining then leaves the slash that marks a folder.
    folders.push_back(filename);
    const String result = String(root) + Join(folders, "/");
    // `a/..` cancels out completely. It must not become empty, which would mean no path at all.
    return result.empty() ? "./" : result;
}
} // namespace

FilePath::FilePath(const char* path)
    : text(Normalize(path ? path : ""))
{
}

FilePath::FilePath(const String& path)
    : text(Normalize(path))
{
}

FilePath::FilePath(std::string_view path)
    : text(Normalize(path))
{
}

void FilePath::AddResourcesOverlay(const FilePath& folder)
{
    // Resolved before locking, because resolving a `~res:/` or `~doc:/` path takes the same mutex,
    // which is not recursive.
    const String native = folder.AsDirectory().GetAbsolutePathname();
    Roots& roots = Immortal<Roots>();
    const std::lock_guard lock(roots.mutex);
    // A folder added again moves to the front instead of being listed twice.
    std::erase(roots.overlays, native);
    roots.overlays.insert(roots.overlays.begin(), native);
}

void FilePath::AddTopResourcesFolder(const FilePath& folder)
{
    AddResourcesOverlay(folder.AsDirectory() + "Data/");
}

void FilePath::RemoveResourcesOverlays()
{
    Roots& roots = Immortal<Roots>();
    const std::lock_guard lock(roots.mutex);
    roots.overlays.clear();
}

Vector<String> FilePath::GetResourcesFolders()
{
    Roots& roots = Immortal<Roots>();
    const std::lock_guard lock(roots.mutex);
    // A copy, so callers can search the disk without holding the lock. The base resources come
    // last, as the fallback.
    Vector<String> folders = roots.overlays;
    folders.push_back(roots.resources);
    return folders;
}

void FilePath::SetDocumentsFolder(const FilePath& folder)
{
    const String native = folder.AsDirectory().GetAbsolutePathname();
    std::error_code error;
    std::filesystem::create_directories(native, error);

    Roots& roots = Immortal<Roots>();
    const std::lock_guard lock(roots.mutex);
    roots.documents = native;
}

String FilePath::GetDocumentsFolder()
{
    Roots& roots = Immortal<Roots>();
    const std::lock_guard lock(roots.mutex);
    if (roots.documents.empty())
    {
        std::error_code error;
        // Runs under the lock, so it reads the text directly and does not resolve the path through
        // methods that would lock again.
        roots.documents = std::filesystem::absolute(GetUserDataFolder().text + "documents/", error);
        std::filesystem::create_directories(roots.documents, error);
    }
    return roots.documents;
}

bool FilePath::IsInResources() const
{
    return text.starts_with(kResourcesRoot);
}

bool FilePath::Exists() const
{
    return NativeExists(GetAbsolutePathname());
}

String FilePath::GetAbsolutePathname() const
{
    if (text.starts_with(kDocumentsRoot))
    {
        return GetDocumentsFolder() + text.substr(kDocumentsRoot.size());
    }
    if (IsInResources())
    {
        // When no folder has the resource, the last candidate remains, which is the path in the
        // base resources.
        String candidate;
        for (const String& folder : GetResourcesFolders())
        {
            candidate = folder + text.substr(kResourcesRoot.size());
            if (NativeExists(candidate))
            {
                break;
            }
        }
        return candidate;
    }
    std::error_code error;
    return std::filesystem::absolute(text, error);
}

FilePath FilePath::GetDirectory() const
{
    return text.substr(0, text.size() - GetFilename().size());
}

String FilePath::GetFilename() const
{
    const std::size_t slash = text.rfind('/');
    return slash == String::npos ? text : text.substr(slash + 1);
}

String FilePath::GetBasename() const
{
    const String filename = GetFilename();
    // Without a dot the whole name is the basename. For `.config` the basename is empty and the
    // extension is `.config`.
    return filename.substr(0, filename.rfind('.'));
}

String FilePath::GetExtension() const
{
    return GetFilename().substr(GetBasename().size());
}

void FilePath::ReplaceDirectory(const FilePath& directory)
{
    *this = directory.AsDirectory() + GetFilename();
}

void FilePath::ReplaceFilename(std::string_view filename)
{
    *this = GetDirectory() + filename;
}

void FilePath::ReplaceExtension(std::string_view extension)
{
    ReplaceFilename(GetBasename().append(extension));
}

FilePath FilePath::AsDirectory() const
{
    // Normalizing removes a doubled slash, so a folder stays as it is. An empty path is left
    // alone, or it would turn into the root of the file system.
    return IsEmpty() ? *this : *this + "/";
}

// The joined text is normalized again, so `a/` + `../b` gives `b`.
FilePath FilePath::operator+(std::string_view suffix) const
{
    return String(text).append(suffix);
}
} // namespace Pelma
