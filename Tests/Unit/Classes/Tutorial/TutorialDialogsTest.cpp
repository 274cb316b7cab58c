/*
 * Checks the tutorial's dialogs as the player sees them: the task panel, the dimmed overlay, the
 * arrow, the closing dialog and the bar of lessons. The tests create a dialog or load a layout on
 * the test screen, run frames, and then look controls up by their layout names to compare
 * visibility, rectangles and colours. Renaming a control in a layout therefore breaks them.
 * Animations are followed by advancing time just short of a step and then just past it.
 */
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Tutorial/TutorialCompleteDialog.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Classes/Tutorial/UITutorialProgressBar.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Support/UI/UITest.h"

#include <gtest/gtest.h>

using Pelma::Rect;
using Pelma::UIControl;
using Pelma::UIStaticText;

namespace
{
const Rect kScreen(0.0f, 0.0f, 1024.0f, 768.0f);

class Dialogs : public Testing::UITest
{
protected:
    TutorialDialog* MakeDialog()
    {
        auto* dialog = Add<TutorialDialog>(kScreen, nullptr);
        // Runs frames before handing the dialog over, so tests start from one that has been
        // through its first updates.
        RunFrames();
        return dialog;
    }
};

TEST_F(Dialogs, TheTaskSwitchesOnlyForNewKeys)
{
    TutorialDialog* dialog = MakeDialog();
    EXPECT_EQ(dialog->GetCurrentTaskPanel(), nullptr);
    dialog->SetTask("", "", Pelma::Color::White);
    EXPECT_EQ(dialog->GetCurrentTaskPanel(), nullptr) << "the keys shown are empty already";
    dialog->SetTask("#battle_tutorial:move/task", "#battle_tutorial:move/description", Pelma::Color::White);
    UIControl* first = dialog->GetCurrentTaskPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FindByName<UIStaticText>("taskText")->GetText(), L"Drive to the circle");
    dialog->SetTask("#battle_tutorial:move/task", "#battle_tutorial:move/description", Pelma::Color::White);
    // The same pointer means that no new panel was made, so repeating a task does not restart its
    // switch.
    EXPECT_EQ(dialog->GetCurrentTaskPanel(), first);
    dialog->SetTask("", "", Pelma::Color::White);
    // Empty keys count as new once others have been shown, so clearing the task switches the panel
    // too.
    EXPECT_NE(dialog->GetCurrentTaskPanel(), first);
}

TEST_F(Dialogs, TheDimFadesInOnceAndBeginsBelowWhatStaysInView)
{
    TutorialDialog* dialog = MakeDialog();
    UIControl* content = dialog->FindByName("customContent");
    UIControl* panel = dialog->FindByName("tutorialDialog");
    dialog->ShowCustomContentOverlay(TutorialDialog::CONTENT_MODE_FULLSCREEN, true);
    EXPECT_TRUE(content->GetVisible());
    EXPECT_FALSE(panel->GetVisible());
    // In full screen the dim starts at the very top and the task panel is hidden.
    EXPECT_EQ(content->GetAnchorDistance(UIControl::Anchor::Top), 0.0f);
    Advance(0.3f);
    EXPECT_NEAR(content->GetBackground()->GetColor().a, 0.85f, 1e-3f);

    // The overlay is already dim, so only its extent changes: it now begins at the bottom edge of
    // the panel that stays in view.
    dialog->ShowCustomContentOverlay(TutorialDialog::CONTENT_MODE_PROGRESS_BAR_AND_TASK, true);
    EXPECT_TRUE(panel->GetVisible());
    EXPECT_EQ(content->GetAnchorDistance(UIControl::Anchor::Top), panel->GetRect(true).GetBottom());
    EXPECT_FALSE(content->IsAnimating()) << "no second fade";

    dialog->HideCustomContentOverlay();
    // Hiding is animated, so the overlay is checked only after time has passed.
    Advance(0.4f);
    EXPECT_FALSE(content->GetVisible());
    EXPECT_EQ(dialog->GetOverlayMode(), TutorialDialog::CONTENT_MODE_NONE);
}

TEST_F(Dialogs, TheArrowTurnsToTheSideOfTheTarget)
{
    TutorialDialog* dialog = MakeDialog();
    UIControl* arrow = dialog->FindByName("arrowMarker");
    EXPECT_FALSE(arrow->GetVisible());
    dialog->ShowLeftArrow(50.0f);
    EXPECT_TRUE(arrow->GetVisible());
    EXPECT_EQ(arrow->GetPosition().x, 50.0f);
    EXPECT_LT(arrow->GetAngle(), 0.0f);
    dialog->ShowRightArrow(400.0f);
    // The distance for the right arrow is measured from the right edge, so 400 puts it at x = 624.
    // The sign of the angle tells the two sides apart.
    EXPECT_EQ(arrow->GetPosition().x, 1024.0f - 400.0f);
    EXPECT_GT(arrow->GetAngle(), 0.0f);
    dialog->HideArrow();
    EXPECT_FALSE(arrow->GetVisible());
}

TEST_F(Dialogs, ATaskOfTwoLinesOnAPhoneRunsDownwardsAndLeavesTheLessonsBarClear)
{
    // A phone's panel holds one line of description.
    SetDeviceKind(eTarvoDevice::Phone);
    auto* dialog = Add<TutorialDialog>(Rect(0.0f, 0.0f, 960.0f, 640.0f), nullptr);
    // The device kind is shared state and matters while the dialog is built, so it is put back
    // directly afterwards.
    SetDeviceKind(eTarvoDevice::Tablet);
    // The description is borrowed from another step to get a text of two lines.
    dialog->SetTask("#battle_tutorial:move/task", "#battle_tutorial:damage_tip/text", Pelma::Color::White);
    Advance(1.0f);
    const UIControl* bar = dialog->FindByName("progressBarBg");
    const UIControl* title = dialog->GetCurrentTaskPanel()->FindByName("taskText");
    // The two controls have different parents, so their rectangles are compared in absolute
    // coordinates.
    EXPECT_GE(title->GetGeometricData().GetUnrotatedRect().y, bar->GetGeometricData().GetUnrotatedRect().GetBottom());
}

TEST_F(Dialogs, TheArrowAtTheRightEdgeKeepsClearOfTheConsumablesColumn)
{
    TutorialDialog* dialog = MakeDialog();
    auto controls = Pelma::MakeRef<UIControl>(kScreen);
    // The column comes from the real battle layout, so moving it there can make this test fail.
    Pelma::UIYamlLoader::Load(controls.Get(), GetPathToUIYaml("BattleControlsEditor.yaml"));
    screen->AddControl(controls.Get());
    RunFrames();
    const UIControl* column = controls->FindByName("equipment_panel");
    // Stops the test here if the layout no longer has this name, before the pointer is used.
    ASSERT_NE(column, nullptr);
    const Rect kits = column->GetGeometricData().GetUnrotatedRect();
    UIControl* arrow = dialog->FindByName("arrowMarker");
    // From a target just out of view, 50 from the edge, to one straight behind, 400 from it.
    for (const float distance : {50.0f, 120.0f, 400.0f})
    {
        // The same arrow is moved each time, and its rectangle is read anew after every move.
        dialog->ShowRightArrow(distance);
        const Rect shown = arrow->GetGeometricData().GetUnrotatedRect();
        EXPECT_FALSE(shown.RectIntersects(kits)) << distance;
    }
}

TEST_F(Dialogs, AFinishAfterTheTimeShowsWhyAndTheRewardOnlyAfterAWin)
{
    auto* timeout = Add<TutorialCompleteDialog>(kScreen, TutorialCompleteDialog::TYPE_TIMEOUT);
    // Both closing dialogs lie on the same screen and share control names, so each search starts
    // from its own dialog.
    EXPECT_TRUE(timeout->FindByName("finishDialog")->GetVisible());
    EXPECT_FALSE(timeout->FindByName("finishWithMoneyDialog")->GetVisible());
    EXPECT_FALSE(timeout->FindByName("tutorialCompleteLabel2")->GetVisible());
    EXPECT_EQ(timeout->FindByName<UIStaticText>("tutorialCompleteLabel")->GetText(), L"Training over: try once more");
    auto* won = Add<TutorialCompleteDialog>(kScreen, TutorialCompleteDialog::TYPE_COMPLETED_WITH_REWARD);
    EXPECT_TRUE(won->FindByName("finishWithMoneyDialog")->GetVisible());
    EXPECT_FALSE(won->FindByName("finishDialog")->GetVisible());
    EXPECT_TRUE(won->GetInputEnabled());
}

TEST_F(Dialogs, TheRewardsIconStandsJustBeforeItsFigureAndThePairInTheMiddleOfTheDialog)
{
    auto* won = Add<TutorialCompleteDialog>(kScreen, TutorialCompleteDialog::TYPE_COMPLETED_WITH_REWARD);
    RunFrames();
    const Rect icon = won->FindByName("xp")->GetRect(true);
    const auto* figure = won->FindByName<UIStaticText>("xpLabel");
    const Rect text = figure->GetRect(true);
    // The space from the icon's right edge to the left edge of the figure's box.
    const float gap = text.x - (icon.x + icon.dx);
    EXPECT_GE(gap, 2.0f);
    EXPECT_LE(gap, 12.0f);
    const Rect dialog = won->FindByName("finishWithMoneyDialog")->GetRect(true);
    // Uses the width of the drawn text, since the label's box may be wider. With the icon at 400
    // and a text 84 wide at 440, the pair runs from 400 to 524 and its centre is 462.
    const float pairCentre = (icon.x + text.x + figure->GetTextSize().x) / 2;
    EXPECT_NEAR(pairCentre, dialog.x + dialog.dx / 2, 8.0f);
}

TEST_F(Dialogs, TheWelcomesWordsStandInTheMiddleOfTheRoomBelowItsTitle)
{
    // The strings are set up before the layout loads, because the measurement below needs the real
    // words.
    Pelma::LocalizationSystem::Init();
    Pelma::UIYamlLoader::Load(screen.Get(), GetPathToUIYaml("TutorialWelcome.yaml"));
    RunFrames();
    const Rect card = Find("card")->GetRect(true);
    const Rect strip = Find("card")->FindByName("strip")->GetRect(true);
    const auto* text = Find("card")->FindByName<UIStaticText>("text");
    ASSERT_FALSE(text->GetText().empty());
    const Rect box = text->GetRect(true);
    // Finds where the words are drawn, not where their box begins. For a box at y = 200 that is
    // 300 high, centred text of height 100 gets an offset of 100 and starts at 300.
    const float top = box.y + Pelma::AlignInBox(text->GetTextAlign(), text->GetTextSize(), box.GetSize()).y;
    const float above = top - (strip.y + strip.dy);
    const float below = card.y + card.dy - (top + text->GetTextSize().y);
    EXPECT_GT(above, 0.0f);
    EXPECT_NEAR(above, below, 12.0f) << "no empty band under the words";
}

TEST_F(Dialogs, TapToContinueShowsAfterTwoSecondsIsOpaqueAtTwoAndAHalfAndPulsesFromThreeAndAHalf)
{
    auto* dialog = Add<TutorialCompleteDialog>(kScreen, TutorialCompleteDialog::TYPE_COMPLETED_WITH_REWARD);
    auto* prompt = dialog->FindByName<UIStaticText>("tapToContinue");
    // The checks fall at 1.95 s (hidden), 2.05 (visible), 2.55 (opaque), 3.45 (still opaque), 3.95
    // (near the low point of 0.7) and 4.45 (opaque again).
    Advance(1.95f);
    EXPECT_FALSE(prompt->GetVisible());
    Advance(0.1f);
    EXPECT_TRUE(prompt->GetVisible());
    Advance(0.5f);
    EXPECT_NEAR(prompt->GetTextColor().a, 1.0f, 1e-3f);
    Advance(0.9f);
    EXPECT_NEAR(prompt->GetTextColor().a, 1.0f, 1e-3f) << "it rests a second";
    // Each turn of the chain starts on the frame after the last one ended.
    Advance(0.5f);
    // The tolerance is wider from here on, because the frames between the turns add up.
    EXPECT_NEAR(prompt->GetTextColor().a, 0.7f, 0.06f);
    Advance(0.5f);
    EXPECT_NEAR(prompt->GetTextColor().a, 1.0f, 0.06f);
}

class ProgressBar : public Testing::UITest
{
protected:
    ProgressBar()
    {
        dialog = Add<TutorialDialog>(kScreen, nullptr);
        RunFrames();
        bar = dialog->FindByName<UITutorialProgressBar>("progressBar");
    }

    // The length of the filled part; Full gives that of its parent, which is the length when
    // complete.
    float Width(int lesson) const { return bar->FindByName("progress" + std::to_string(lesson))->GetSize().x; }
    float Full(int lesson) const
    {
        return bar->FindByName("progress" + std::to_string(lesson))->GetParent()->GetSize().x;
    }

    TutorialDialog* dialog = nullptr;
    UITutorialProgressBar* bar = nullptr;
};

TEST_F(ProgressBar, EachTaskFillsItsShareOfTheLessonsBarAsTheFlashFades)
{
    ASSERT_NE(bar, nullptr);
    // Lesson 1 starts with 0 of its 4 tasks done.
    bar->Init(1, 0, 4, 5);
    EXPECT_EQ(Width(1), 0.0f);
    EXPECT_EQ(Width(4), 0.0f);
    EXPECT_EQ(Width(0), Full(0)) << "earlier lessons keep the layout's length";
    bar->NextTask();
    Advance(0.7f);
    EXPECT_EQ(Width(1), 0.0f) << "the bar waits for the flash";
    // 0.9 seconds after the task the fill has reached one task of four, a quarter of the full
    // length.
    Advance(0.2f);
    EXPECT_NEAR(Width(1), Full(1) / 4.0f, 0.01f);
}

TEST_F(ProgressBar, ExtraTasksKeepTheBarFullAndANewLessonStartsEmpty)
{
    // Two of three tasks are done already, so the first NextTask completes the lesson and the
    // second is one too many; the count stays at 3.
    bar->Init(0, 2, 3, 5);
    bar->NextTask();
    bar->NextTask();
    Advance(1.0f);
    EXPECT_NEAR(Width(0), Full(0), 0.01f);
    EXPECT_EQ(bar->GetFinishedTasks(), 3);
    // A lesson with zero tasks has no share to work out, and its bar must stay at 0 even when a
    // task is reported.
    bar->NextLesson(0);
    Advance(1.0f);
    EXPECT_EQ(Width(1), 0.0f);
    bar->NextTask();
    Advance(1.0f);
    EXPECT_EQ(Width(1), 0.0f) << "a lesson without tasks never fills";
}
} // namespace
