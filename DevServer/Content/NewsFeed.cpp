/*
 * Serves a news feed, a page for an item and the pictures from a list held in memory, which starts
 * out with built-in stories. The command "news" replaces that list, or sets a raw text that the
 * feed returns in its place, and "news_pages" tells which pages were fetched and with what width.
 * Web requests and commands share the list, the raw text and the log of pages under one mutex.
 * Links in the feed keep the folder that it was asked under.
 */
#include "DevServer/Content/NewsFeed.h"

#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Support/Files.h"
#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Files/FilePath.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr char kGuidMark[] = "tarvo-client/";
constexpr char kAnyStoryPicture[] = "news";
constexpr int kDefaultPageWidth = 600;
constexpr int kMinutesBetweenDefaultItems = 180;

struct DefaultItem
{
    const char* slug;
    const char* title;
    const char* text;
};

constexpr DefaultItem kDefaultItems[] = {
    {"steel-autumn", "Steel Autumn has begun",
     "Three weeks of double experience for the first victory of every day, and new camouflage for the medium tanks."},
    {"saltflats-returns", "Salt Flats is back in rotation",
     "The reworked map has wider flanks, fresh cover on the eastern ridge and a shorter road to the centre."},
    {"patch-2-4", "Update 2.4: smoother aiming",
     "The sniper view settles faster, shells draw cleaner tracers and the garage loads in half the time."},
    {"tournament-weekend", "Squad tournament this weekend",
     "Team up with a friend and fight for gold: the best twenty squads share fifty thousand of it."},
};

std::string Rfc822(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm fields = {};
    // The format ends in a literal GMT, so the fields must be in UTC.
    gmtime_r(&seconds, &fields);
    char text[64] = {};
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &fields);
    return text;
}

/// The feed's date of an item as the game writes dates, "06 Jan 1990 14:05" in local time; a date that is not of the
/// feed's own form stays as it is.
std::string ReadableDate(const std::string& rfc822)
{
    std::tm fields = {};
    const char* end = strptime(rfc822.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &fields);
    // strptime stops after what it could match, so text left over means another form of date.
    if (end == nullptr || *end != '\0')
    {
        return rfc822;
    }
    // timegm takes the fields as UTC, where mktime would take them as local time. With a clock two
    // hours ahead, 12:05 GMT becomes 14:05.
    const std::time_t seconds = timegm(&fields);
    localtime_r(&seconds, &fields);
    char text[64] = {};
    std::strftime(text, sizeof text, "%d %b %Y %H:%M", &fields);
    return text;
}

std::string EscapeXml(const std::string& text)
{
    std::string escaped;
    // One pass over the input, so the ampersand of an escape just added is not escaped again:
    // "<b>" gives "&lt;b&gt;".
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

/// Only letters, digits and dashes make a slug, so that it is safe in a path.
bool IsSlug(const std::string& text)
{
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // the bytes of non-ASCII text are where char is signed.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

/// The last piece of the path, without its extension.
std::string NameInPath(const std::string& path, const std::string& extension)
{
    // "/news/en/patch-2-4.html" with ".html" gives "patch-2-4". Another extension gives an empty
    // name, which the callers' IsSlug check then turns away.
    const std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (!name.ends_with(extension))
    {
        return {};
    }
    name.resize(name.size() - extension.size());
    return name;
}

/// The picture that the content holds for the story, or the one for any other story; none without content.
std::optional<std::string> PictureOf(const std::string& slug)
{
    // The story's own name is tried first, so the common picture is just a fallback.
    for (const std::string& name : {slug, std::string(kAnyStoryPicture)})
    {
        const Pelma::FilePath path("~res:/News/" + name + ".png");
        if (std::optional<std::string> png = ReadFile(path.GetAbsolutePathname()))
        {
            return png;
        }
    }
    return std::nullopt;
}
} // namespace

NewsFeed::NewsFeed(HttpServer& web, CommandRegistry& commands)
    : web(web)
{
    const auto now = std::chrono::system_clock::now();
    int age = 0;
    for (const DefaultItem& item : kDefaultItems)
    {
        // The ages run 0, 180, 360 and 540 minutes, which puts the newest story first.
        items.push_back({item.title, item.text, item.slug, kGuidMark + std::string(item.slug),
                         Rfc822(now - std::chrono::minutes(age))});
        age += kMinutesBetweenDefaultItems;
    }

    // One route serves both kinds, told apart by the end of the path. Feed counts on this check
    // when it cuts off the file name.
    web.Get("/news/*", [this](const HttpRequest& request) {
        return request.path.ends_with("/rss.xml") ? Feed(request) : Page(request);
    });
    // Registered later, so that it wins over the route above.
    web.Get("/news/images/*", [](const HttpRequest& request) { return Picture(request); });
    commands.Add("news",
                 "items: [{title, text, slug, [guid: tarvo-client/ and the slug], [minutes_ago: 0], [date: RFC 822], "
                 "[picture: true]}] | raw: any text. Replaces the feed.",
                 [this](const json& request, json& answer) {
                     Replace(request);
                     // "en" is one folder among many: the feed answers under other names as well,
                     // with the same stories.
                     answer["feed"] = this->web.Url("/news/en/rss.xml");
                 });
    commands.Add("news_pages", "Lists the pages of items asked for, oldest first, as \"slug?width=N\".",
                 [this](const json&, json& answer) {
                     const std::lock_guard lock(mutex);
                     answer["pages"] = pagesServed;
                 });
}

void NewsFeed::Replace(const json& request)
{
    const std::lock_guard lock(mutex);
    // A request without "raw" empties it, which brings the feed back to the items.
    raw = request.value("raw", "");
    items.clear();
    const auto now = std::chrono::system_clock::now();
    for (const json& entry : request.value("items", json::array()))
    {
        Item item;
        item.title = entry.value("title", "");
        item.text = entry.value("text", "");
        item.slug = entry.at("slug").get<std::string>();
        // Feed and Page put the slug into addresses and markup without escaping it, so nothing
        // else may get into the list.
        if (!IsSlug(item.slug))
        {
            throw std::invalid_argument("a slug is letters, digits and dashes");
        }
        item.guid = entry.value("guid", kGuidMark + item.slug);
        // "minutes_ago" counts only when there is no "date": 90 dates the item an hour and a half
        // back. A given date is taken as it is, even if it cannot be parsed.
        item.date = entry.value("date", Rfc822(now - std::chrono::minutes(entry.value("minutes_ago", 0))));
        item.hasPicture = entry.value("picture", true);
        items.push_back(std::move(item));
    }
}

HttpResponse NewsFeed::Feed(const HttpRequest& request) const
{
    const std::lock_guard lock(mutex);
    // Raw text goes out untouched, so that a feed of any shape can be served, malformed ones
    // included.
    if (!raw.empty())
    {
        return HttpResponse::Content(raw, "application/rss+xml");
    }
    // The locale is the folder of the feed, as the region's address names it.
    const std::string folder = request.path.substr(0, request.path.size() - std::string("rss.xml").size());
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>Tarvo news</title><link>" +
                      web.Url("/") + "</link><description>News of the game</description>\n";
    for (const Item& item : items)
    {
        // The client skips two characters after the opening tag, where the feed has always put a line break: as
        // references, which survive the parser's folding of line ends.
        xml += "<item><title>" + EscapeXml(item.title) + "</title><description>" + EscapeXml("<div>") + "&#13;&#10;" +
               EscapeXml(item.text + "</div>") + "</description><link>" + web.Url(folder + item.slug + ".html") +
               "</link><guid>" + EscapeXml(item.guid) + "</guid><pubDate>" + EscapeXml(item.date) + "</pubDate>";
        if (item.hasPicture)
        {
            xml += "<source url=\"" + web.Url("/") + "\"><icon>/news/images/" + item.slug + ".png</icon></source>";
        }
        xml += "</item>\n";
    }
    xml += "</channel></rss>\n";
    return HttpResponse::Content(xml, "application/rss+xml");
}

HttpResponse NewsFeed::Page(const HttpRequest& request)
{
    const std::string slug = NameInPath(request.path, ".html");
    const std::lock_guard lock(mutex);
    const auto item = std::ranges::find(items, slug, &Item::slug);
    // The end of the list must be ruled out before the item is used below.
    if (!IsSlug(slug) || item == items.end())
    {
        return HttpResponse::Status(HttpResponse::kNotFound);
    }
    // Logged after the lookup, so requests for unknown stories do not show up, and with the width
    // as it was asked for rather than as it is clamped below.
    pagesServed.push_back(slug + "?width=" + request.Query("width"));
    int width = kDefaultPageWidth;
    try
    {
        // A width of 50 becomes 100 and 9000 becomes 4000. stoi throws on text that does not start
        // with a number or is too large for an int, and the default then stays.
        width = std::clamp(std::stoi(request.Query("width")), 100, 4000);
    }
    catch (const std::exception&)
    {
    }
    // The text is 32 pixels narrower than the page: 568 for the default 600. The lower limit of
    // the clamp keeps this above zero.
    const std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + EscapeXml(item->title) +
        "</title></head><body style=\"color:#EAF0F2; font-size:21px; max-width:" + std::to_string(width - 32) +
        "px\"><h1 style=\"color:#F2A33A\">" + EscapeXml(item->title) + "</h1><p style=\"color:#93A5B1\">" +
        EscapeXml(ReadableDate(item->date)) + "</p>" +
        (item->hasPicture ? "<p><img src=\"/news/images/" + slug + ".png\" alt=\"\"></p>" : std::string()) + "<p>" +
        EscapeXml(item->text) + "</p><p>Tell us what you think on <a href=\"https://forum.tarvo.test/news/" + slug +
        "\">the forum</a>.</p></body></html>";
    return HttpResponse::Content(html, "text/html; charset=utf-8");
}

HttpResponse NewsFeed::Picture(const HttpRequest& request)
{
    // The list of items is not consulted, so no lock is needed, and a slug that the feed does not
    // have can still get the common picture.
    const std::string slug = NameInPath(request.path, ".png");
    if (!IsSlug(slug))
    {
        return HttpResponse::Status(HttpResponse::kNotFound);
    }
    const std::optional<std::string> png = PictureOf(slug);
    return png ? HttpResponse::Content(*png, "image/png") : HttpResponse::Status(HttpResponse::kNotFound);
}
} // namespace DevServer
