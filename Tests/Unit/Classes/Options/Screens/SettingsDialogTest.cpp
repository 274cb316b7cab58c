/*
 * Opens the settings dialog on a test screen and works it by taps, drags, the back key and spinner
 * choices, then checks what reaches the option objects, the files and the marker preview. The
 * fixture loads the items, the graphics detection and the controls layout before it builds the
 * dialog. Edits stay in the tab at first; changing tabs or leaving with the back key commits them.
 * Some rows and texts are settled when a dialog is built, so tests of those change the options
 * first and then build another one.
 */
#include "Classes/Battle/HUD/UIChatCommands.h"
#include "Classes/Battle/HUD/VehicleUIObjectMarker.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Misc/LogLevelFile.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Screens/Settings/PlayerOptionsDialog.h"
#include "Classes/Options/Screens/Settings/UIBattleControlsLayoutController.h"
#include "Classes/Options/Screens/Settings/UIGeneralOptionsController.h"
#include "Classes/Options/Screens/Settings/UIMarkerOptionsController.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UISpinner.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UISwitch.h"
#include "Engine/UI/Controls/UIWebView.h"
#include "Tests/Support/UI/UITest.h"

#include <string_view>

using namespace Pelma;

namespace
{
class SettingsDialogTest : public Testing::UITest
{
protected:
    /// `detection` is laid over the shipped detection file, when not empty.
    explicit SettingsDialogTest(std::string_view detection = {})
        : detectionLaidOver(!detection.empty() && WriteResource("GraphicSettings/Detect.yaml", detection).Exists())
    {
        // These loads come before the dialog because it reads their results while it is being
        // built; the grass row, for one, depends on the detected settings.
        items.Init();
        detect.ReloadSettings();
        options.GetBattleControlsLayout()->LoadLayout();
        dialog = MakeRef<PlayerOptionsDialog>(nullptr, Rect(0, 0, 1024, 768));
        // Counts confirmations instead of acting on them, so a test can tell leaving a sub-page
        // from leaving the dialog.
        dialog->SetOkDialogMessage({dialog.Get(), [this] { ++oks; }});
        screen->AddControl(dialog.Get());
        RunFrames(2);
    }

    /// The scheduler goes by the frames' real time.
    void Seconds(float seconds)
    {
        // Runs whole frames until the span is covered, so a span that is not a multiple of the
        // frame time ends slightly late.
        for (float passed = 0; passed < seconds; passed += kFrameSeconds)
        {
            RunFrames(1);
            // Set after the frame and right before the update, so the scheduler advances by
            // exactly one test frame, however long the frame really took.
            SystemTimer::realFrameDelta = kFrameSeconds;
            scheduler.Update();
        }
    }

    // Looks the container up first because many rows use the same child names, such as "Switch" or
    // "Slider". Returns null when the container is missing or has no such control of that type, so
    // callers check the result before use.
    template <class Control>
    Control* In(const std::string& container, const std::string& name) const
    {
        UIControl* found = dialog->FindByName(container);
        return found ? found->FindByName<Control>(name) : nullptr;
    }

    // Must stay the first member: members are initialised in order of declaration, so the
    // detection file is written before `detect` is constructed and before the constructor body
    // reloads it.
    const bool detectionLaidOver;
    Items items;
    const MapsList maps;
    GameOptions options;
    GraphicsDetect detect;
    TimeScheduler scheduler;
    // Declared after the option objects, so the fixture lets go of its reference to the dialog
    // before they are destroyed.
    RefPtr<PlayerOptionsDialog> dialog;
    int oks = 0;
};
} // namespace

TEST_F(SettingsDialogTest, TheLegalNoticesComeBackToTheTabsAndOnlyASecondBackSaves)
{
    UIControl* button = dialog->FindByName("legalNoticesButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetVisible());
    Tap(button);
    ASSERT_TRUE(dialog->IsShowingLegalNotices());
    ASSERT_NE(dialog->GetWebView(), nullptr);
    EXPECT_THAT(dialog->GetWebView()->GetPlainText(), testing::HasSubstr("Open source software"));
    EXPECT_FALSE(dialog->FindByName("resetButton")->GetVisible());

    // The first press only leaves the notices: no confirmation is sent and no options file is
    // written. The second press does both.
    PressBackKey();
    EXPECT_FALSE(dialog->IsShowingLegalNotices());
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(FilePath("~doc:/localOptions.bin").Exists());
    PressBackKey();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(FilePath("~doc:/localOptions.bin").Exists());

    dialog->SwitchToTab(PlayerOptionsDialog::TAB_CONTROLS);
    EXPECT_FALSE(button->GetVisible()) << "only the general tab offers the notices";
}

TEST_F(SettingsDialogTest, LeftHandedOnTheGeneralTabMirrorsTheEditorAtOnce)
{
    auto* hand = In<UISpinner>("Layout", "Spinner");
    ASSERT_NE(hand, nullptr);
    BattleControlsLayout* layout = options.GetBattleControlsLayout();
    // Read before the hand is changed, as the place to compare with; afterwards the layout answers
    // with the mirrored position.
    const float rightShootX = layout->GetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT).x;
    auto* adapter = dynamic_cast<VectorSpinnerAdapter<std::pair<std::wstring, std::wstring>>*>(hand->GetAdapter());
    ASSERT_NE(adapter, nullptr);
    // Choosing through the adapter takes the same path as the spinner's own choice, and its index
    // doubles as the layout value.
    adapter->SetSelectedIndex(PlayerOptions::LAYOUT_LEFT_HANDED);

    // The choice was made on the general tab, so the editor can only show it if switching commits
    // that tab first and then refreshes the wrappers.
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_CONTROLS);
    EXPECT_TRUE(layout->IsLeftHanded());
    UIControl* wrapper = dialog->GetControlsTab()->GetWrapper(BattleControlsLayout::CONTROL_RIGHT_SHOOT);
    EXPECT_LT(wrapper->GetPosition().x, rightShootX) << "the fire button moved to the other side";
    EXPECT_EQ(wrapper->GetPosition(), layout->GetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT));
    // Mirroring is not the same for each picture: the fire button's background keeps modification
    // 0 while that of the ammo control gets 1.
    EXPECT_EQ(wrapper->FindByName("control", false)->GetBackground()->GetModification(), 0);
    UIControl* ammo = dialog->GetControlsTab()->GetWrapper(BattleControlsLayout::CONTROL_AMMO);
    EXPECT_EQ(ammo->FindByName("control", false)->GetBackground()->GetModification(), 1);
    const auto* wheel = dialog->GetControlsTab()
                            ->GetWrapper(BattleControlsLayout::CONTROL_OBSTACLE_CHAT_COMMANDS)
                            ->FindByName<UIChatCommands>("chatCommands");
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsLeftHanded());
}

TEST_F(SettingsDialogTest, TheDissectedJoypadTurnsTheLeftShootSwitchOffAndTheStaticOneRestoresIt)
{
    auto* leftShoot = In<UISwitch>("LeftShootButton", "Switch");
    auto* joypad = In<UISpinner>("JoypadType", "Spinner");
    ASSERT_TRUE(leftShoot && joypad);
    // The left side of a switch means off, so a false answer here means on. The test needs that
    // start, since a switch already off could not show being turned off.
    ASSERT_FALSE(leftShoot->GetIsLeftSelected()) << "a tablet starts with it on";
    auto* adapter = dynamic_cast<VectorSpinnerAdapter<std::pair<std::wstring, std::wstring>>*>(joypad->GetAdapter());

    adapter->SetSelectedIndex(PlayerOptions::JOYSTICK_DISSECTED);
    EXPECT_TRUE(leftShoot->GetIsLeftSelected());
    EXPECT_TRUE(leftShoot->GetDisabled());
    // Going back must both unlock the switch and bring back the earlier choice; unlocking alone
    // would leave it off.
    adapter->SetSelectedIndex(PlayerOptions::JOYSTICK_STATIC);
    EXPECT_FALSE(leftShoot->GetIsLeftSelected());
    EXPECT_FALSE(leftShoot->GetDisabled());
}

TEST_F(SettingsDialogTest, TheVolumeButtonsStepByAFiftiethAndResetTouchesOnlyItsTab)
{
    auto* volume = In<UISlider>("SoundVolume", "Slider");
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(volume->GetValue(), 0.5f);
    // One step is 1/50 of the range, 0.02, which takes 0.5 to 0.52. The check allows a small
    // tolerance because the sum is made in floating point.
    Tap(dialog->FindByName("SoundVolume")->FindByName("ButtonRight"));
    EXPECT_NEAR(volume->GetValue(), 0.52f, 1e-5f);

    MarkerOptions* markers = options.GetMarkerOptions();
    // Cleared in the store before the markers tab is opened, so that the reset has something to
    // put right.
    markers->currentSettings.GetMarkerSettings(MARKER_TYPE_ENEMY, MARKER_MODE_STANDARD).flags = 0;
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_MARKERS);
    // Calls the answer to the confirmation directly, so no question has to be opened and tapped.
    dialog->OnResetConfirmed(nullptr, nullptr, nullptr);
    EXPECT_EQ(markers->currentSettings.GetMarkerSettings(MARKER_TYPE_ENEMY, MARKER_MODE_STANDARD).flags,
              MarkerOptions::defaultSettings.GetMarkerSettings(MARKER_TYPE_ENEMY, MARKER_MODE_STANDARD).flags);
    EXPECT_NEAR(options.GetPlayerOptions()->Get<float>(PLAYER_OPTIONS_VOLUME), 0.52f, 1e-5f)
        << "the general tab's edit was committed and left alone";
}

TEST_F(SettingsDialogTest, AMouseClickOnAVolumeButtonStepsItOnceAndMovesTheKnob)
{
    auto* volume = In<UISlider>("SoundVolume", "Slider");
    ASSERT_NE(volume, nullptr);
    UIControl* row = dialog->FindByName("SoundVolume");
    // The knob is measured as well as the value, since a value that changes without moving the
    // knob would mislead the user.
    const float knobAt = volume->GetThumb()->GetPosition().x;

    // A click goes in as mouse input rather than as a touch. Were it handled twice, the value
    // would be 0.54 instead of 0.52.
    Click(row->FindByName("ButtonRight"));
    EXPECT_NEAR(volume->GetValue(), 0.52f, 1e-5f);
    EXPECT_GT(volume->GetThumb()->GetPosition().x, knobAt);
    // Two steps back from 0.52 give 0.48, below the starting 0.5, so the knob must end to the left
    // of where it began.
    Click(row->FindByName("ButtonLeft"));
    Click(row->FindByName("ButtonLeft"));
    EXPECT_NEAR(volume->GetValue(), 0.48f, 1e-5f);
    EXPECT_LT(volume->GetThumb()->GetPosition().x, knobAt);
}

TEST_F(SettingsDialogTest, AFireOnThePreviewBurnsHalfOfWhatItBurntBeforeAndStops)
{
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_MARKERS);
    VehicleUIObjectMarker* preview = dialog->GetMarkersTab()->GetPreview();
    ASSERT_NE(preview, nullptr);
    // The preview vehicle's health as the roster has it.
    ASSERT_EQ(preview->GetMaximumHealth(), 505);
    // Half of 505 in whole numbers is 252, the health the preview starts with.
    EXPECT_EQ(preview->GetCurrentHealth(), 252);

    UIControl* ammo = dialog->FindByName("Ammo");
    // The ammo control works as a toggle here: with health left it empties the preview, and at
    // zero it fills it up again. The second tap gives the fire a full 505 to start from.
    Tap(ammo);
    EXPECT_EQ(preview->GetCurrentHealth(), 0);
    Tap(ammo);
    EXPECT_EQ(preview->GetCurrentHealth(), 505);

    Tap(dialog->FindByName("Fire"));
    std::vector<int> readings;
    // Eight seconds still burn something and three more show that the fire has gone out.
    for (int second = 0; second < 11; ++second)
    {
        Seconds(1.0f);
        readings.push_back(preview->GetCurrentHealth());
    }
    // Each second burns half of what the one before burnt, until nothing is left to burn.
    EXPECT_EQ(readings, (std::vector<int>{253, 127, 64, 33, 18, 11, 8, 7, 7, 7, 7}));
}

TEST_F(SettingsDialogTest, TheHiddenSequencesWriteTheLogLevelAndRepeatingOneDeletesIt)
{
    UIControl* general = dialog->FindByName("generalHeading");
    UIControl* controls = dialog->FindByName("controlsHeading");
    ASSERT_TRUE(general && controls);
    // A sequence is four taps, two on each heading, and the order of the headings decides which
    // level is meant.
    const auto sequence = [&](UIControl* first, UIControl* second) {
        for (UIControl* control : {first, first, second, second})
        {
            Tap(control);
        }
    };
    // "none" stands for an absent file, so a missing file and an empty one give different
    // failures.
    const auto stored = [] { return FileSystem::ReadFile("~doc:/loglevel").value_or("none"); };
    sequence(general, controls);
    // The level is stored as four bytes, lowest first. The length is given because a string built
    // from the literal alone would end at its first zero byte.
    EXPECT_EQ(stored(), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(LogLevelFile::Read(), Logger::LEVEL_DEBUG);
    sequence(controls, general);
    EXPECT_EQ(stored(), std::string(4, '\0'));
    EXPECT_EQ(LogLevelFile::Read(), Logger::LEVEL_FRAMEWORK);
    // The level asked for is the one already stored, so this time the file is deleted instead of
    // being written again.
    sequence(controls, general);
    EXPECT_FALSE(FilePath("~doc:/loglevel").Exists());
    // The log level belongs to the whole process, so it is set to info here, lest the level chosen
    // above carry over into later tests.
    Logger::SetLogLevel(Logger::LEVEL_INFO);
}

TEST_F(SettingsDialogTest, AChosenShootButtonShowsItsScaleLimitsAndStaysChosenAfterTheFingerLifts)
{
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_CONTROLS);
    RunFrames(1);
    BattleControlsLayout* layout = options.GetBattleControlsLayout();
    // Kept by value from before the drag, as the point where the finger goes down both times.
    const Rect shoot = layout->GetControlRect(BattleControlsLayout::CONTROL_RIGHT_SHOOT);
    // Press and release at one point make a choice without a move, so the button is still at the
    // same place for the drag below.
    Press(shoot.GetCenter());
    Release(shoot.GetCenter());

    UIBattleControlsLayoutController* editor = dialog->GetControlsTab();
    EXPECT_EQ(editor->GetSelectedType(), BattleControlsLayout::CONTROL_RIGHT_SHOOT);
    EXPECT_TRUE(dialog->FindByName("controls")->FindByName("header")->GetVisible());
    EXPECT_EQ(dialog->FindByName<UIStaticText>("minScaleText")->GetText(), L"0.7X");
    EXPECT_EQ(dialog->FindByName<UIStaticText>("maxScaleText")->GetText(), L"1.6X");
    UIControl* highlight = editor->GetWrapper(BattleControlsLayout::CONTROL_RIGHT_SHOOT)->FindByName("highlight");
    EXPECT_TRUE(highlight->GetVisible());
    EXPECT_EQ(highlight->GetBackground()->GetDrawType(), UIControlBackground::DRAW_TILED)
        << "the frame keeps its corners and repeats its edges, however large the control";

    // Dragged onto an obstacle, it stops where the layout puts it, clear of the obstacle.
    const Rect obstacle = layout->GetControlRect(BattleControlsLayout::CONTROL_OBSTACLE_MODULES);
    Press(shoot.GetCenter());
    Move(obstacle.GetCenter());
    Release(obstacle.GetCenter());
    // Asked for again after the release, since the layout may put the button somewhere other than
    // under the finger. The wrapper must agree with the layout, or the editor would show a place
    // that is not the stored one.
    const Rect placed = layout->GetControlRect(BattleControlsLayout::CONTROL_RIGHT_SHOOT);
    EXPECT_EQ(editor->GetWrapper(BattleControlsLayout::CONTROL_RIGHT_SHOOT)->GetPosition(),
              layout->GetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT));
    // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so a
    // button whose right edge equals the obstacle's left edge merely touches it.
    const bool overlaps = placed.x < obstacle.x + obstacle.dx && obstacle.x < placed.x + placed.dx &&
                          placed.y < obstacle.y + obstacle.dy && obstacle.y < placed.y + placed.dy;
    EXPECT_FALSE(overlaps) << "the obstacle keeps its place to itself; touching is allowed";

    // A touch on nothing movable ends the choice.
    Press({512, 300});
    Release({512, 300});
    // -1 is the answer when no control is chosen, so it must not be used as a control type.
    EXPECT_EQ(editor->GetSelectedType(), -1);
    EXPECT_FALSE(dialog->FindByName("controls")->FindByName("header")->GetVisible());
}

TEST_F(SettingsDialogTest, TheDeadMarkerShowsTheDeadPictureAndAnEmptyBarAndChangesReachThePreviewTogether)
{
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_MARKERS);
    UIMarkerOptionsController* markers = dialog->GetMarkersTab();
    VehicleUIObjectMarker* preview = markers->GetPreview();
    markers->SetCurrentMarkerOptionsType(MARKER_TYPE_DEAD);
    RunFrames(1);
    // The change of type reaches the preview with a scheduler update, not at the call, so some
    // time has to pass first.
    Seconds(0.1f);
    EXPECT_EQ(preview->GetCurrentHealth(), 0);
    EXPECT_EQ(preview->GetMarkerType(), MARKER_TYPE_DEAD);
    // Compares pointers, so it counts on the same path giving the same sprite object while the
    // dialog holds it.
    EXPECT_EQ(dialog->FindByName("Preview")->GetSprite(),
              Sprite::Create("~res:/Gfx/UI/EditorMarkersScreen/markerPreviewDead").Get());

    // The switches show the dead type's rows, and several changes reach the preview together at the next update.
    const VehicleMarkerSettings before = preview->GetSettings();
    // Each switch is flipped from whatever it shows, so the test does not depend on the dead
    // type's default flags.
    for (const char* key : {"PlayerName", "LevelIcon", "VehicleName"})
    {
        auto* flag = In<UISwitch>(key, "Switch");
        flag->SetIsLeftSelected(!flag->GetIsLeftSelected());
    }
    EXPECT_EQ(preview->GetSettings().flags, before.flags) << "nothing is rebuilt before the update";
    Seconds(0.1f);
    EXPECT_EQ(preview->GetSettings().flags,
              markers->GetWorkingCopy().GetMarkerSettings(MARKER_TYPE_DEAD, MARKER_MODE_STANDARD).flags);
    // Without this, the comparison above would also pass if the flips had reached neither the
    // working copy nor the preview.
    EXPECT_NE(preview->GetSettings().flags, before.flags);

    markers->SetCurrentMarkerOptionsType(MARKER_TYPE_ALLY);
    Seconds(0.1f);
    // Leaving the dead type gives the preview its half health back: 505 / 2 = 252.
    EXPECT_EQ(preview->GetCurrentHealth(), preview->GetMaximumHealth() / 2);
    EXPECT_EQ(preview->GetMarkerType(), MARKER_TYPE_ALLY);
}

TEST_F(SettingsDialogTest, TheGrassSwitchIsOfferedOnlyWhereThePresetIsNotTheLowOne)
{
    EXPECT_NE(dialog->FindByName("ShowGrassInSniper"), nullptr) << "the desktop's preset draws the grass";

    // Entry 1 of the general graphics choice leads to the low preset, which the assertion below
    // confirms. The detection must be reloaded before it takes notice of the new choice.
    options.SetSelectedComboIndex({GRAPHICS_SETTINGS, GENERAL_GROUP}, 1);
    detect.ReloadSettings();
    ASSERT_EQ(detect.GetLevelString(), "low.yaml");
    // A new dialog is needed because the row is left out while the page is built, not hidden
    // later; the fixture's dialog still has it.
    const auto onLowGraphics = MakeRef<PlayerOptionsDialog>(nullptr, Rect(0, 0, 1024, 768));
    EXPECT_EQ(onLowGraphics->FindByName("ShowGrassInSniper"), nullptr);
}

TEST_F(SettingsDialogTest, OnAScreenNarrowerThanTheLayoutTheGeneralPageScrollsOnlyUpAndDown)
{
    // Narrower than the 1024 of the fixture's dialog, so the page has to fit its rows to the width
    // it gets.
    const auto narrow = MakeRef<PlayerOptionsDialog>(nullptr, Rect(0, 0, 800, 600));
    auto* scroll = narrow->FindByName<UIScrollView>("scrollView");
    UIControl* aligner = narrow->FindByName("Aligner");
    ASSERT_TRUE(scroll && aligner);
    // The sizes below say something about scrolling only if the aligner really lies in the
    // scrolled container.
    ASSERT_EQ(aligner->GetParent(), scroll->GetContainer());
    EXPECT_EQ(aligner->GetSize().x, scroll->GetSize().x);
    EXPECT_EQ(scroll->GetContainer()->GetSize().x, scroll->GetSize().x) << "nothing to drag sideways";
    EXPECT_GT(scroll->GetContainer()->GetSize().y, scroll->GetSize().y) << "the rows still scroll";
}

namespace
{
/// Presets whose grass is not that of their files.
class OverriddenGrassTest : public SettingsDialogTest
{
protected:
    // Low takes the low preset file but sets its vegetation to HIGH, and Medium does the reverse.
    // A dialog that judged by the preset's file name would get both cases wrong.
    OverriddenGrassTest()
        : SettingsDialogTest(R"(default: {base: high.yaml}
Low: {base: low.yaml, vegetation: {string: HIGH}}
Medium: {base: medium.yaml, vegetation: {string: LOW}})")
    {
    }
};
} // namespace

TEST_F(OverriddenGrassTest, TheGrassSwitchFollowsTheGrassOfTheChosenGroupNotItsPresetFile)
{
    // Had the file not been written, the shipped detection would be used and the cases below would
    // test something else.
    ASSERT_TRUE(detectionLaidOver);
    const struct
    {
        int choice;
        // Choice 1 is Low with HIGH grass, so the switch is offered; choice 2 is Medium with LOW
        // grass, so it is not.
        bool offered;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& [choice, offered] : cases)
    {
        options.SetSelectedComboIndex({GRAPHICS_SETTINGS, GENERAL_GROUP}, choice);
        // Reload first, then build: the dialog decides on the row from the settings in force while
        // it is constructed.
        detect.ReloadSettings();
        const auto opened = MakeRef<PlayerOptionsDialog>(nullptr, Rect(0, 0, 1024, 768));
        EXPECT_EQ(opened->FindByName("ShowGrassInSniper") != nullptr, offered) << detect.GetLevelString();
    }
}

TEST_F(SettingsDialogTest, DraggingTheVolumeSetsItOnlyWhenTheFingerLifts)
{
    // Checked before the next line makes a reference out of the pointer.
    ASSERT_NE(SoundSystem::Instance(), nullptr);
    const SoundSystem& sound = *SoundSystem::Instance();
    auto* volume = In<UISlider>("SoundVolume", "Slider");
    ASSERT_NE(volume, nullptr);
    const float before = sound.GetGroupVolume(SfxSystem::SFX_SOUNDGROUP_FX);
    const Rect track = volume->GetRect(true);
    const Vector2 middle = track.GetCenter();

    Press(middle);
    Move({track.x + track.dx * 0.8f, middle.y});
    // The finger stops at 80 % of the track, but the value need not be exactly 0.8. Anything above
    // 0.6 is far enough from the start to prove that the slider follows the finger.
    ASSERT_GT(volume->GetValue(), 0.6f);
    // Value and sound part ways during a drag: the slider already shows the new volume while the
    // sound group keeps the old one until the release.
    EXPECT_EQ(sound.GetGroupVolume(SfxSystem::SFX_SOUNDGROUP_FX), before) << "not while the finger is down";
    Release({track.x + track.dx * 0.8f, middle.y});
    EXPECT_FLOAT_EQ(sound.GetGroupVolume(SfxSystem::SFX_SOUNDGROUP_FX), volume->GetValue());
}

TEST_F(SettingsDialogTest, TheMapTextNamesTheStoredMapAndRandomForOneNoLongerListed)
{
    // With fewer than two maps, or two of the same name, the text could not show which map was
    // picked.
    ASSERT_GT(maps.GetMapsCount(), 1);
    ASSERT_NE(LocalizationSystem::GetLocalizedString(maps.GetMapLocalName(0)),
              LocalizationSystem::GetLocalizedString(maps.GetMapLocalName(1)));
    const struct
    {
        std::string stored;
        // The index of the map whose name is expected. A name that is not in the list falls back
        // to DEFAULT_MAP_INDEX instead of showing the unknown name.
        int shown;
    } cases[] = {{maps.GetMapServerName(1), 1}, {"no_such_map", MapsList::DEFAULT_MAP_INDEX}, {"", 0}};
    for (const auto& [stored, shown] : cases)
    {
        // Stored before the dialog is built, because each case reads its text from a freshly
        // opened dialog.
        options.SetValue({HIDDEN_SELECTED_MAP, HIDDEN_GROUP}, VariantType(stored));
        const auto opened = MakeRef<PlayerOptionsDialog>(nullptr, Rect(0, 0, 1024, 768));
        const auto* text = opened->FindByName<UIStaticText>("selectMapText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), LocalizationSystem::GetLocalizedString(maps.GetMapLocalName(shown))) << stored;
    }
}

TEST_F(SettingsDialogTest, EachMarkerModeKeepsItsOwnEditsAndOnlyOkStoresThem)
{
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_MARKERS);
    UIMarkerOptionsController* markers = dialog->GetMarkersTab();
    auto* mode = dynamic_cast<VectorSpinnerAdapter<std::pair<std::wstring, std::wstring>>*>(
        In<UISpinner>("mode", "Spinner")->GetAdapter());
    ASSERT_NE(mode, nullptr);
    auto* name = In<UISwitch>("PlayerName", "Switch");
    // Left means off, so the answer is negated to get "on".
    const bool standardWasOn = !name->GetIsLeftSelected();
    // Read from the working copy because the switches show only one mode at a time, and the
    // standard one is up now.
    const bool alternateWasOn = markers->GetWorkingCopy()
                                    .GetMarkerSettings(MARKER_TYPE_ALLY, MARKER_MODE_ALTERNATE)
                                    .isFlagEnabledByKey("PlayerName");

    // Passing the old "on" as "left" flips the switch: if it was on, left is selected and it goes
    // off; if it was off, it goes on.
    name->SetIsLeftSelected(standardWasOn);
    mode->SetSelectedIndex(MARKER_MODE_ALTERNATE);
    ASSERT_EQ(markers->GetCurrentMode(), MARKER_MODE_ALTERNATE);
    // The edit just made belongs to the standard mode, so the alternate one must still show its
    // own value.
    EXPECT_EQ(!name->GetIsLeftSelected(), alternateWasOn) << "the switches show the other mode's rows";
    mode->SetSelectedIndex(MARKER_MODE_STANDARD);
    EXPECT_EQ(!name->GetIsLeftSelected(), !standardWasOn) << "the edit of the standard mode is still there";

    // A reference to the live store, so the same expression shows the old flag before the back key
    // and the new one after it.
    MarkerOptions& stored = *options.GetMarkerOptions();
    EXPECT_EQ(stored.currentSettings.GetMarkerSettings(MARKER_TYPE_ALLY, MARKER_MODE_STANDARD)
                  .isFlagEnabledByKey("PlayerName"),
              standardWasOn)
        << "the store waits for the tab to commit";
    PressBackKey();
    EXPECT_EQ(stored.currentSettings.GetMarkerSettings(MARKER_TYPE_ALLY, MARKER_MODE_STANDARD)
                  .isFlagEnabledByKey("PlayerName"),
              !standardWasOn);
}

TEST_F(SettingsDialogTest, HitsOnThePreviewNeverDestroyIt)
{
    dialog->SwitchToTab(PlayerOptionsDialog::TAB_MARKERS);
    VehicleUIObjectMarker* preview = dialog->GetMarkersTab()->GetPreview();
    ASSERT_NE(preview, nullptr);
    UIControl* hit = dialog->FindByName("Hit");
    bool damaged = false;
    // With about half of the shots hitting, forty of them leave next to no chance that none does
    // damage.
    for (int shot = 0; shot < 40; ++shot)
    {
        const int before = preview->GetCurrentHealth();
        Tap(hit);
        const int after = preview->GetCurrentHealth();
        ASSERT_GT(after, 0) << "shot " << shot;
        // A hit takes 250 to 299; one that would leave nothing brings the preview back to full health.
        if (after != before)
        {
            damaged = true;
            // From 505 a hit leaves 206 to 255. The next may still leave up to 5, since 255 - 250
            // = 5, or it would leave nothing, and then the health returns to 505 and the
            // difference is negative.
            EXPECT_TRUE((before - after >= 250 && before - after < 300) || after == preview->GetMaximumHealth())
                << before << " to " << after;
        }
    }
    EXPECT_TRUE(damaged) << "half of the shots hit rather than ricochet";
}

namespace
{
/// Another widget that happens to be a switch underneath: not a setting of the page.
class LabelledSwitch : public UISwitch
{
};
} // namespace

TEST_F(SettingsDialogTest, APageEditsTheOptionNamedByEachPlainSwitchsContainer)
{
    PlayerOptions& player = *options.GetPlayerOptions();
    // Given known values before the page controller is built, since it sets the switches from
    // them.
    player.Set<bool>(PLAYER_OPTIONS_SHOW_MINIMAP, false);
    player.Set<bool>(PLAYER_OPTIONS_LOOKBACK, false);
    player.Set<bool>(PLAYER_OPTIONS_MAGNET, false);

    // A container deep in the page, another next to it, and a switch of some other widget's class.
    const auto page = MakeRef<UIControl>(Rect(0, 0, 400, 400));
    // Names the child before adding it and returns a plain pointer. The parent's reference keeps
    // the child alive once the parameter is gone, and the calls can be nested to build a branch
    // from the outside in.
    const auto add = [](UIControl* parent, const std::string& name, RefPtr<UIControl> child) {
        child->SetName(name);
        parent->AddControl(child.Get());
        return child.Get();
    };
    // Builds page, "rows", the option's container and its switch. The option's key is the name of
    // the container, not of the switch, and the extra "rows" level shows that the search goes
    // deeper than the page's direct children.
    UIControl* minimap =
        add(add(add(page.Get(), "rows", MakeRef<UIControl>()), PLAYER_OPTIONS_SHOW_MINIMAP, MakeRef<UIControl>()),
            "Switch", MakeRef<UISwitch>());
    UIControl* lookBack =
        add(add(page.Get(), PLAYER_OPTIONS_LOOKBACK, MakeRef<UIControl>()), "Switch", MakeRef<UISwitch>());
    UIControl* magnet =
        add(add(page.Get(), PLAYER_OPTIONS_MAGNET, MakeRef<UIControl>()), "Switch", MakeRef<LabelledSwitch>());

    // The controller finds the switches and loads their options while it is constructed, so the
    // page must be complete by now.
    const auto tab = MakeRef<UIGeneralOptionsController>(page.Get());
    for (UIControl* shown : {minimap, lookBack})
    {
        // The stored options are false, so a switch that was loaded shows left, which is off.
        EXPECT_TRUE(static_cast<UISwitch*>(shown)->GetIsLeftSelected()) << shown->GetParent()->GetName();
    }
    // Turns on one plain switch and the derived one and leaves look-back alone. After saving, only
    // the minimap option may have changed.
    static_cast<UISwitch*>(minimap)->SetIsLeftSelected(false);
    static_cast<UISwitch*>(magnet)->SetIsLeftSelected(false);
    tab->SaveOptions();
    EXPECT_TRUE(player.Get<bool>(PLAYER_OPTIONS_SHOW_MINIMAP));
    EXPECT_FALSE(player.Get<bool>(PLAYER_OPTIONS_LOOKBACK));
    EXPECT_FALSE(player.Get<bool>(PLAYER_OPTIONS_MAGNET)) << "a derived switch is walked into, not edited";
}
