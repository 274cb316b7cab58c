/*
 * Puts rows of the news list on a test screen, hands them system messages and checks the texts,
 * icon frames and positions that follow; a separate test checks how a description is cut to its
 * summary. Row clones the prototype from a YAML layout, and the tests then call SetSysMessage on
 * that one cell again and again. A row therefore carries state from message to message, and
 * several checks rest on what the previous message left or had to clear. TextOf, Entries and
 * IsShown find controls by name or path, so renaming a control in a layout breaks these tests.
 */
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/News/NewsCell.h"
#include "Classes/Hangar/News/NewsNotificationBattleCell.h"
#include "Classes/Hangar/News/NewsNotificationInvoiceCell.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

#include <string>
#include <vector>

using namespace Pelma;
using testing::ElementsAre;
using testing::HasSubstr;
using SysMessage = SystemMessages::SysMessage;

namespace
{
class NewsNotificationCellsTest : public Testing::UITest
{
protected:
    // The expected sentences are localized texts, so the strings are loaded before a row formats
    // its first message.
    NewsNotificationCellsTest() { LocalizationSystem::Init(); }

    /// The row of a layout, as the tab makes it: a clone of the prototype, on the screen.
    template <class Cell>
    Cell* Row(const std::string& layout)
    {
        // The holder and the prototype inside it last only for this call; the test works on the
        // clone.
        const auto holder = MakeRef<UIControl>();
        ControlBinder::Load(holder.Get(), layout);
        RefPtr<UIControl> clone = ControlBinder(holder.Get()).Get("Root")->Clone();
        // Null if the root of the layout is of another class, so Cell has to match what the layout
        // creates.
        auto* cell = dynamic_cast<Cell*>(clone.Get());
        // The local reference to the clone ends with this function, so the raw pointer returned
        // stays usable through the screen that took the control.
        screen->AddControl(clone.Get());
        return cell;
    }

    static std::wstring TextOf(UIControl* cell, std::string_view name)
    {
        return ControlBinder(cell).Get<UIStaticText>(name)->GetText();
    }

    /// The texts of a line's box in order, each with the comma that its icon carries.
    static std::vector<std::wstring> Entries(UIControl* cell, std::string_view line)
    {
        std::vector<std::wstring> shown;
        for (const RefPtr<UIControl>& entry : ControlBinder(cell).Get(std::string(line) + "/Box")->GetChildren())
        {
            // The casts are unchecked: entries and their children must be static texts. An entry
            // "100" whose icon carries a comma gives "100|,", and one whose icon has no text gives
            // "100|".
            std::wstring text = static_cast<UIStaticText&>(*entry).GetText();
            for (const RefPtr<UIControl>& child : entry->GetChildren())
            {
                text += L"|" + static_cast<UIStaticText&>(*child).GetText();
            }
            shown.push_back(text);
        }
        return shown;
    }

    static bool IsShown(UIControl* cell, std::string_view name)
    {
        // Being shown means being attached to a parent here; the visibility flag is not looked at.
        // Find is used because a line taken out of the row may not be there to be found.
        UIControl* control = ControlBinder(cell).Find(name);
        return control && control->GetParent();
    }
};

RefPtr<SysMessage> Invoice(OC::Tab data)
{
    return MakeRef<SysMessage>(SystemMessages::InvoiceReceived, 1, OC::Val(std::move(data)));
}
} // namespace

TEST_F(NewsNotificationCellsTest, AGiftOrACompensationReadsAsOneSentence)
{
    // The definitions, for an item gift to be looked up in.
    Items items;
    items.Init();
    auto* cell = Row<NewsNotificationCell>("NewsNotificationSystemCell.yaml");
    // The order of the table matters at its end: the sentence of the last entry is what an unknown
    // kind of gift must leave in place below.
    const struct
    {
        // An amount of zero is left out of the sentence, gold is named before credits, and
        // thousands are set apart by a space, so 12000 reads "12 000". An item gift without an
        // itemCD leaves both kind and name blank but still counts its pieces.
        OC::Tab gift;
        const wchar_t* text;
    } gifts[] = {
        {{{"type", "money"}, {"credits", 0}, {"gold", 500}}, L"A gift: 500 gold."},
        {{{"type", "money"}, {"credits", 1500}, {"gold", 0}}, L"A gift: 1 500 credits."},
        {{{"type", "money"}, {"credits", 300}, {"gold", 20}}, L"A gift: 20 gold and 300 credits."},
        {{{"type", "xp"}, {"amount", 12000}}, L"A gift: 12 000 free experience."},
        // An item that no definition knows keeps its kind; only its own name is blank.
        {{{"type", "item"}, {"amount", 3}, {"itemCD", ItemCompactDescr(ItemType::Gun, Nations::UK, 999).GetValue()}},
         L"A gift: Gun , 3 pieces."},
        {{{"type", "item"}, {"amount", 1}}, L"A gift:  , 1 piece."},
        {{{"type", "premium"}, {"amount", 1}}, L"A gift: 1 day of premium account."},
        {{{"type", "premium"}, {"amount", 7}}, L"A gift: 7 days of premium account."},
    };
    for (const auto& [gift, text] : gifts)
    {
        cell->SetSysMessage(MakeRef<SysMessage>(SystemMessages::GiftReceived, 1, OC::Val(gift)).Get());
        EXPECT_EQ(TextOf(cell, "Description"), text);
    }
    // A gift of a kind that the game does not know leaves the row as it was.
    cell->SetSysMessage(MakeRef<SysMessage>(SystemMessages::GiftReceived, 1, OC::Val(OC::Tab{{"type", "hat"}})).Get());
    EXPECT_EQ(TextOf(cell, "Description"), L"A gift: 7 days of premium account.");

    // Flags that are true add a phrase and the false one must not: premium and repair appear
    // joined by a comma, while shells stay out.
    const OC::Tab compensation{{"premium", true}, {"ammo", false}, {"repair", true}};
    cell->SetSysMessage(
        MakeRef<SysMessage>(SystemMessages::ServerDowntimeCompensation, 1, OC::Val(compensation)).Get());
    // Kept for the end of the test as well, where messages without a formatter must leave this
    // very sentence.
    const std::wstring sentence = TextOf(cell, "Description");
    EXPECT_THAT(sentence, HasSubstr(L"a day of premium account"));
    EXPECT_THAT(sentence, HasSubstr(L"free repairs"));
    EXPECT_THAT(sentence, HasSubstr(L", "));
    EXPECT_THAT(sentence, testing::Not(HasSubstr(L"shells")));
    EXPECT_EQ(ControlBinder(cell).Get("Image")->GetBackground()->GetFrame(), NewsNotificationCell::ICON_SYSTEM);

    // No formatter, and no failure.
    for (const int type : {3, 12, 33, -1})
    {
        cell->SetSysMessage(MakeRef<SysMessage>(static_cast<SystemMessages::eType>(type), 1, OC::Val(5)).Get());
    }
    EXPECT_EQ(TextOf(cell, "Description"), sentence);
}

TEST_F(NewsNotificationCellsTest, AnInvoiceSplitsWhatCameAndWhatWentEachAmountWithItsIconAndCommas)
{
    auto* cell = Row<NewsNotificationInvoiceCell>("NewsNotificationInvoiceCell.yaml");
    // Taken before the first message, while the layout's own positions still hold; this is the
    // height of the upper line.
    const float upper = ControlBinder(cell).Get("Accrued")->GetPosition().y;

    // The sign picks the line: -300 goes to Debited, and Accrued leaves the row. Debited then
    // moves up into the empty place, which the comparison with upper checks.
    cell->SetSysMessage(Invoice({{"assetType", 2}, {"amount", -300}, {"at", 0}}).Get());
    EXPECT_FALSE(IsShown(cell, "Accrued"));
    EXPECT_THAT(Entries(cell, "Debited"), ElementsAre(L"-300|"));
    EXPECT_EQ(ControlBinder(cell).Get("Debited")->GetPosition().y, upper);
    EXPECT_EQ(ControlBinder(cell).Get("Image")->GetBackground()->GetFrame(), NewsNotificationCell::ICON_MONEY);
    EXPECT_EQ(TextOf(cell, "Date"), L"N/A");

    // The same row again, for another message: nothing of the last one stays.
    const OC::Tab data{{"gold", 100}, {"credits", -500}, {"freeXP", 40}, {"premium", 3}, {"slots", 2}};
    cell->SetSysMessage(Invoice({{"assetType", 4}, {"data", data}}).Get());
    // Accrued was taken out by the message before, so this also proves that the row can bring a
    // line back. It is an assertion because the positions and paths below need both lines.
    ASSERT_TRUE(IsShown(cell, "Accrued") && IsShown(cell, "Debited"));
    EXPECT_LT(ControlBinder(cell).Get("Accrued")->GetPosition().y, ControlBinder(cell).Get("Debited")->GetPosition().y);
    // Each comma closes the entry before it, right after its last figure or icon, rather than opening the next one
    // a box's gap away: after a currency it rides on the icon, just past its picture.
    EXPECT_THAT(Entries(cell, "Accrued"), ElementsAre(L"100|,", L"40|,", L"premium days:|3,", L"garage slots:|2"));
    // A single entry is also the last one, so its icon carries no comma and nothing follows the
    // bar.
    EXPECT_THAT(Entries(cell, "Debited"), ElementsAre(L"-500|"));
    for (const char* name : {"Accrued/Box/Gold/GoldIcon", "Accrued/Box/Xp/XpIcon"})
    {
        SCOPED_TRACE(name);
        auto* icon = ControlBinder(cell).Get<UIStaticText>(name);
        const Sprite* picture = icon->GetBackground()->GetSprite();
        // Stops here if there is no sprite, since the next line reads its size.
        ASSERT_NE(picture, nullptr);
        // The comma is the icon's own text, so the control has to be as wide as picture and comma
        // together.
        EXPECT_FLOAT_EQ(icon->GetSize().x, picture->GetSize().x + icon->GetTextSize().x);
        EXPECT_LT(icon->GetTextSize().x, 8) << "as wide as a comma";
    }
    // The value is a child of its label, so the label's width must reach the child's left edge
    // plus its text, and 2 more.
    auto* days = ControlBinder(cell).Get<UIStaticText>("Accrued/Box/PremiumLabel/Premium");
    EXPECT_FLOAT_EQ(ControlBinder(cell).Get("Accrued/Box/PremiumLabel")->GetSize().x,
                    days->GetRect().x + days->GetTextSize().x + 2)
        << "the labelled entry ends with its value and comma";

    // Once more, so that a row used again carries no comma of the last message where it now ends.
    cell->SetSysMessage(Invoice({{"assetType", 4}, {"data", OC::Tab{{"premium", 3}, {"gold", 5}}}}).Get());
    EXPECT_THAT(Entries(cell, "Accrued"), ElementsAre(L"5|,", L"premium days:|3"));
}

TEST_F(NewsNotificationCellsTest, ABattleRowSumsItsIncomeAndMarksOnlyADoubledVictory)
{
    auto* cell = Row<NewsNotificationBattleCell>("NewsNotificationBattleCell.yaml");
    // Both conditions are needed for the mark: a draw or defeat with a factor of 2 stays unmarked,
    // and so does a victory with a factor of 1. The doubled victory comes last because the text of
    // XpX2 is read after the loop.
    const struct
    {
        int outcome;
        int dailyFactor;
        const wchar_t* result;
        int frame;
        bool doubled;
    } battles[] = {
        {0, 2, L"Draw", NewsNotificationCell::ICON_DRAW, false},
        {1, 1, L"Victory!", NewsNotificationCell::ICON_VICTORY, false},
        {-1, 2, L"Defeat", NewsNotificationCell::ICON_DEFEAT, false},
        {1, 2, L"Victory!", NewsNotificationCell::ICON_VICTORY, true},
    };
    for (const auto& battle : battles)
    {
        const auto result = MakeRef<BattleResultsStructs::ShortResultData>();
        result->isWinner = battle.outcome;
        result->dailyXPFactor = battle.dailyFactor;
        // Contribution and penalty are added to the income: 1000 + 200 + 50 gives "1 250" credits,
        // and 300 + 20 gives "320" experience. The daily factor does not change these sums.
        result->credits = 1000;
        result->creditsContributionOut = 200;
        result->creditsPenalty = 50;
        result->xp = 300;
        result->xpPenalty = 20;
        cell->SetSysMessage(MakeRef<SystemMessages::BattleResultSysMessage>(1, result).Get());
        EXPECT_EQ(TextOf(cell, "Result"), battle.result);
        EXPECT_EQ(ControlBinder(cell).Get("Image")->GetBackground()->GetFrame(), battle.frame);
        EXPECT_EQ(ControlBinder(cell).Get("XpX2")->GetVisible(), battle.doubled) << battle.outcome;
        EXPECT_EQ(TextOf(cell, "IncomeCredits"), L"1 250");
        EXPECT_EQ(TextOf(cell, "IncomeXp"), L"320");
    }
    EXPECT_EQ(TextOf(cell, "XpX2"), L"x2 experience");
    // The line after the outcome begins where the outcome's text ends.
    const auto* outcome = ControlBinder(cell).Get<UIStaticText>("Result");
    // The outcomes differ in length, so the start is compared with the measured width of the text
    // and not with a fixed position.
    EXPECT_GT(ControlBinder(cell).Get("Description")->GetRect().x, outcome->GetRect().x + outcome->GetTextSize().x);
}

TEST_F(NewsNotificationCellsTest, APressedRowIsShadedUntilTheFingerLeavesOrTheTouchEnds)
{
    auto* cell = Row<NewsNotificationBattleCell>("NewsNotificationBattleCell.yaml");
    cell->SetPosition({0, 100});
    RunFrames();
    // A pressed row is told by its background, which is drawn as a fill while the shade is on.
    const auto shaded = [cell] { return cell->GetBackground()->GetDrawType() == UIControlBackground::DRAW_FILL; };
    // Taken after the row has been moved, or the press would aim at its former place.
    const Vector2 inside = CentreOf(cell);

    Press(inside);
    EXPECT_TRUE(shaded());
    Move({inside.x, inside.y + 300});
    EXPECT_FALSE(shaded());
    // Ends the first touch outside the row, so that the second press starts afresh and tests
    // lifting the finger inside.
    Release({inside.x, inside.y + 300});

    Press(inside);
    EXPECT_TRUE(shaded());
    Release(inside);
    EXPECT_FALSE(shaded());
}

TEST(NewsCellTest, TheSummaryIsWhatLiesInsideTheDivLessTheLineBreakAfterIt)
{
    // The two characters after the opening tag are dropped whatever they are, "\r\n" and ".."
    // alike; with one lone "\n" inside, the summary is empty. Without both tags the text comes
    // back whole, and with the tags in reverse order the summary is empty.
    const struct
    {
        const wchar_t* description;
        const wchar_t* summary;
    } cases[] = {
        {L"<div>\r\nThe text</div>", L"The text"},
        {L"before <div>..text</div> after", L"text"},
        {L"no tags at all", L"no tags at all"},
        {L"<div>only an opening", L"<div>only an opening"},
        {L"<div>\n</div>", L""},
        {L"</div> before <div>", L""},
    };
    for (const auto& [description, summary] : cases)
    {
        EXPECT_EQ(NewsCell::ExtractSummary(description), summary) << description;
    }
}
