/*
 * Reads and replaces whole files, and finds or prepares the folders that the server works in.
 */
#include "DevServer/Support/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace DevServer
{
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, std::string_view content)
{
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies in the same folder, so rename can swap it in at once and a failed write
    // leaves the old file intact.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    // Tested after close, because buffered bytes may fail only when flushed.
    if (!file)
    {
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(draft, path);
}

std::string CreatePrivateFolder(const std::string& path)
{
    fs::create_directories(path);
    fs::permissions(path, fs::perms::owner_all);
    return fs::canonical(path);
}

std::string BuildFolder()
{
    // A program at /x/bin/server gives /x.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}
} // namespace DevServer
