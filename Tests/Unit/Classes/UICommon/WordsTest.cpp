/*
 * Searches the texts of the current locale for words that the glossary bans in favour of one
 * agreed name, and reports the key of a text that uses one.
 */
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/EngineTest.h"

#include <regex>

using namespace Pelma;

namespace
{
class Words : public Testing::EngineTest
{
protected:
    void SetUp() override { LocalizationSystem::Init(); }
};
} // namespace

// Each thing has one name in the English texts: the names that crept in beside it are kept out.
TEST_F(Words, EveryThingGoesByOneNameInTheEnglishTexts)
{
    const struct
    {
        const wchar_t* name;
        // A regular expression for the names to keep out. The first lets "tank destroyer" pass, as
        // a k stands before the blank, but catches "a destroyer".
        const wchar_t* others;
    } glossary[] = {
        {L"tank destroyer", LR"(\bTDs?\b|(^|[^k] )[Dd]estroyers?\b)"},
        {L"artillery", LR"(\bSPGs?\b|[Ss]elf-propelled)"},
        {L"game centre", LR"([Gg]ame [Cc]enter)"},
        {L"standard account", LR"([Bb]asic account|[Bb]ase account)"},
        {L"service record", LR"([Mm]y progress|Service Record)"},
        {L"device (equipment is the consumables')", LR"([Bb]uy equipment)"},
    };
    const auto strings = LocalizationSystem::GetStringsForCurrentLocale();
    // With few or no strings loaded the loops below would pass without having searched anything.
    ASSERT_GT(strings.size(), 500u);
    for (const auto& [name, others] : glossary)
    {
        const std::wregex pattern(others);
        for (const auto& [key, text] : strings)
        {
            EXPECT_FALSE(std::regex_search(text, pattern)) << std::string(key.begin(), key.end()) << " names the "
                                                           << std::string(name, name + wcslen(name)) << " otherwise";
        }
    }
}
