/*
 * Keeps the published versions of the resources in memory and serves, by bare file name, the packs
 * that lead from an older version to a newer one. Publishing builds the packs and their index,
 * requests look them up, and one mutex guards both.
 */
#include "DevServer/Content/ContentServer.h"

#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Support/Secrets.h"
#include "DevServer/Web/HttpServer.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
namespace
{
using Files = std::map<std::string, std::string>;

// Removals come first, then new or changed files, as in "+ 5 a.txt", a line break and "hello". The
// size in bytes is needed because the content follows raw, with no end mark.
std::string BuildPack(const Files& from, const Files& to)
{
    std::string pack = "pack 1\n";
    for (const auto& [path, content] : from)
    {
        if (!to.contains(path))
        {
            pack += "- " + path + "\n";
        }
    }
    for (const auto& [path, content] : to)
    {
        if (!from.contains(path) || from.at(path) != content)
        {
            pack += "+ " + std::to_string(content.size()) + " " + path + "\n" + content;
        }
    }
    return pack;
}

std::int64_t TotalSize(const Files& files)
{
    std::int64_t size = 0;
    for (const auto& [path, content] : files)
    {
        size += std::ssize(content);
    }
    return size;
}
} // namespace

ContentServer::ContentServer(HttpServer& web, CommandRegistry& commands)
    : served{{"info.yaml", json{{"version", 0}}.dump()}}
{
    web.Get(std::string(kPath) + "/*", [this](const HttpRequest& request) { return Answer(request); });
    commands.Add("publish",
                 "files: {path: text}, [patches: true], [tamper: false]. Makes them the next version of the resources.",
                 [this](const json& request, json&) { Publish(request); });
}

void ContentServer::Publish(const json& request)
{
    const std::lock_guard lock(mutex);
    const Files& latest = releases.emplace_back(request.at("files").get<Files>());
    const std::size_t version = releases.size() - 1;
    // Version 3 gets packs from 0, 1 and 2, or with patches off just the one from 0.
    const std::size_t numPacks = request.value("patches", true) ? version : 1;

    json info = {{"version", version}};
    for (std::size_t from = 0; from < numPacks; ++from)
    {
        const std::string name = std::to_string(from) + "-" + std::to_string(version);
        std::string& pack = served[name + ".pack"] = BuildPack(releases[from], latest);
        info["packs"][std::to_string(from)] = {{"size", pack.size()}, {"sha256", Sha256Hex(pack)}};
        served[name + ".meta"] = json{{"resourcesSizeDiff", TotalSize(latest) - TotalSize(releases[from])}}.dump();
        if (request.value("tamper", false))
        {
            // Size and hash were taken from the intact pack, so the flipped bit makes the hash
            // disagree.
            pack.back() ^= 1;
        }
    }
    served["info.yaml"] = info.dump();
}

HttpResponse ContentServer::Answer(const HttpRequest& request) const
{
    const std::lock_guard lock(mutex);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    const auto file = served.find(request.path.substr(request.path.rfind('/') + 1));
    return file == served.end() ? HttpResponse::Status(HttpResponse::kNotFound)
                                : HttpResponse::Content(file->second, "application/octet-stream");
}
} // namespace DevServer
