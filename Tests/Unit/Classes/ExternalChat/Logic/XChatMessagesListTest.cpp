/*
 * Drives a chat message list inside the garage fixture and checks what it measures, places and
 * paints. Messages are posted to the list, or put in a store that is handed to it, and get their
 * heights there. The cells exist only after the list's control is updated, which the tests do by
 * hand before they look at the placed controls. Taps come back through the listener interface that
 * the fixture itself implements. The last test covers the clean-up of typed text against the font
 * of the same list.
 */
#include "Classes/ExternalChat/Logic/XChatMessagesList.h"

#include "Classes/ExternalChat/UI/ChatMsgListControl.h"
#include "Classes/ExternalChat/UI/XChatMessagingPanel.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

#include <map>

using namespace Pelma;

namespace
{
using Item = XChatMessagesStorage::CellDataItem;

/// The veteran's garage, and a message list of 600 x 400 in it. There are no frames: the test runs the list's.
class XChatMessagesListTest : public GarageWidgetTest, public XChatMessagesList::Listener
{
protected:
    void SetUp() override
    {
        // The base set-up has to run before root is used below.
        GarageWidgetTest::SetUp();
        parent = MakeRef<UIControl>(Rect(0, 0, 600, 400));
        root->AddControl(parent.Get());
        messages = std::make_unique<XChatMessagesList>(parent.Get());
        messages->SetListener(this);
    }

    // Every message carries the same time stamp, and the store keeps equal stamps in the order of
    // posting, so the first message posted is item 0, the next item 1.
    static Item Message(const std::string& from, const std::string& text, int type = Item::TYPE_CHAT)
    {
        Item item;
        item.from = from;
        item.SetMsg(text);
        item.SetTimeStamp(1'700'000'000);
        item.type = type;
        return item;
    }

    /// The cells placed now, by item index.
    std::map<int, UIControl*> Cells()
    {
        // No frames run here, so this update is what places the cells. Without it the page would
        // still show the state before the last post or scroll.
        messages->GetControl()->Update(0.016f);
        std::map<int, UIControl*> cells;
        for (const auto& [index, control] : messages->GetControl()->GetPage().GetShown())
        {
            // The map holds bare pointers. They are good only while the list keeps these controls,
            // so call Cells() again after a change.
            cells[index] = control.Get();
        }
        return cells;
    }

    static UIStaticText* Text(UIControl* cell, const char* name) { return cell->FindByName<UIStaticText>(name); }

    void OnChatItemSelected(const Item& item, int index) override { taps.emplace_back(item.from, index); }

    RefPtr<UIControl> parent;
    std::unique_ptr<XChatMessagesList> messages;
    std::vector<std::pair<std::string, int>> taps;
};

TEST_F(XChatMessagesListTest, AWrappedMessageGrowsItsCellAndEveryOtherRowIsShaded)
{
    messages->PostMessage(Message("Harrow", "Hi"));
    // Two runs of 400 letters with one space between them cannot fit a width of 600, so the text
    // must wrap.
    messages->PostMessage(Message("Harrow", std::string(400, 'w') + " " + std::string(400, 'w')));
    const std::deque<Item>& items = messages->GetStorage()->items;
    ASSERT_EQ(items.size(), 2u);
    const float minimum = messages->GetMinimumItemControlHeight();
    EXPECT_FLOAT_EQ(items[0].height, minimum);
    EXPECT_GT(items[1].height, minimum + 20);
    EXPECT_FLOAT_EQ(messages->GetTotalItemsHeight(), items[0].height + items[1].height);

    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    // The shade follows the item index: item 0 goes without the background, item 1 has it.
    EXPECT_FALSE(cells.at(0)->FindByName("chatMsgCellBg")->GetVisible());
    EXPECT_TRUE(cells.at(1)->FindByName("chatMsgCellBg")->GetVisible());
    EXPECT_EQ(Text(cells.at(0), "fromName")->GetText(), L"Harrow:");
    EXPECT_FLOAT_EQ(cells.at(1)->GetSize().y, items[1].height);
}

TEST_F(XChatMessagesListTest, ColoursTellOwnLinesModeratorsAndWarnings)
{
    // A line counts as the player's own when its sender equals his name; no flag is set for it.
    Item own = Message(Hub().GetPlayerName(), "mine");
    Item moderator = Message("Marshal", "rules");
    moderator.fromModerator = true;
    // The warning also bears the player's name, so the check at index 2 shows that the type takes
    // precedence over the colour of own lines.
    const Item warning = Message(Hub().GetPlayerName(), "gone", Item::TYPE_WARNING);
    const Item system = Message("", "joined", Item::TYPE_SYSTEM);
    for (const Item& item : {own, moderator, warning, system})
    {
        messages->PostMessage(item);
    }
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(Text(cells.at(0), "msgText")->GetTextColor(), XChatMessagesList::MSG_OWN_TEXT_COLOR);
    EXPECT_EQ(Text(cells.at(1), "msgText")->GetTextColor(), XChatMessagesList::MSG_TEXT_COLOR);
    // A moderator stands out by the nick alone; his text keeps the ordinary colour checked above.
    EXPECT_EQ(Text(cells.at(1), "fromName")->GetTextColor(), XChatMessagesList::NICK_MODERATOR_COLOR);
    EXPECT_EQ(Text(cells.at(2), "msgText")->GetTextColor(), XChatMessagesList::MSG_WARNING_COLOR);
    EXPECT_EQ(Text(cells.at(3), "msgText")->GetTextColor(), XChatMessagesList::MSG_SYSTEM_COLOR);
    // With no sender the name stays empty, without the colon that follows "Harrow" in the test
    // above.
    EXPECT_EQ(Text(cells.at(3), "fromName")->GetText(), L"");
}

TEST_F(XChatMessagesListTest, AStoreFilledUnseenIsMeasuredOnceShownAndTapsNameTheMessage)
{
    const auto store = MakeRef<XChatMessagesStorage>();
    // The items go straight into the store, past the list, so nothing has measured them yet and
    // the store is left marked for it.
    for (int index = 0; index < 30; ++index)
    {
        store->AddItem(Message("Harrow", "line " + std::to_string(index)));
    }
    ASSERT_TRUE(store->needsMeasure);
    messages->SetStorage(store.Get());
    EXPECT_FALSE(store->needsMeasure);
    // Each text is one short line and takes the minimum height, so the total is exactly 30 times
    // that.
    EXPECT_FLOAT_EQ(store->totalHeight, 30 * messages->GetMinimumItemControlHeight());
    const auto cells = Cells();
    ASSERT_TRUE(cells.contains(29));
    // The newest item sits at the top edge, with older ones below it.
    EXPECT_FLOAT_EQ(cells.at(29)->GetPosition().y, 0);

    cells.at(29)->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
    // The tap reports the index in the store, 29, and not the place on screen, where this cell is
    // the first.
    EXPECT_EQ(taps, (std::vector<std::pair<std::string, int>>{{"Harrow", 29}}));
}

TEST_F(XChatMessagesListTest, AVeryLongBodyIsKeptWholeShownAndScrolledThrough)
{
    std::string body;
    for (int word = 0; body.size() < 200'000; ++word)
    {
        body += "word" + std::to_string(word % 10) + " ";
    }
    // Each word adds 6 characters, so the loop stops at 33,334 words, or 200,004 characters.
    // Cutting the last 4 gives the exact length that the checks below expect.
    body.resize(200'000);
    messages->PostMessage(Message("Harrow", body));
    const Item& kept = messages->GetStorage()->items.back();
    EXPECT_EQ(kept.msg.size(), 200'000u);
    EXPECT_GT(kept.height, 1000);

    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Text(cells.at(0), "msgText")->GetText().size(), 200'000u);
    // The scroll bar takes the content down through the message.
    messages->GetControl()->OnViewPositionChanged(nullptr, kept.height / 2);
    // The new offset reaches the cells only with an update.
    messages->GetControl()->Update(0.016f);
    EXPECT_FLOAT_EQ(messages->GetControl()->GetScrollOffset(), kept.height / 2);
    // Offset and position have opposite signs: with a height of 5000, an offset of 2500 puts the
    // top of the cell at -2500.
    EXPECT_FLOAT_EQ(messages->GetControl()->GetPage().GetShown().front().second->GetPosition().y, -kept.height / 2);
}
} // namespace

namespace
{
TEST_F(XChatMessagesListTest, TypedTextKeepsWhatTheMessageFontDrawsAndLosesItsOuterSpace)
{
    const Font* font = messages->GetFont();
    ASSERT_TRUE(font);
    // A control character and one of the private-use area, which no face of the game has.
    std::string text = XChatMessagingPanel::FilterStringForFont("  Hello\x01 w\xEE\x80\x80orld \xD0\x96  ", font);
    // The three bytes EE 80 80 are one UTF-8 character and go together, while the two-byte letter
    // D0 96 stays whole. The filter leaves the outer spaces; removing them is the separate step
    // that follows.
    EXPECT_EQ(text, "  Hello world \xD0\x96  ");
    XChatMessagingPanel::TrimWhitespace(text);
    EXPECT_EQ(text, "Hello world \xD0\x96");

    // Filtering leaves three spaces here and trimming then leaves nothing, so input without a
    // drawable character ends up empty.
    std::string blank = XChatMessagingPanel::FilterStringForFont("\x01\x02   ", font);
    XChatMessagingPanel::TrimWhitespace(blank);
    EXPECT_EQ(blank, "");
}
} // namespace
