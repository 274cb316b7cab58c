/*
 * Runs the hangar's drop-down menu on its real layouts, with the test moving the clock. The
 * controller takes the menu and its button, moves the button between header and menu as the menu
 * opens and closes, and reports each stage through messages. Rows are added by tag and changed
 * through their items, and the list shows the changes after a refresh and some frames.
 */
#include "Classes/Hangar/Menu/UIHangarMenuController.h"

#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
// The header is loaded as well, because the button belongs to it while the menu is closed.
constexpr char kLayout[] = R"(
import: [UI/Lobby/Header.yaml, UI/Lobby/HangarMenu.yaml]
header (LobbyHeader): {}
hangarMenu (HangarMenu): {fill: 0}
)";

class HangarMenuTest : public Testing::UITest
{
protected:
    HangarMenuTest()
    {
        LocalizationSystem::Init();
        UIYamlLoader::Load(screen.Get(), WriteResource("UI/MenuTest.yaml", kLayout));
        menu = MakeRef<UIHangarMenuController>(Find("hangarMenu"), Find("menuButton"));
    }

    static std::wstring BadgeOf(const UIControl* owner)
    {
        return owner->FindByName<UIStaticText>("UnreadNews")->GetText();
    }

    RefPtr<UIHangarMenuController> menu;
};
} // namespace

TEST_F(HangarMenuTest, ItCanBeOpenedAgainWhileItCloses)
{
    std::vector<std::string> heard;
    menu->SetMenuShownMessage([&] { heard.push_back("shown"); });
    menu->SetCloseMessage([&] { heard.push_back("closing"); });
    menu->SetMenuHiddenMessage([&] { heard.push_back("hidden"); });

    // The return value tells whether the menu was open before the call, so false means that this
    // call opens it.
    EXPECT_FALSE(menu->SwitchMenuState());
    Advance(0.5f);
    EXPECT_TRUE(menu->SwitchMenuState());
    Advance(0.1f);
    // Only 0.1 s into closing, the menu counts as closed and opens again. The interrupted closing
    // never reports "hidden", which is why that is heard once against two of "closing".
    EXPECT_FALSE(menu->SwitchMenuState());
    Advance(0.5f);
    EXPECT_TRUE(menu->IsMenuOpen());
    EXPECT_EQ(Find("menuButton")->GetParent(), Find("hangarMenu"));

    menu->CloseMenu();
    Advance(0.5f);
    EXPECT_EQ(Find("menuButton")->GetParent(), Find("header"));
    EXPECT_THAT(heard, ElementsAre("shown", "closing", "shown", "closing", "hidden"));
}

TEST_F(HangarMenuTest, TheButtonAddsUpTheCountsOfItsRowsButNotTheirMarks)
{
    menu->AddItem(0, "hangar menu news", {}, false, 1, true);
    menu->AddItem(0, "hangar menu squad", {}, false, 2, true);
    menu->AddItem(0, "hangar menu profile", {}, false, 3, true);
    menu->GetMenuItemByTag(1).unread = 2;
    menu->GetMenuItemByTag(2).unread = 5;
    menu->GetMenuItemByTag(3).badgeText = L"!";
    // No row has this tag, so the 40 must not reach the button: its total is 2 + 5 = 7, and the
    // "!" adds nothing.
    menu->GetMenuItemByTag(99).unread = 40;
    menu->ShowMenu();

    const auto badgesOfRows = [this] {
        menu->Refresh();
        RunFrames();
        std::vector<std::wstring> badges;
        for (const UIListCell* cell : screen->FindByName<UIList>("menuList")->GetVisibleCells())
        {
            badges.push_back(BadgeOf(cell));
        }
        return badges;
    };
    EXPECT_THAT(badgesOfRows(), ElementsAre(L"2", L"5", L"!"));
    EXPECT_EQ(BadgeOf(Find("menuButton")), L"7");

    // A count of zero shows as an empty badge, not as "0".
    menu->GetMenuItemByTag(1).unread = 0;
    menu->GetMenuItemByTag(3).badgeText.clear();
    EXPECT_THAT(badgesOfRows(), ElementsAre(L"", L"5", L""));
}

TEST_F(HangarMenuTest, OnAScreenTooShortForAllRowsTheyShareTheListSoThatNoneIsCutOff)
{
    for (std::uint32_t tag = 1; tag <= 7; ++tag)
    {
        menu->AddItem(0, "hangar menu news", {}, false, tag, true);
    }
    const auto rows = [this](float screenHeight) {
        Find("hangarMenu")->SetSize({960, screenHeight});
        menu->ShowMenu();
        menu->Refresh();
        RunFrames();
        const UIList* list = screen->FindByName<UIList>("menuList");
        std::vector<float> bottoms;
        for (const UIListCell* cell : list->GetVisibleCells())
        {
            // The line is one unit high, so it must move up with the foot of a row that has
            // shrunk.
            EXPECT_EQ(cell->FindByName("line")->GetPosition().y + 1, cell->GetSize().y) << "its line at its foot";
            bottoms.push_back(cell->GetPosition().y + cell->GetSize().y);
        }
        EXPECT_LE(bottoms.back(), list->GetSize().y) << screenHeight;
        return bottoms;
    };
    EXPECT_THAT(rows(768), ElementsAre(77, 154, 231, 308, 385, 462, 539)) << "a tablet's rows as they are";
    // Seven rows of 77 need 539. Here each gets 72, and the last ends at 7 x 72 = 504.
    EXPECT_THAT(rows(640), ElementsAre(72, 144, 216, 288, 360, 432, 504)) << "a phone's share its list";
}
