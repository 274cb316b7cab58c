/*
 * Puts the options screen's combo box and the hint on a test screen, taps them and lets time pass,
 * then checks geometry, open state and what the delegate heard. Picks keeps a record of the
 * selections reported to it, so a test can tell a silent change from a reported one. The hints are
 * found again by searching the screen's children, because they are created by a static call and
 * not by the fixture.
 */
#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/Options/Screens/Controls/ComboBox.h"
#include "Classes/Options/Screens/Controls/HintControl.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct Picks final : ComboBoxDelegate
{
    void OnItemSelected(ComboBox*, const std::string& item, int index) override
    {
        // Text and index are kept together, so picking "B" in second place is stored as "B@1".
        seen.push_back(item + "@" + std::to_string(index));
    }
    std::vector<std::string> seen;
};

class WidgetsTest : public Testing::UITest
{
protected:
    std::vector<HintControl*> Hints() const
    {
        // Only direct children are searched, in child order; the hint test relies on the hint
        // shown first coming first.
        std::vector<HintControl*> hints;
        for (const auto& child : screen->GetChildren())
        {
            if (auto* hint = dynamic_cast<HintControl*>(child.Get()))
            {
                hints.push_back(hint);
            }
        }
        return hints;
    }

    Picks picks;
};
} // namespace

TEST_F(WidgetsTest, AComboBoxOpensBelowItselfAndTellsWhatWasPicked)
{
    const std::string wide = "A very much wider item than the box";
    auto* box = Add<ComboBox>(Rect(100, 100, 120, 40), &picks, std::vector<std::string>{"One", wide});
    // Widening the string byte by byte is correct only while the item is plain ASCII.
    const float wideWidth = ControlsFactory::GetFontLight()->GetStringSize(std::wstring(wide.begin(), wide.end())).x;
    EXPECT_FLOAT_EQ(box->GetList()->GetSize().x, wideWidth + ComboBox::kListPadding);
    // Two items in a box 40 high give 2 * 40 = 80.
    EXPECT_EQ(box->GetList()->GetSize().y, 80);
    EXPECT_EQ(box->GetButton()->GetText(), L"One");

    Tap(box->GetButton());
    ASSERT_TRUE(box->IsOpen());
    // The list starts at the box's bottom edge: 100 + 40 = 140.
    EXPECT_EQ(box->GetList()->GetRect(true).GetPosition(), Vector2(100, 140));
    Tap(box->GetButton());
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(box->GetSelectedIndex(), 0);

    Tap(box->GetButton());
    RunFrames(2);
    const std::vector<UIListCell*> cells = box->GetList()->GetVisibleCells();
    ASSERT_EQ(cells.size(), 2u);
    Tap(cells[1]);
    EXPECT_THAT(picks.seen, ElementsAre(wide + "@1"));
    EXPECT_FALSE(box->IsOpen());
    // With false as second argument the selection and the button's text change, but the delegate
    // is not called.
    box->SetSelectedIndex(0, false);
    EXPECT_EQ(picks.seen.size(), 1u);
    EXPECT_EQ(box->GetButton()->GetText(), L"One");
}

TEST_F(WidgetsTest, AComboBoxNearTheRightEdgeOpensRightAlignedAndClosesWhenTheFocusMoves)
{
    auto* elsewhere = Add<UIButton>(Rect(0, 600, 100, 100));
    auto* box = Add<ComboBox>(Rect(924, 100, 100, 40), &picks,
                              std::vector<std::string>{"A choice far too wide for the room to its right"});
    Tap(box->GetButton());
    ASSERT_TRUE(box->IsOpen());
    const Rect list = box->GetList()->GetRect(true);
    // The box spans 924 to 1024. Its list is wider, so it grows to the left and keeps the box's
    // right edge.
    EXPECT_FLOAT_EQ(list.x + list.dx, 1024);

    Tap(elsewhere);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_THAT(picks.seen, IsEmpty());
}

TEST_F(WidgetsTest, AHintLiesUnderItsAnchorAndIsGoneAfterThreeSeconds)
{
    auto* nearLeft = Add<UIControl>(Rect(10, 100, 40, 30));
    auto* further = Add<UIControl>(Rect(600, 200, 40, 30));
    HintControl::ShowHint(nearLeft, L"");
    EXPECT_THAT(Hints(), IsEmpty());

    HintControl::ShowHint(nearLeft, L"A hint wider than its anchor");
    HintControl::ShowHint(further, L"A hint wider than its anchor");
    const std::vector<HintControl*> hints = Hints();
    ASSERT_EQ(hints.size(), 2u);
    // Left edges line up and the hint starts at the anchor's bottom, 100 + 30 = 130.
    EXPECT_EQ(hints[0]->GetRect().GetPosition(), Vector2(10, 130));
    // Here the right edges line up instead, at 600 + 40 = 640.
    EXPECT_FLOAT_EQ(hints[1]->GetRect().x + hints[1]->GetRect().dx, 640);
    EXPECT_EQ(hints[1]->GetRect().y, 230);
    EXPECT_EQ(hints[0]->GetTextControl()->GetText(), L"A hint wider than its anchor");

    Advance(2.9f);
    EXPECT_EQ(Hints().size(), 2u);
    // 2.9 + 0.2 = 3.1 seconds, just past the limit.
    Advance(0.2f);
    EXPECT_THAT(Hints(), IsEmpty());
}
