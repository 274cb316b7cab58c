// The game's own English: its strings (with the texts of the items, skills and medals), the raw texts of its layouts
// and the quests that the development server deals. One thing has one name in all of them.
#include "DevServer/Economy/Rules/Quests.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace Pelma;

namespace
{
struct Text
{
    std::string where; ///< a string key, or a layout file and line
    std::wstring text;
};

void Collect(const YamlNode& node, const std::string& file, std::vector<Text>& texts)
{
    for (const YamlNode& child : node)
    {
        if (child.GetKey() == "rawText" && child.GetCount() == 0)
        {
            texts.push_back({file + ":" + std::to_string(child.GetLine()), child.AsWString()});
        }
        Collect(child, file, texts);
    }
}

void Collect(const OC::Val& value, std::vector<Text>& texts)
{
    if (value.isString())
    {
        texts.push_back({"a quest of the development server", UTF8Utils::EncodeToWideString(value.string())});
    }
    else if (value.isContainer())
    {
        for (const OC::Val& child : value.values())
        {
            Collect(child, texts);
        }
    }
}

class WordingTest : public Testing::EngineTest
{
protected:
    void SetUp() override
    {
        for (const YamlNode& entry : YamlParser::Load("~res:/Strings/en.yaml"))
        {
            strings[entry.GetKey()] = entry.AsWString();
            texts.push_back({entry.GetKey(), entry.AsWString()});
        }
        for (const String& folder : FilePath::GetResourcesFolders())
        {
            const std::filesystem::path layouts = std::filesystem::path(folder) / "UI";
            if (!std::filesystem::is_directory(layouts))
            {
                continue;
            }
            for (const auto& file : std::filesystem::recursive_directory_iterator(layouts))
            {
                if (file.path().extension() == ".yaml")
                {
                    const std::string name = std::filesystem::relative(file.path(), folder).string();
                    Collect(YamlParser::Load(FilePath("~res:/") + name), name, texts);
                }
            }
        }
        Collect(OC::Val(DevServer::Quests::Descriptions()), texts);
        ASSERT_GT(strings.size(), 1000U);
    }

    std::wstring Of(const std::string& key) const
    {
        const auto found = strings.find(key);
        return found == strings.end() ? L"(no such string: " + UTF8Utils::EncodeToWideString(key) + L")"
                                      : found->second;
    }

    std::map<std::string, std::wstring> strings;
    std::vector<Text> texts;
};

TEST_F(WordingTest, NoTextCallsAThingByAnotherNameThanTheGameDoes)
{
    const struct
    {
        const wchar_t* refused;
        const char* word;
    } refusals[] = {
        {L"\\bhangars?\\b", "garage"},
        {L"\\btiers?\\b", "level"},
        {L"\\bconver(t|ts|ted|ting|sion)\\b", "exchange"},
        {L"\\bequipment\\b", "consumables"},
        {L"\\bleave squad\\b", "leave the squad"},
        {L"\\bresearch costs\\b|^research for$", "research cost"},
        {L"\\bbuy crew experience\\b", "exchange experience"},
        {L"\\b(war college|regiment\\b(?! school))", "the school's name"},
        {L"(^|[^0-9 ])1 (days|hours|pieces|slots|vehicles|battles)\\b", "the singular"},
        {L"\\btraining grounds?\\b", "proving ground, the training's map"},
        {L"\\bburnt\\b", "burned"},
        {L"\\barmor(s|ed)?\\b", "armour, as it writes centre"},
    };
    for (const auto& [refused, word] : refusals)
    {
        const std::wregex pattern(refused, std::regex::icase | std::regex::ECMAScript);
        for (const Text& text : texts)
        {
            EXPECT_FALSE(std::regex_search(text.text, pattern))
                << text.where << " says \"" << UTF8Utils::EncodeToUTF8(text.text) << "\" where the game says " << word;
        }
    }
}

TEST_F(WordingTest, AButtonAndWhatItOpensNameTheThingAlike)
{
    const std::vector<std::vector<std::string>> alike = {
        {"#crew:skills/forceTrain", "#crew:skills/exchange/title"},
        {"garage/leaveSquad", "SQUAD_CHAT_DISBAND"},
        {"Exit to Hangar", "#hangar_showcase:ToHangarButton", "SQUAD_NOTIFICATION_TO_GARAGE"},
        {"#modules_tech_tree:ResearchDescription", "RESEARCH_DIALOG_COST", "techTree/modules/xpCost"},
        // The crew's schools, on the crew screen and in the showcase.
        {"#crew:mastery/school/50", "#hangar_showcase:BaseTraining"},
        {"#crew:mastery/school/75", "#hangar_showcase:RegimentSchool"},
        {"#crew:mastery/school/100", "#hangar_showcase:TankAcademy"},
    };
    for (const std::vector<std::string>& keys : alike)
    {
        for (const std::string& key : keys)
        {
            EXPECT_EQ(UTF8Utils::EncodeToUTF8(Of(key)), UTF8Utils::EncodeToUTF8(Of(keys.front())))
                << key << " and " << keys.front();
        }
    }
    // The quest's button is the first word of the question that it asks.
    const std::wstring swap = Of("#quests:DescrScreen/Skip");
    EXPECT_TRUE(Of("#quests:DescrScreen/SkipDialog/Descr1").starts_with(swap + L" ")) << UTF8Utils::EncodeToUTF8(swap);
}

TEST_F(WordingTest, AQueuesFiguresAreNamedAlikeOnEveryScreenThatShowsThem)
{
    // The battle queue's screen, the chat's strip above it and the training's queue.
    const std::vector<std::vector<std::string>> alike = {
        {"queue/total", "XChatQueueTotal", "tutorialQueue/count"},
        {"queue/time", "XChatQueueWait", "tutorialQueue/waited"},
    };
    for (const std::vector<std::string>& keys : alike)
    {
        for (const std::string& key : keys)
        {
            EXPECT_EQ(UTF8Utils::EncodeToUTF8(Of(key)), UTF8Utils::EncodeToUTF8(Of(keys.front())))
                << key << " and " << keys.front();
        }
    }
}

TEST_F(WordingTest, AnOutsideServiceIsNamedInASentenceAsAProfileOfYoursOrAsTheService)
{
    // The services' names are plain nouns, "game centre" and "social network" beside "Google", so a sentence that
    // takes one gives it a "your" or a "the" of its own: "bound to game centre" reads as no sentence does.
    const std::wregex determined(L"\\b(your|the) %\\(service_name\\)", std::regex::icase | std::regex::ECMAScript);
    for (const char* service : {"#socialNetwork:FB", "#socialNetwork:GC", "#socialNetwork:GG"})
    {
        const std::wstring name = Of(service);
        EXPECT_FALSE(name.starts_with(L"the ") || name.starts_with(L"your ")) << service;
    }
    std::size_t sentences = 0;
    for (const auto& [key, text] : strings)
    {
        std::size_t slots = 0;
        for (std::size_t at = text.find(L"%(service_name)"); at != std::wstring::npos;
             at = text.find(L"%(service_name)", at + 1))
        {
            ++slots;
        }
        if (slots == 0)
        {
            continue;
        }
        ++sentences;
        const auto named = std::distance(std::wsregex_iterator(text.begin(), text.end(), determined), {});
        EXPECT_EQ(static_cast<std::size_t>(named), slots) << key << ": \"" << UTF8Utils::EncodeToUTF8(text) << "\"";
    }
    EXPECT_GE(sentences, 8U);
}

TEST_F(WordingTest, ANameOfSeveralWordsIsWrittenOneWayWhereverItStandsAlone)
{
    std::map<std::wstring, std::map<std::wstring, std::string>> spellings; // lower case to spelling to a place
    for (const auto& [key, text] : strings)
    {
        const auto spaces = std::ranges::count(text, L' ');
        if (spaces == 0 || spaces > 3)
        {
            continue;
        }
        std::wstring lower = text;
        std::ranges::transform(lower, lower.begin(), [](wchar_t c) { return std::towlower(c); });
        // A label begins with a capital where a sentence takes the same words in small letters.
        std::wstring spelling = text;
        spelling.front() = std::towlower(spelling.front());
        spellings[lower].emplace(spelling, key);
    }
    for (const auto& [lower, ways] : spellings)
    {
        if (ways.size() > 1)
        {
            std::string told;
            for (const auto& [spelling, where] : ways)
            {
                told += " \"" + UTF8Utils::EncodeToUTF8(spelling) + "\" (" + where + ")";
            }
            ADD_FAILURE() << "one name, written" << told;
        }
    }
}

TEST_F(WordingTest, ATextThatCountsDaysOrPiecesHasAFormForOne)
{
    const std::wregex counted(L"(%\\(\\w+\\)|%d) (days|hours|pieces|slots|vehicles|battles)\\b");
    for (const auto& [key, text] : strings)
    {
        if (std::regex_search(text, counted) && !key.ends_with("/one"))
        {
            EXPECT_TRUE(strings.contains(key + "/one")) << key << ": \"" << UTF8Utils::EncodeToUTF8(text) << "\"";
        }
    }
}
} // namespace

TEST_F(WordingTest, ATextLaidOutInPiecesLeavesTheGapBesideItsPartsToTheLine)
{
    // These texts are laid out as a line of pieces, a label for each run of words and a control for each part, with a
    // gap between the pieces; a space beside a part would double that gap.
    const std::wregex spaced(L"[ \\t]%\\(|%\\(\\w+\\)[ \\t]");
    for (const char* key :
         {"HANGAR_NOTIFICATION_PREMIUM_EXPIRE_SOON", "HANGAR_NOTIFICATION_RECEIVED",
          "HANGAR_NOTIFICATION_RECEIVED_VEHICLE", "HANGAR_NOTIFICATION_FRIENDSHIP",
          "#hangar:notification/bonusAvailable", "#hangar_tutorial:hangar/task_reward", "#news:notification/tankBought",
          "#hangar:regionInfo/serverName", "#hangar:regionInfo/playersOnline", "#hangar:Info/Counter_x2/Descr",
          "#skip_tutor:reward", "#nickname:dialog/cost", "#battle_results:Excellent_Battle/increase_reward",
          "TREE_OF_VODUV", "INVENTORY_OPTIONAL_DEVICE_PURCHASE_CONFIRM", "INVENTORY_OPTIONAL_DEVICE_SELL_CONFIRM",
          "#account:Blocks/Korvex/Title"})
    {
        const std::wstring text = Of(key);
        EXPECT_TRUE(text.find(L"%(") != std::wstring::npos && !std::regex_search(text, spaced))
            << key << ": \"" << UTF8Utils::EncodeToUTF8(text) << "\"";
    }
}
