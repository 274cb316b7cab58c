/*
 * Drives the layout through a made-up screen of plain controls and checks positions, scales, hit
 * tests and the stored texts. The fixture starts the options, takes the layout from them and hands
 * it the control tree through LayOut. Tests then change the layout directly or feed it stored
 * sections through OnOptionsLoadComplete. Calling LayOut again with another size plays the part of
 * another screen, and another Start plays a restart.
 */
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Framework/DeviceKind.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControl.h"
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

using Pelma::Rect;
using Pelma::Vector2;
using enum BattleControlsLayout::eControlType;

namespace
{
class BattleControlsLayoutTest : public OptionsFixture
{
protected:
    // Start has to come first, because the layout is obtained from the options it creates.
    BattleControlsLayoutTest()
    {
        Start();
        layout = options->GetBattleControlsLayout();
        LayOut(1000, 800);
    }

    /// Two areas 300 wide, with controls 50 square that keep their distance from the nearest corner.
    void LayOut(float width, float height)
    {
        const auto root = Pelma::MakeRef<Pelma::UIControl>(Rect(0, 0, width, height));
        const auto add = [&](const std::string& name, const Rect& rect) {
            const auto control = Pelma::MakeRef<Pelma::UIControl>(rect);
            control->SetName(name);
            control->SetInputEnabled(name.starts_with("obstacle"));
            root->AddControl(control.Get());
        };
        add("leftArea", {0, 0, 300, height});
        add("rightArea", {width - 300, 0, 300, height});
        // Holds one x for each control type, in the order of the enum, so it needs an entry for
        // every type below CONTROL_COUNT. The y follows from the type: on a screen 800 high, type
        // 1 gets 800 - 120 = 680.
        const float columns[] = {width - 250, 100, width - 250, 100,         width - 250, width - 50,
                                 width - 250, 450, 100,         width - 250, width - 250};
        for (int type = 0; type < CONTROL_COUNT; ++type)
        {
            add(BattleControlsLayout::CONTROL_NAMES[type], {columns[type], height - 60.0f * (type + 1), 50, 50});
        }
        layout->InitFromControl(root.Get());
    }

    // SaveLayout runs before SaveToMap. The result is the text form that a store would hold, with
    // numbers written to six decimals.
    OptionTexts Saved() const
    {
        OptionTexts section;
        layout->SaveLayout();
        layout->SaveToMap(section, OPTIONS_STORE_DEVICE_KIND);
        return section;
    }

    // Belongs to the current options object, so it has to be fetched again after another Start.
    BattleControlsLayout* layout;
};
} // namespace

TEST_F(BattleControlsLayoutTest, AnArrangementIsStoredUnmirroredAndFromItsOwnEdge)
{
    // On this screen of 1000 by 800 the joypad counts from the left edge, so its x stays 20, while
    // ammo counts from the right: 1000 - 880 = 120. The tank direction counts from the middle: 500
    // - 520 = -20 and 400 - 410 = -10. The joypad's y counts from the bottom: 800 - 700 = 100.
    layout->SetControlPosition(CONTROL_JOYPAD, {20, 700});
    layout->SetControlPosition(CONTROL_AMMO, {880, 600});
    layout->SetControlPosition(CONTROL_TANK_DIRECTION, {520, 410});
    OptionTexts section = Saved();
    EXPECT_THAT(section, testing::IsSupersetOf(OptionTexts{{"Layout Customized", "true"},
                                                           {"joypad_X", "20.000000"},
                                                           {"joypad_Y", "100.000000"},
                                                           {"ammo_X", "120.000000"},
                                                           {"ammo_SizeX", "50.000000"},
                                                           {"tankDirection_X", "-20.000000"},
                                                           {"tankDirection_Y", "-10.000000"}}));
    // The one extra entry is the customized flag; nine controls have four values each.
    EXPECT_EQ(section.size(), 1u + 9 * 4) << "obstacles are not stored";

    // Mirroring keeps the distance to the opposite edge: 1000 - 20 - 50 = 930. What is stored must
    // not change with it, or a later load would mirror twice.
    layout->SetLeftHanded(true);
    EXPECT_EQ(layout->GetControlPosition(CONTROL_JOYPAD), Vector2(930, 700));
    EXPECT_EQ(Saved().at("ammo_X"), "120.000000");

    // The same player on a larger screen.
    LayOut(1200, 900);
    // The layout's own texts do not say which hand is used, so the test adds that entry itself.
    section["Layout"] = "LAYOUT_LEFT_HANDED";
    options->OnOptionsLoadComplete({{"Tablet", section}});
    // Offsets are applied to the new size first and mirrored afterwards. For ammo that gives 1200
    // - 120 = 1080, then 1200 - 1080 - 50 = 70. The tank direction goes to 620 and then to 530.
    EXPECT_EQ(layout->GetControlPosition(CONTROL_JOYPAD), Vector2(1130, 800));
    EXPECT_EQ(layout->GetControlPosition(CONTROL_AMMO), Vector2(70, 700));
    EXPECT_EQ(layout->GetControlPosition(CONTROL_TANK_DIRECTION), Vector2(530, 460));
    EXPECT_EQ(layout->GetControlBoundingRect(CONTROL_JOYPAD), Rect(900, 0, 300, 900));

    // A new account after a left-handed one.
    options->OnOptionsLoadComplete({});
    // An empty load has to undo both the custom positions and the mirroring.
    EXPECT_EQ(layout->GetControlRect(CONTROL_JOYPAD), layout->GetDefaultControlRect(CONTROL_JOYPAD));
}

TEST_F(BattleControlsLayoutTest, AbsurdStoredValuesLeaveEveryControlUsable)
{
    // A size that is far too large or negative falls back to the default rectangle. An extreme
    // position is brought back into the area instead: the zoom button counts from the right, so it
    // ends at the left border of the right area, 700.
    options->OnOptionsLoadComplete({{"Tablet",
                                     {{"Layout Customized", "true"},
                                      {"joypad_SizeX", "123456789012"},
                                      {"ammo_SizeY", "-4"},
                                      {"zoomButton_X", "1e30"}}}});
    EXPECT_EQ(layout->GetControlRect(CONTROL_JOYPAD), layout->GetDefaultControlRect(CONTROL_JOYPAD));
    EXPECT_EQ(layout->GetControlRect(CONTROL_AMMO), layout->GetDefaultControlRect(CONTROL_AMMO));
    EXPECT_EQ(layout->GetControlPosition(CONTROL_ZOOM_BUTTON), Vector2(700, 620));
}

TEST_F(BattleControlsLayoutTest, AHiddenControlGivesUpItsSpotUntilItIsShown)
{
    // The joypad's default spot is 100..150 at y = 680. While hidden it is neither an obstacle nor
    // a hit, although 145 lies inside it.
    layout->SetJoypadVisible(false);
    layout->SetControlPosition(CONTROL_LEFT_SHOOT, {90, 680});
    EXPECT_EQ(layout->GetControlAt({145, 700}), CONTROL_NONE);

    // Showing the joypad resolves the overlap by moving the joypad, not the button that took its
    // place: the button ends at 140, and the joypad starts there.
    layout->SetJoypadVisible(true);
    EXPECT_EQ(layout->GetControlPosition(CONTROL_JOYPAD), Vector2(140, 680));
    EXPECT_EQ(layout->GetControlAt({145, 700}), CONTROL_JOYPAD);
    EXPECT_EQ(layout->GetControlAt({140, 700}), CONTROL_NONE) << "on the edge";
    EXPECT_EQ(layout->GetControlAt(layout->GetControlRect(CONTROL_OBSTACLE_MODULES).GetCenter()), CONTROL_NONE);
}

TEST_F(BattleControlsLayoutTest, TheEquipmentPanelKeepsToItsEdgeAndShrinksWhatItTouches)
{
    // The panel starts at 950, 440 and is 50 square. It grows about its centre vertically, to
    // 427.5, but horizontally it stays against the right edge: 1000 - 75 = 925.
    layout->SetControlScale(CONTROL_EQUIPMENT, 1.5f);
    EXPECT_EQ(layout->GetControlRect(CONTROL_EQUIPMENT), Rect(925, 427.5f, 75, 75));

    layout->SetControlPosition(CONTROL_JOYPAD, {25, 440});
    layout->SetControlScale(CONTROL_JOYPAD, 1.5f);
    // Puts the joypad's left side at 75, exactly where the panel will end once it is aligned left.
    // Touching without overlap is enough to bring the scale back to 1.
    layout->SetControlPosition(CONTROL_JOYPAD, {75, 430});
    layout->SetEquipmentAlign(PlayerOptions::CONTROL_ALIGNMENT_LEFT);
    EXPECT_EQ(layout->GetControlBoundingRect(CONTROL_EQUIPMENT), Rect(0, 0, 75, 800));
    EXPECT_EQ(layout->GetControlPosition(CONTROL_EQUIPMENT).x, 0.0f);
    EXPECT_EQ(layout->GetControlScale(CONTROL_JOYPAD), 1.0f);
}

TEST_F(BattleControlsLayoutTest, ScaleLimitsComeFromTheOptions)
{
    options->Set({CONTROL_SCALING_SHOOT_BUTTON_DEFAULT_SCALE, CONTROL_SCALING_GROUP}, 1.25f);
    options->Set({CONTROL_SCALING_SHOOT_BUTTON_MAX_SCALE, CONTROL_SCALING_GROUP}, 1.125f);
    // Save carries the new limits over before the screen is laid out again. Existing controls keep
    // their scale until ResetToDefault applies the new default.
    options->Save();
    LayOut(1000, 800);
    EXPECT_EQ(layout->GetControlScale(CONTROL_LEFT_SHOOT), 1.0f);
    layout->ResetToDefault();
    EXPECT_EQ(layout->GetControlScale(CONTROL_LEFT_SHOOT), 1.25f);
    // The default of 1.25 lies above the maximum of 1.125, so the clamped scale differs from the
    // scale that the reset gave.
    EXPECT_EQ(layout->GetClampedControlScale(CONTROL_RIGHT_SHOOT), 1.125f);
    EXPECT_EQ(layout->GetMaxControlScale(CONTROL_JOYPAD), 6.0f);
    EXPECT_FALSE(layout->IsControlResizable(CONTROL_OBSTACLE_MODULES));
}

TEST_F(BattleControlsLayoutTest, TheShippedLayoutNeedsNoCorrectionOnEitherScreen)
{
    const Pelma::RenderServices render;
    struct Screen
    {
        eTarvoDevice kind;
        int width, height;
    };
    for (const auto& [kind, width, height] :
         {Screen{eTarvoDevice::Tablet, 1024, 768}, Screen{eTarvoDevice::Tablet, 960, 640},
          Screen{eTarvoDevice::Phone, 960, 640}})
    {
        SetDeviceKind(kind);
        // Physical and virtual sizes are equal, so one unit is one pixel and the edges can be
        // compared with the screen width directly.
        Pelma::VirtualCoordinatesSystem::Instance()->SetPhysicalScreenSize(width, height);
        Pelma::VirtualCoordinatesSystem::Instance()->SetVirtualScreenSize(width, height);
        layout->LoadLayout();
        EXPECT_EQ(layout->GetControlBoundingRect(CONTROL_AMMO).GetRight(), width);
        for (int index = 0; index < CONTROL_COUNT; ++index)
        {
            const auto type = static_cast<BattleControlsLayout::eControlType>(index);
            SCOPED_TRACE(BattleControlsLayout::CONTROL_NAMES[type]);
            // Equality with the default shows that loading neither pushed a control aside nor
            // moved it into its area.
            EXPECT_EQ(layout->GetControlRect(type), layout->GetDefaultControlRect(type));
            EXPECT_EQ(layout->IsControlMovable(type), type < CONTROL_OBSTACLE_MODULES);
        }
    }
    // Other tests here load sections named for the tablet, so that kind is left set.
    SetDeviceKind(eTarvoDevice::Tablet);
}

TEST_F(BattleControlsLayoutTest, ALeftHandedArrangementComesBackExactlyAfterARestart)
{
    // The equipment panel keeps to the right, so the left-handed player may put a button on the spot that the panel
    // covers in the unmirrored arrangement.
    OptionTexts section{{"Layout", "LAYOUT_LEFT_HANDED"}};
    options->OnOptionsLoadComplete({{"Tablet", section}});
    ASSERT_TRUE(layout->IsLeftHanded());
    // Unmirrored, this spot is 1000 - 10 - 50 = 940, which overlaps the panel at 950..1000.
    // Resolving overlaps before mirroring would push the button away on load.
    layout->SetControlPosition(CONTROL_RIGHT_SHOOT, {10, 440});
    layout->SetControlPosition(CONTROL_LEFT_SHOOT, {900, 100});
    const Rect rightShoot = layout->GetControlRect(CONTROL_RIGHT_SHOOT);
    const Rect leftShoot = layout->GetControlRect(CONTROL_LEFT_SHOOT);
    ASSERT_EQ(rightShoot.GetPosition(), Vector2(10, 440));
    // A merge keeps the entries already present, so the left-handed choice stays and the saved
    // positions are added to it.
    section.merge(Saved());

    Start();
    layout = options->GetBattleControlsLayout();
    LayOut(1000, 800);
    // The stored section arrives after the screen is laid out, so its offsets meet a known screen
    // size.
    options->OnOptionsLoadComplete({{"Tablet", section}});
    EXPECT_EQ(layout->GetControlRect(CONTROL_RIGHT_SHOOT), rightShoot);
    EXPECT_EQ(layout->GetControlRect(CONTROL_LEFT_SHOOT), leftShoot);
    EXPECT_EQ(layout->GetControlPosition(CONTROL_EQUIPMENT).x, 950.0f);
}
