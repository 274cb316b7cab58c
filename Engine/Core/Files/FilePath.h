#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <compare>

namespace Pelma
{
/// A path under "~res:/" (the resources), under "~doc:/" (the player's files), or a native one. Folders end in "/".
/// Doubled slashes, "." and ".." are resolved as the path is made, and ".." never leads out of the two roots.
class FilePath
{
public:
    FilePath() = default;
    FilePath(const char* path);
    FilePath(const String& path);
    FilePath(std::string_view path);

    /// Lays a folder over the resources: "~res:/x" is looked for as folder + "x" first. The latest comes first.
    static void AddResourcesOverlay(const FilePath& folder);
    /// The same for folder + "Data/", where downloaded content goes.
    static void AddTopResourcesFolder(const FilePath& folder);
    static void RemoveResourcesOverlays();
    /// The native folders behind "~res:/", in search order.
    static Vector<String> GetResourcesFolders();

    /// The native folder behind "~doc:/", which is created; by default "tarvo/documents/" under XDG_DATA_HOME.
    static void SetDocumentsFolder(const FilePath& folder);
    static String GetDocumentsFolder();

    bool IsEmpty() const { return text.empty(); }
    bool IsInResources() const;
    /// As a file or as a folder.
    bool Exists() const;

    /// The path as written, root included: "~doc:/a/b.txt".
    const String& GetStringValue() const { return text; }
    const char* c_str() const { return text.c_str(); }
    /// For the operating system. A resource resolves to the first folder that has it.
    String GetAbsolutePathname() const;

    /// Of "~doc:/a/b.tar.gz": "~doc:/a/", "b.tar.gz", "b.tar" and ".gz". A folder is its own directory.
    FilePath GetDirectory() const;
    String GetFilename() const;
    String GetBasename() const;
    String GetExtension() const;

    void ReplaceDirectory(const FilePath& directory);
    void ReplaceFilename(std::string_view filename);
    /// `extension` has its dot, or is empty.
    void ReplaceExtension(std::string_view extension);
    /// With a "/" at the end.
    FilePath AsDirectory() const;

    /// Plain concatenation: no slash is put in.
    FilePath operator+(std::string_view suffix) const;
    FilePath& operator+=(std::string_view suffix) { return *this = *this + suffix; }
    bool operator==(const FilePath&) const = default;
    auto operator<=>(const FilePath&) const = default;

private:
    String text;
};
} // namespace Pelma
