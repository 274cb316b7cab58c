/*
 * Compares the tutorial's localized texts with each other and with the item cache. The fixture
 * initialises the localization after the base set-up, and both tests look texts up through its
 * helper, which gives an optional. One test walks the lesson names and compares two texts of each;
 * the other starts from an item in the cache and searches two texts for its name.
 */
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/ItemsTest.h"

#include <cwctype>

using namespace Pelma;

namespace
{
class LessonTextsTest : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        LocalizationSystem::Init();
    }

    static std::optional<std::wstring> Text(const std::string& key)
    {
        // Widens the key byte by byte, which is right for ASCII keys only.
        return LocalizationSystem::FindLocalizedString(std::wstring(key.begin(), key.end()));
    }

    static std::wstring Lower(std::wstring text)
    {
        for (wchar_t& c : text)
        {
            // The folding follows the current C locale, so both sides of a comparison have to pass
            // through here.
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        }
        return text;
    }
};
} // namespace

TEST_F(LessonTextsTest, TheBannerOfACompletedLessonNamesItsTaskAsTheObjectiveDid)
{
    int compared = 0;
    for (const char* name : TutorialIds::TutorialLessonNames)
    {
        const auto objective = Text(std::string("#hangar_tutorial:task/") + name);
        const auto banner = Text(std::string("#hangar_tutorial:task/") + name + "/short");
        // The strings are compared raw, so an objective with a "%(" placeholder is left out, as is
        // a lesson that lacks either text.
        if (!objective || !banner || objective->find(L"%(") != std::wstring::npos)
        {
            continue;
        }
        EXPECT_EQ(*banner, *objective) << name;
        ++compared;
    }
    // Keeps the test from passing by skipping: eleven compared pairs already fail it.
    EXPECT_GE(compared, 12);
}

TEST_F(LessonTextsTest, TheEquipmentLessonNamesTheItemItLeadsTo)
{
    // The lesson points at the cell of the equipment that the platform numbers 20 ("equipment_cell_20").
    const Equipment* taught = nullptr;
    for (const auto& [id, equipment] : Cache().GetEquipments())
    {
        if (equipment->tarvoId == 20)
        {
            taught = equipment.Get();
        }
    }
    ASSERT_NE(taught, nullptr);
    const std::wstring item = Lower(LocalizedString(taught->userString));
    EXPECT_NE(Lower(*Text("#hangar_tutorial:task/equipment")).find(item), std::wstring::npos) << item;
    EXPECT_NE(Lower(*Text("#hangar_tutorial:consumables/task_consumables/hint2")).find(item), std::wstring::npos);
}
