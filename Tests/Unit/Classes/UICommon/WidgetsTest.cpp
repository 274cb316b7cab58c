/*
 * Drives small interface widgets with touches and frames and checks what then stands on the screen
 * or what a callback got. The tests build their screens from short layout texts or add a widget
 * directly, and look parts up by name or path, because widgets make some of them, such as a card
 * or a spinner, themselves. Where the language matters, the locale is switched before the call
 * that arranges the widget. A test that expects a reported problem fetches it with TakeProblems
 * and checks its text.
 */
#include "Classes/Misc/TipsManager.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/Buttons/UIAutoRepeatButton.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ChoiceDialog.h"
#include "Classes/UICommon/Dialogs/FadePopup.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Indicators/UISkipableControl.h"
#include "Classes/UICommon/Info/UITipsView.h"
#include "Classes/UICommon/Input/CommonInputField.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldWithSpinnerController.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/UICommon/UIFormatter/UIFormat.h"
#include "Classes/UICommon/Wait/AnimatedTaskSwitch.h"
#include "Classes/UICommon/Wait/LoadingControl.h"
#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/UI/UITest.h"

#include <functional>
#include <limits>

using namespace Pelma;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
using Widgets = Testing::UITest;

// Keeps the amounts that the spinner reports, in order and with the multiplier already in them.
struct StepRecorder final : UINumericSpinnerDelegate
{
    void SpinnerValueChanged(UINumericSpinner*, int value, bool) override { steps.push_back(value); }

    std::vector<int> steps;
};
} // namespace

TEST_F(Widgets, BinderFollowsPathsAndSurvivesAMissingControl)
{
    LoadLayout("left (Group): {ok (Button): {}}\nright (Group): {row (Group): {ok (Button): {pos: [300, 0]}}}");
    const ControlBinder ui(screen.Get());
    int taps = 0;
    // The path leaves out the group between: "right/ok" finds the button in "right/row". The
    // button of the same name on the left must not set this off, or the sum below would be 12.
    ui.OnTap("right/ok", [&] { ++taps; });
    ui.OnBackKey([&] { taps += 10; });
    Tap(ui.Get("left/ok"));
    Tap(ui.Get("right/row/ok"));
    PressBackKey();
    EXPECT_EQ(taps, 11);

    EXPECT_EQ(ui.Find("left/row"), nullptr);
    // "left/ok" is a button, so asking for it as a text field is reported, once, yet the result
    // still takes a call. Find above gives null and reports nothing.
    ui.Get<UITextField>("left/ok")->SetText(L"lost");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("left/ok")));
}

TEST_F(Widgets, DialogAnswersWhileAttachedAndThenDies)
{
    RefPtr<WarningDialog> dialog = MakeRef<WarningDialog>()->CloneAs<WarningDialog>();
    const WeakPtr<WarningDialog> watched = dialog.Get();
    int answers = 0;
    // The comparison binds before &&, so an answer adds 1 only if the caller is this dialog and it
    // still has a parent at that moment.
    dialog->SetOkMessage([&](BaseObject* caller) { answers += caller == watched.Get() && watched->GetParent(); });
    dialog->Show(screen.Get());
    // Without this the test's own reference would keep the dialog alive, and the last check would
    // fail.
    dialog.Reset();

    Tap(Find("OkButton"));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(watched);
}

TEST_F(Widgets, DialogsReadFromTheRightInArabicHoweverOftenTheyAreShown)
{
    const auto leftEdge = [](const UIControl* dialog, const char* part) {
        return dialog->FindByName(part)->GetRect(true).x;
    };
    const auto layOut = [&](UIControl* dialog) {
        RunFrames();
        const auto* title = dialog->FindByName<UIStaticText>("TitleText");
        // Three signs of the reading direction: the icon right of the title, the title aligned
        // right, OK right of Cancel. English gives false, false, true and Arabic the opposite.
        return std::tuple(leftEdge(dialog, "Icon") > title->GetRect(true).x, (title->GetTextAlign() & ALIGN_RIGHT) != 0,
                          leftEdge(dialog, "OkButton") > leftEdge(dialog, "CancelButton"));
    };
    const auto warning = [&] {
        const auto dialog = MakeRef<WarningDialog>(screen->GetRect());
        dialog->Show(screen.Get());
        return dialog;
    };

    const auto english = warning();
    EXPECT_EQ(layOut(english.Get()), std::tuple(false, false, true));
    english->Hide();

    LocalizationSystem::SetCurrentLocale("ar");
    const auto arabic = warning();
    EXPECT_EQ(layOut(arabic.Get()), std::tuple(true, true, false));
    arabic->Hide();
    // Mirroring twice would bring the English order back, so showing the dialog again, or cloning
    // one already mirrored, must leave the Arabic order as it is.
    arabic->Show(screen.Get());
    EXPECT_EQ(layOut(arabic.Get()), std::tuple(true, true, false));
    const auto copy = arabic->CloneAs<WarningDialog>();
    arabic->Hide();
    copy->Show(screen.Get());
    EXPECT_EQ(layOut(copy.Get()), std::tuple(true, true, false));
    copy->Hide();

    const auto choice = MakeRef<ChoiceDialog>(screen->GetRect());
    choice->Show(screen.Get());
    choice->Hide();
    choice->Show(screen.Get());
    RunFrames();
    EXPECT_LT(leftEdge(choice.Get(), "positiveButton"), leftEdge(choice.Get(), "negativeButton"));
    EXPECT_LT(leftEdge(choice.Get(), "cancelButton"), leftEdge(choice.Get(), "TitleText"));
    EXPECT_GT(leftEdge(choice.Get(), "Icon"), leftEdge(choice.Get(), "TitleText"));
}

TEST_F(Widgets, DialogWithoutItsPrototypeDoesNotBlockTheScreen)
{
    LoadLayout("ok (Button): {}");
    bool tapped = false;
    ControlBinder(screen.Get()).OnTap("ok", [&] { tapped = true; });
    // No prototype goes by this name. The dialog must report that and still let the tap reach the
    // button below.
    MakeRef<WarningDialog>(screen->GetRect(), false, "Unheard")->Show(screen.Get());
    Tap(Find("ok"));
    EXPECT_TRUE(tapped);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Unheard")));
}

TEST_F(Widgets, SkipableLayerGoesAndLetsTheTouchThrough)
{
    LoadLayout("ok (Button): {}");
    std::string journal;
    ControlBinder(screen.Get()).OnTap("ok", [&] { journal += "ok "; });
    // The layer covers the whole screen and lies over the button. The first tap reaches the layer,
    // then the button, and takes the layer away; the second reaches the button alone.
    Add<UISkipableControl>(screen->GetRect())->AddEvent(EVENT_TAP_CAUGHT, [&] { journal += "caught "; });
    Tap(Find("ok"));
    Tap(Find("ok"));
    EXPECT_EQ(journal, "caught ok ok ");
}

TEST_F(Widgets, InputHintGoesForGoodAtTheFirstFocus)
{
    LoadLayout("reason (Group): {inputMsg (TextField): {}, inputMsgHint (Label): {}}");
    CommonInputField input(screen.Get(), "reason", L"dialog/ok", nullptr);
    EXPECT_EQ(Find<UIStaticText>("inputMsgHint")->GetText(), L"OK");
    Tap(input.GetTextField());
    // The field loses its focus again here, and still the hint does not return: it is gone from
    // the tree, not just hidden.
    input.TextFieldShouldReturn(input.GetTextField(), true);
    EXPECT_FALSE(input.GetTextField()->IsFocused());
    EXPECT_EQ(screen->FindByName("inputMsgHint"), nullptr);
}

TEST_F(Widgets, TabsShareTheBarAndAHiddenOneKeepsItsPlace)
{
    LoadLayout("bar (TabBar): {width: 401, a (Tab): {}, b (Tab): {invisible (Group): {}}, c (Tab): {}, d (Tab): {}}");
    auto* bar = Find<UITabSwitcher>("bar");
    bar->SelectTab(Find("b"), false);
    bar->SetTabVisible("b", false);
    // Hidden, b still holds its 99 points. Tabs may differ by a point, here 99 and 98, and the
    // last ends just at the bar's width: 303 + 98 = 401.
    EXPECT_EQ(Find("b")->GetRect(), Rect(101, 0, 99, 48));
    EXPECT_EQ(Find("d")->GetRect(), Rect(303, 0, 98, 48));
    EXPECT_FALSE(screen->FindByPath("bar/b/selected")->GetVisible());

    bar->SetTabVisible("b", true);
    EXPECT_TRUE(screen->FindByPath("bar/b/selected")->GetVisible());
    EXPECT_FALSE(Find("invisible")->GetVisible());

    Find("b")->RemoveFromParent();
    // A tab taken out of the tree must not stay behind as the selection.
    EXPECT_EQ(bar->GetSelectedTab(), nullptr);
}

TEST_F(Widgets, ATabDisabledWhileSelectedLooksUnselectedOnceAnotherIsChosen)
{
    LoadLayout("bar (TabBar): {a (Tab): {disabled (Group): {}}, b (Tab): {}}");
    auto* bar = Find<UITabSwitcher>("bar");
    const auto shown = [&](const char* path) { return screen->FindByPath(path)->GetVisible(); };
    bar->SelectTab(Find("a"), false);
    bar->SetTabEnabled("a", false);
    // Disabling leaves the selection where it is and only changes the look. Once b is chosen, a
    // shows its unselected part together with the disabled one.
    EXPECT_EQ(bar->GetSelectedTab(), Find("a"));
    EXPECT_EQ(std::tuple(shown("bar/a/selected"), shown("bar/a/unselected"), shown("bar/a/disabled")),
              std::tuple(false, false, true));

    Tap(Find("b"));
    EXPECT_EQ(bar->GetSelectedTab(), Find("b"));
    EXPECT_EQ(std::tuple(shown("bar/a/selected"), shown("bar/a/unselected"), shown("bar/a/disabled")),
              std::tuple(false, true, true));
    EXPECT_EQ(std::tuple(shown("bar/b/selected"), shown("bar/b/unselected")), std::tuple(true, false));

    Tap(Find("a"));
    EXPECT_EQ(bar->GetSelectedTab(), Find("b"));
}

TEST_F(Widgets, SpinnerStepsGrowTenfoldWithTimeAndDistance)
{
    const MapsList maps;
    GameOptions options;
    options.numericSpinner = {.firstPressTimeout = 0.5f,
                              .repeatedPressTimeout = 1,
                              .multiplierThreshold = 100,
                              .multiplierTimeThreshold = 1,
                              .dragThreshold = 10};
    StepRecorder recorder;
    Add<UINumericSpinner>(Rect(0, 400, 50, 100))->SetDelegate(&recorder);

    // A press near the bottom counts down. With a first wait of 0.5 s and then 1 s each, five
    // seconds give steps at 0.5, 1.5, 2.5, 3.5 and 4.5 s, each ten times the one before up to
    // 1000, where they stay.
    Press({25, 490});
    Advance(5);
    Release({25, 490});
    EXPECT_THAT(std::exchange(recorder.steps, {}), ElementsAre(-1, -10, -100, -1000, -1000));

    Press({25, 410});
    // 399 lies 11 from the press, beyond the threshold of 10, and only starts the drag. The next
    // 35 points give 3 steps with 5 points left over, and 6 more give 1 step with 1 left. At 300
    // the finger is 110 from the press, past 100, so 5 steps count tenfold: 50. The 20 points back
    // first use up the 9 left over, and the other 11 give -1.
    for (const float y : {399.0f, 364.0f, 358.0f, 300.0f, 320.0f})
    {
        Move({25, y});
    }
    // Holding still for two seconds after a drag adds nothing: the timed steps belong to a press
    // that has not turned into a drag.
    Advance(2);
    Release({25, 320});
    EXPECT_THAT(recorder.steps, ElementsAre(3, 1, 50, -1));
}

TEST_F(Widgets, AnAutoRepeatButtonStepsOnceForAClickHoweverQuickAndOnWhileHeld)
{
    auto* button = Add<UIAutoRepeatButton>(Rect(100, 100, 40, 40));
    int steps = 0;
    button->AddEvent(EVENT_AUTO_REPEAT, [&] { ++steps; });
    const Vector2 on(120, 120);
    const Vector2 off(400, 400);
    // Touches that come together, before the frame that follows them.
    const auto atOnce = [this](std::initializer_list<std::pair<UIEvent::ePhase, Vector2>> touches) {
        for (const auto& [phase, point] : touches)
        {
            InputSystem::Instance()->SendTouch(phase, 1, point);
        }
        RunFrames();
    };

    struct Case
    {
        const char* what;
        std::function<void()> play;
        int steps;
    };
    // Held, it steps at once and then each time more than 0.2 s of 16 ms frames have passed: at 0, 0.208 and 0.416.
    const Case cases[] = {
        {"a click over before a frame", [&] { Click(on); }, 1},
        {"a press that a frame saw", [&] { Press(on), Release(on); }, 1},
        {"a press held half a second", [&] { Press(on), Advance(0.5f), Release(on); }, 3},
        {"a click let go off the button", [&] { atOnce({{UIEvent::PHASE_BEGAN, on}, {UIEvent::PHASE_ENDED, off}}); },
         0},
        {"two clicks before a frame",
         [&] {
             atOnce({{UIEvent::PHASE_BEGAN, on},
                     {UIEvent::PHASE_ENDED, on},
                     {UIEvent::PHASE_BEGAN, on},
                     {UIEvent::PHASE_ENDED, on}});
         },
         2},
    };
    for (const Case& played : cases)
    {
        steps = 0;
        played.play();
        // A button that went on repeating after its release would add steps in this half second.
        Advance(0.5f);
        EXPECT_EQ(steps, played.steps) << played.what;
    }
}

TEST(NumericField, StepsLandOnMultiples)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    // 7 goes up to 10 even by 0 steps and down to 5 by -1, and a second step up adds 5 more. A
    // multiple such as 10 stays put for 0 steps. The largest int stays as it is instead of
    // overflowing.
    const int cases[][3] = {
        {7, 1, 10}, {7, 2, 15}, {7, 0, 10}, {7, -1, 5}, {10, 0, 10}, {10, -2, 0}, {kLargest, 1000, kLargest}};
    for (const auto& [value, steps, expected] : cases)
    {
        EXPECT_EQ(UINumericTextFieldWithSpinnerController::ChangeWithStep(value, steps, 5), expected)
            << value << " by " << steps;
    }
    // Before the shop has sent its rates there is no step, and no amount to go to.
    EXPECT_EQ(UINumericTextFieldWithSpinnerController::ChangeWithStep(7, 3, 0), 0);
}

TEST_F(Widgets, RichTextKeepsTheFirstOfTwoNamesakesAndRefusesAnEntryWithoutType)
{
    // The values of an entry follow its name and type, and nullptr ends the list. The second "a"
    // is passed over with its 99s: the width is 10 + 3 + 20 with a gap of 3, the height 8, and
    // "a", 4 tall, is centred at y = 2.
    const RefPtr<UIControl> text = UIFormatParts(L"%(a)%(b)", &UIDefaultTarvoFormat, {}, "a:Space", 10, 4, "a:Space",
                                                 99, 99, "b:Space", 20, 8, nullptr);
    EXPECT_EQ(text->GetSize(), Vector2(33, 8));
    EXPECT_EQ(text->FindByName("a")->GetPosition(), Vector2(0, 2));
    // Without a type after the name the whole text comes back null.
    EXPECT_FALSE(UIFormatParts(L"%(a)", &UIDefaultTarvoFormat, {}, "a", 1));
}

TEST_F(Widgets, FormattedTextCanBeSetAgain)
{
    WriteResource("Strings/en.yaml", "greeting: Hello %(name)!");
    // Init has to follow the writing of the file, so that it reads the greeting from it.
    LocalizationSystem::Init();
    LoadLayout("title (Label): {left: 100, right: 100}");
    auto* title = Find<UIStaticText>("title");
    SetFormattedText(title, "greeting", "absent", L"name", L"Wren");
    SetFormattedText(title, "greeting", "absent", L"name", L"Pike");

    // The second text replaces the first, so there is one generated child. It holds the words
    // before the part, the part itself and the mark after it.
    ASSERT_EQ(title->GetChildren().size(), 1u);
    const UIControl::Children& items = Find("title_generated")->GetChildren().front()->GetChildren();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(DynamicRefCast<UIStaticText>(items[1])->GetText(), L"Pike");
    EXPECT_EQ(items[1]->GetPosition().x, items[0]->GetSize().x + 3);
    EXPECT_THAT(items[1]->GetChildren(), testing::IsEmpty());
    // The stop after the part stands against it: its label lies over the part by the blank that it keeps beside its
    // text, so that the mark itself comes right after the part.
    const float blank = DynamicRefCast<UIStaticText>(items[2])->GetTextSpriteOffset().x / 2;
    EXPECT_GT(blank, 0.0f);
    EXPECT_EQ(items[2]->GetPosition().x, items[1]->GetPosition().x + items[1]->GetSize().x - blank);
}

TEST_F(Widgets, ChildrenAreMirroredInArabicOnlyWhateverTheirPivotsAndAnchors)
{
    LoadLayout("row (Group):\n  size: [300, 50]\n  first (Group): {left: 10, size: [40, 20]}\n"
               "  second (Group): {left: 100, size: [60, 20], pivot: center}");
    const auto mirroredLeftEdges = [&] {
        ReverseControlChildrenForArabic(Find("row"));
        Find("row")->UpdateChildrenLayout();
        return std::pair(Find("first")->GetRect().x, Find("second")->GetRect().x);
    };
    // A left edge x becomes 300 - x - width: 10 turns into 300 - 10 - 40 = 250, and 100 into 300 -
    // 100 - 60 = 140. The call in English changes nothing, so the Arabic one starts from the
    // places in the layout.
    EXPECT_EQ(mirroredLeftEdges(), std::pair(10.0f, 100.0f));
    LocalizationSystem::SetCurrentLocale("ar");
    EXPECT_EQ(mirroredLeftEdges(), std::pair(250.0f, 140.0f));
}

TEST_F(Widgets, LoadingOverlayCoversItsParentAndCanSpinInTheMiddleOfTheScreen)
{
    LoadLayout("panel (Group): {rect: [100, 50, 200, 300]}");
    const auto loading = MakeRef<LoadingControl>();
    loading->Show(Find("panel"), true);
    RunFrames();
    EXPECT_EQ(Find("LoadingControl")->GetRect(true), Rect(100, 50, 200, 300));
    // The second argument of Show puts the spinner in the middle of the screen, while the overlay
    // itself keeps to the panel.
    EXPECT_EQ(Find("ProgressControl")->GetPosition(true), screen->GetSize() / 2);
}

TEST_F(Widgets, BusyOverlaysShowTheirSpinnerAndTextOnACardOfTheirOwn)
{
    // As small a panel as a form with one button.
    LoadLayout("panel (Group): {rect: [100, 50, 448, 152]}");
    const auto loading = MakeRef<LoadingControl>();
    loading->SetDescription(L"Checking");
    for (const bool centred : {false, true})
    {
        loading->Show(Find("panel"), centred);
        RunFrames();
        const Rect card = Find("Card")->GetRect(true);
        // A centred card follows the screen, so only the other one has to fit into the panel.
        EXPECT_TRUE(Find("panel")->GetRect(true).RectInside(card) || centred);
        EXPECT_TRUE(card.RectInside(Find("ProgressControl")->GetRect(true))) << centred;
        const auto* description = Find<UIStaticText>("DescriptionControl");
        const Vector2 textSize = description->GetTextSize();
        // The label can be larger than its text, so the box to check is built from the text's size
        // around the label's centre.
        const Rect text(description->GetRect(true).GetCenter() - textSize / 2, textSize);
        EXPECT_TRUE(card.RectInside(text)) << centred;
    }

    // The busy screen's spinner has no card when it has nothing to say.
    const auto busy = MakeRef<FadePopup>();
    for (const std::wstring& text : {L"", L"Synchronising"})
    {
        busy->SetDescription(text);
        // The card follows the description on an update, even one in which no time passes.
        busy->Update(0);
        EXPECT_EQ(busy->FindByName("Card")->GetVisible(), !text.empty());
    }
}

TEST_F(Widgets, ATipWithoutAPictureShowsTheCommonOne)
{
    WriteResource("tips.yaml", "- list: [{key: Warning, image: unheard_of, weight: 1}]");
    const TipsManager tips;
    LoadLayout("tips (UITipsView): {hintText (Label): {}, hintIcon (Icon): {}}");
    screen->FindByName<UITipsView>("tips")->ShowNextTip(1);
    // No picture goes by the tip's name, yet the icon gets a sprite and nothing is reported.
    EXPECT_NE(Find("hintIcon")->GetSprite(), nullptr);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(Widgets, ATaskPanelComesInAndGoesOutInItsOwnColour)
{
    LoadLayout("banner (Group): {size: [480, 96], task (Plate): {size: [400, 64], pivot: center, color: ink 88%}}");
    const Color laidOut = Find("task")->GetBackground()->GetColor();
    // The hue is compared with the laid-out one, read before the switcher touches the panel. The
    // opacity comes from the caller, as it changes on the way in.
    const auto expectHue = [&](const Color& colour, float alpha) {
        EXPECT_NEAR(colour.r, laidOut.r, 1e-4f);
        EXPECT_NEAR(colour.g, laidOut.g, 1e-4f);
        EXPECT_NEAR(colour.b, laidOut.b, 1e-4f);
        EXPECT_NEAR(colour.a, alpha, 1e-4f);
    };
    AnimatedTaskSwitch tasks(Find("banner"), "task");

    UIControl* first = tasks.SwitchToNextTask(false);
    expectHue(first->GetBackground()->GetColor(), laidOut.a);

    UIControl* second = tasks.SwitchToNextTask(true);
    // A tenth of a second in, the panel is still fading in; after 1.1 s it must be back at its
    // laid-out opacity and the former panel hidden.
    Advance(0.1f);
    const Color arriving = second->GetBackground()->GetColor();
    expectHue(arriving, arriving.a); // only its opacity changes on the way in
    EXPECT_LT(arriving.a, laidOut.a);
    Advance(1);
    expectHue(second->GetBackground()->GetColor(), laidOut.a);
    EXPECT_FALSE(first->GetVisible());
}
