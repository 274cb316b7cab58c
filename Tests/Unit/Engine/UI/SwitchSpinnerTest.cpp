/*
 * Checks when a two-sided switch and a spinner report a changed value, whether the change comes
 * from a tap or from code. Handlers append the new value to a list, so a report too many or too
 * few shows up there. The spinner takes its texts and its selected index from an adapter, and the
 * test changes the index through that adapter as well as through the buttons.
 */
#include "Engine/UI/Controls/UISpinner.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UISwitch.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
using SwitchSpinnerTest = Testing::UITest;

/// Shows its texts in "spinnerText".
class Texts final : public VectorSpinnerAdapter<std::wstring>
{
public:
    using VectorSpinnerAdapter::VectorSpinnerAdapter;

    void FillScrollableContent(UIControl* item, eItemOrder order) override
    {
        // An order may have no item; the null then empties the text, so the control doesn't keep
        // an old one.
        const std::wstring* text = GetItem(order);
        item->FindByName<UIStaticText>("spinnerText")->SetText(text ? *text : L"");
    }
};

// The parts are 60 + 180 + 60 = 300 wide. The test finds the buttons by these names and Texts
// looks up "spinnerText", so they have to stay in step.
constexpr std::string_view kSpinner = R"(
choice (UISpinner):
  size: [300, 60]
  buttonPrevious (UIButton): {left: 0, size: [60, 60]}
  content (UIControl):
    left: 60
    size: [180, 60]
    spinnerText (UIStaticText): {size: [180, 60]}
  buttonNext (UIButton): {right: 0, size: [60, 60]}
)";
} // namespace

TEST_F(SwitchSpinnerTest, ASwitchReportsEveryChangeOnceAndNothingElse)
{
    auto* toggle = Add<UISwitch>(Rect(0, 0, 100, 40));
    std::vector<bool> seen;
    toggle->AddEvent(UIControl::EVENT_VALUE_CHANGED, {toggle, [&] { seen.push_back(toggle->GetIsLeftSelected()); }});
    EXPECT_TRUE(toggle->GetIsLeftSelected());

    // Already left, so nothing is reported. The next call reports false and the first tap true;
    // the tap on the disabled switch adds nothing.
    toggle->SetIsLeftSelected(true);
    toggle->SetIsLeftSelected(false);
    Tap(toggle);
    toggle->SetDisabled(true);
    Tap(toggle);
    EXPECT_THAT(seen, ElementsAre(false, true));
    EXPECT_TRUE(toggle->GetIsLeftSelected());

    // A handler may set the side again from inside the event.
    toggle->SetDisabled(false);
    toggle->RemoveAllEvents();
    toggle->AddEvent(UIControl::EVENT_VALUE_CHANGED, {toggle, [&] { toggle->SetIsLeftSelected(true); }});
    // The handler sets the side back to left, which raises a second event. There the same call
    // changes nothing, and so the nesting ends.
    toggle->SetIsLeftSelected(false);
    EXPECT_TRUE(toggle->GetIsLeftSelected());
}

TEST_F(SwitchSpinnerTest, ASpinnerStepsWithoutWrappingAndReportsChangesFromCodeToo)
{
    LoadLayout(kSpinner);
    auto* spinner = Find<UISpinner>("choice");
    const auto adapter = MakeRef<Texts>(std::vector<std::wstring>{L"One", L"Two", L"Three"}, 1);
    std::vector<int> seen;
    spinner->AddEvent(UIControl::EVENT_VALUE_CHANGED, {spinner, [&] { seen.push_back(adapter->GetSelectedIndex()); }});
    spinner->SetAdapter(adapter.Get());
    EXPECT_EQ(Find<UIStaticText>("spinnerText")->GetText(), L"Two");
    EXPECT_TRUE(seen.empty()) << "setting the adapter is no change";

    // Goes from index 1 to 2 and is reported. The second tap finds no further text and reports
    // nothing, as does the tap on the previous button at index 0.
    Tap(Find("buttonNext"));
    Tap(Find("buttonNext"));
    EXPECT_TRUE(Find("buttonNext")->GetDisabled());
    adapter->SetSelectedIndex(0);
    Tap(Find("buttonPrevious"));
    EXPECT_THAT(seen, ElementsAre(2, 0));
    EXPECT_EQ(Find<UIStaticText>("spinnerText")->GetText(), L"One");

    // The handler of one change may make another, which is reported as well.
    spinner->RemoveAllEvents();
    spinner->AddEvent(UIControl::EVENT_VALUE_CHANGED, {spinner, [&] {
                                                           seen.push_back(adapter->GetSelectedIndex());
                                                           adapter->SetSelectedIndex(2);
                                                       }});
    seen.clear();
    // Index 1 is reported first, then the handler's own change to 2. In that nested call setting 2
    // again is no change, which stops the recursion.
    adapter->SetSelectedIndex(1);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_EQ(Find<UIStaticText>("spinnerText")->GetText(), L"Three");
}
