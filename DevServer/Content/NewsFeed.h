#pragma once

#include "DevServer/Web/HttpMessages.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace DevServer
{
class CommandRegistry;
class HttpServer;

/// The game's news: an RSS feed per locale, a page for each item and its picture. The command "news" replaces the
/// items, or the whole feed with any text.
class NewsFeed
{
public:
    /// The address of a region's feed, with "%s" for the locale.
    static constexpr char kFeedTemplate[] = "/news/%s/rss.xml";

    NewsFeed(HttpServer& web, CommandRegistry& commands);

private:
    struct Item
    {
        std::string title;
        std::string text;
        std::string slug;
        std::string guid;
        std::string date; ///< RFC 822
        bool hasPicture = true;
    };

    void Replace(const nlohmann::json& request);
    HttpResponse Feed(const HttpRequest& request) const;
    HttpResponse Page(const HttpRequest& request);
    static HttpResponse Picture(const HttpRequest& request);

    HttpServer& web;
    mutable std::mutex mutex;
    std::vector<Item> items;
    std::string raw; ///< served in place of the feed when not empty
    /// Each page asked for, as its slug and query: "slug?width=N".
    std::vector<std::string> pagesServed;
};
} // namespace DevServer
