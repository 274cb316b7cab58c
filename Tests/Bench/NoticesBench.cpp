#include "Classes/Hangar/News/RSSReader/RSSReader.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/XMLParser.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

using namespace Pelma;

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kItems = 1000;
/// Taken in turns, so that a busy machine slows both alike; the best of each counts.
constexpr int kRounds = 300;

/// A feed as the development server writes one, with every element that the reader takes.
std::string MakeFeed()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>News</title>";
    for (int item = 0; item < kItems; ++item)
    {
        const std::string slug = "story-" + std::to_string(item);
        xml += "<item><title>Story number " + std::to_string(item) +
               "</title><description>&lt;div&gt;&#13;&#10;Three weeks of double experience for the first victory of "
               "every day, and new camouflage.&lt;/div&gt;</description><link>http://127.0.0.1/news/en/" +
               slug + ".html</link><guid>tarvo-client/" + slug + "</guid><pubDate>Mon, " +
               std::to_string(1 + item % 28) + " Dec 2026 " + std::to_string(10 + item % 12) +
               ":15:00 GMT</pubDate><source url=\"http://127.0.0.1/\"><icon>/news/images/" + slug +
               ".png</icon></source></item>";
    }
    return xml + "</channel></rss>";
}

/// Takes the events and keeps nothing: what the parser alone costs.
class Discard final : public XMLParserDelegate
{
public:
    void OnElementStarted(const String&, const String&, const String&, const Map<String, String>&) override {}
    void OnElementEnded(const String&, const String&, const String&) override {}
    void OnFoundCharacters(const String&) override {}
};

template <class Run>
double Seconds(const Run& run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}
} // namespace

/// The news reader on a long feed beside the bare parser on the same bytes: the reader's own share of the work. The
/// reader writes each date with the month's name in the game's language, so the English texts are loaded as the game
/// loads them; a text that is missing fails the run rather than measuring the reader without it.
int main()
{
    const std::filesystem::path documents = std::filesystem::temp_directory_path() / "tarvo-notices-bench";
    FilePath::SetDocumentsFolder(FilePath(documents.string() + "/"));
    LocalizationSystem::SetCurrentLocale("en");
    LocalizationSystem::Init();
    const std::string feed = MakeFeed();
    {
        const auto reader = MakeRef<RSSReader>();
        Discard discard;
        double bare = 1e9;
        double read = 1e9;
        for (int round = 0; round < kRounds; ++round)
        {
            bare = std::min(bare, Seconds([&] { XMLParser::ParseBytes(feed.data(), feed.size(), &discard); }));
            read = std::min(read, Seconds([&] { reader->ParseFeed(feed.data(), feed.size()); }));
        }
        std::cerr << "items: " << reader->GetItems().size() << ", expat " << bare * 1000 << " ms, reader "
                  << read * 1000 << " ms\n";
        std::cout << "news_parse_vs_expat " << read / bare << '\n';
        reader->Clear();
    }
    std::filesystem::remove_all(documents);
    return ContentProblems::GetAll().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
