/*
 * Checks the helpers behind the interface: choosing layout files and fonts, aligning controls to
 * the full screen, taking snapshots, and turning gamepad values into presses. The control tests
 * build a small tree and compare positions in virtual coordinates. The snapshot test counts draws
 * to tell a reused picture from a new one. The gamepad tests feed a row of values to one
 * recognizer and look at how often its message fires.
 */
#include "Classes/Utils/UIHelpers.h"

#include "Classes/Framework/DeviceKind.h"
#include "Classes/Utils/Gamepad/GamepadButtonPressRecognizer.h"
#include "Classes/Utils/Rendering/ScreenShotMaker.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
using UIHelpersTest = Testing::UITest;

TEST_F(UIHelpersTest, APhoneFallsBackOnTheLayoutsOfTheTablet)
{
    WriteResource("UI/Phone/Shop/Own.yaml", "");
    SetDeviceKind(eTarvoDevice::Phone);
    EXPECT_EQ(GetPathToUIYaml("Shop/Own.yaml").GetStringValue(), "~res:/UI/Phone/Shop/Own.yaml");
    // No phone version of this layout was written, so the path leads to the tablet folder.
    EXPECT_EQ(GetPathToUIYaml("Other.yaml").GetStringValue(), "~res:/UI/Tablet/Other.yaml");
    // Puts the device kind back for whatever runs after this test.
    SetDeviceKind(eTarvoDevice::Tablet);
}

TEST_F(UIHelpersTest, TheNearestPresetIsClonedAndTheLargerOneWinsATie)
{
    FontManager& fonts = *FontManager::Instance();
    // Just two presets exist under this name, with a gap between them, so the distance to each can
    // be controlled.
    for (const int size : {16, 20})
    {
        fonts.RegisterFont("Sparse_" + std::to_string(size), fonts.GetFont(GetFontPresetName(size, false)));
    }
    const struct
    {
        float wanted;
        int maxDelta;
        // The wanted size is cut to a whole number before distances are taken: 17.9 counts as 17,
        // one away from 16 and three from 20. At 18 both are two away and the larger wins. At 18.5
        // the nearest is still two away, more than the 1 allowed, so the font gets exactly the
        // size asked for. An exact match holds even with a negative limit.
        float expected;
    } cases[] = {{16.9f, 0, 16}, {16, -1, 16}, {17.9f, 3, 16}, {18, 2, 20}, {18.5f, 1, 18.5f}};
    for (const auto& [wanted, maxDelta, expected] : cases)
    {
        const RefPtr<Font> font = CloneFontFromMostSuitablePreset("Sparse_%d", wanted, true, maxDelta);
        EXPECT_EQ(font->GetSize(), expected) << wanted;
        // The clone is not registered with the manager, so it has no name there.
        EXPECT_EQ(fonts.GetFontName(font.Get()), "");
    }
}

TEST_F(UIHelpersTest, AlignmentReachesIntoTheBordersWhereverTheParentIs)
{
    // With proportions fixed, a 1280 wide screen leaves a border of 128 on either side of the 1024
    // wide area, which is why the full rect starts at -128.
    VirtualCoordinatesSystem::Instance()->SetProportionsIsFixed(true);
    VirtualCoordinatesSystem::Instance()->SetPhysicalScreenSize(1280, 768);
    UIControl* layer = Add<UIControl>();
    AlignControlToFullScreen(layer);
    EXPECT_EQ(layer->GetRect(true), Rect(-128, 0, 1280, 768));

    UIControl* parent = layer->AddControl(MakeRef<UIControl>(Rect(40, 50, 10, 10)));
    // The full screen's rect is laid from the control's own place on screen, at (-88, 50).
    EXPECT_EQ(GetVirtualScreenFullRect(parent), Rect(-216, 50, 1280, 768));
    UIControl* control = parent->AddControl(MakeRef<UIControl>());
    // Positions are relative to the parent, which stands at (-88, 50) on screen. For right and
    // bottom, the rect above ends at 1064 and 818; the offset makes that 989 and 788, and taking
    // off the parent's place leaves 1077 and 738. When left and right are both set, left decides.
    const std::pair<int, Vector2> cases[] = {{ALIGN_RIGHT | ALIGN_BOTTOM, {1077, 738}},
                                             {ALIGN_CENTER, {437, 354}},
                                             {ALIGN_LEFT | ALIGN_RIGHT | ALIGN_TOP, {-203, -30}}};
    for (const auto& [flags, expected] : cases)
    {
        AlignControl(control, flags, {-75, -30});
        EXPECT_EQ(control->GetPosition(true), expected) << flags;
    }
    EXPECT_EQ(BuildRelativeGeometricData(control, layer).position, Vector2(-75, -30));
    EXPECT_EQ(BuildRelativeGeometricData(control, control).position, Vector2(-203, -30));
}

TEST_F(UIHelpersTest, ASnapshotIsTakenOnceAndAgainWhenItsTextureIsLost)
{
    struct Subject : UIControl
    {
        void Draw(const UIGeometricData&) override { ++draws; }
        int draws = 0;
    };
    const auto subject = MakeRef<Subject>();
    EXPECT_FALSE(RenderControlToSprite(subject.Get())) << "it has no area";

    // The subject still has no size of its own, yet the snapshot covers the whole 1024 by 768
    // area.
    auto maker = std::make_unique<ScreenShotMaker>(subject.Get());
    const RefPtr<Sprite> sprite = maker->GetScreenshot(false);
    // Holding on to the old texture keeps its address from being reused, so the later comparison
    // with the new one means something.
    const RefPtr<Texture> lost = sprite->GetTexture();
    // The second call returns the same sprite without drawing again, even with the other flag.
    EXPECT_EQ(maker->GetScreenshot(true), sprite.Get());
    EXPECT_EQ(sprite->GetSize(), Vector2(1024, 768));
    // The texture is half as wide as the sprite that shows it.
    EXPECT_EQ(lost->GetWidth(), 512);
    EXPECT_EQ(subject->draws, 1);

    Texture::InvalidateAll();
    RunFrames();
    // The sprite object stays the same and receives a new texture, so whoever holds it sees the
    // redrawn picture.
    EXPECT_NE(sprite->GetTexture(), lost.Get());
    EXPECT_EQ(subject->draws, 2);

    Texture::InvalidateAll();
    // The maker goes away after the loss but before the next frame, so no redraw may reach for it
    // or its subject.
    maker.reset();
    RunFrames();
    EXPECT_EQ(subject->draws, 2);
}

TEST(GamepadButtonPressRecognizer, FiresOnceForEachPress)
{
    const struct
    {
        float level;
        std::vector<float> values;
        // A press ends somewhat below the level that starts it: at 0.5 a dip from 0.56 to 0.5 is
        // ignored, while 0.44 ends the press and allows another. At the extremes both states must
        // stay reachable, so 1 still presses at level 1.0, and 0 still releases at level 0.0.
        int presses;
    } cases[] = {{0.5f, {0.5f, 0.56f, 0.5f, 0.56f}, 1},
                 {0.5f, {0.56f, 0.44f, 0.56f}, 2},
                 {1.0f, {0.99f, 1, 0.96f, 1, 0.9f, 1}, 2},
                 {0.0f, {0.04f, 0.05f, 0.01f, 0.05f, 0, 1}, 2}};
    for (const auto& [level, values, expected] : cases)
    {
        int presses = 0;
        const auto recognizer =
            MakeRef<GamepadButtonPressRecognizer>(GamepadDevice::ELEMENT_BUTTON_A, Message([&] { ++presses; }), level);
        for (const float value : values)
        {
            recognizer->ProcessGamepadElementStateChange(GamepadDevice::ELEMENT_BUTTON_A, value);
            // A zero from another button must not end the press being tracked.
            recognizer->ProcessGamepadElementStateChange(GamepadDevice::ELEMENT_BUTTON_B, 0);
        }
        EXPECT_EQ(presses, expected) << level;
    }
}

TEST(GamepadButtonPressRecognizer, FiresOnReleaseOnlyWhenAPressEnds)
{
    const struct
    {
        std::vector<float> values;
        std::vector<bool> fired; // the pressed flag at each firing
    } cases[] = {
        {{1, 0.3f, 0.2f, 0}, {true, false}}, {{0.2f, 0}, {}}, {{1, 0, 0, 1, 0.1f}, {true, false, true, false}}};
    for (const auto& [values, expected] : cases)
    {
        std::vector<bool> fired;
        // Declared apart from its creation because the message refers to it and asks for its state
        // on firing; by then the pressed flag must already be up to date.
        Pelma::RefPtr<GamepadButtonPressRecognizer> recognizer;
        recognizer = MakeRef<GamepadButtonPressRecognizer>(
            GamepadDevice::ELEMENT_LEFT_SHOULDER, Message([&] { fired.push_back(recognizer->IsPressed()); }), 0.5f,
            GamepadButtonPressRecognizer::FIRE_ON_PRESS | GamepadButtonPressRecognizer::FIRE_ON_RELEASE);
        for (const float value : values)
        {
            recognizer->ProcessGamepadElementStateChange(GamepadDevice::ELEMENT_LEFT_SHOULDER, value);
        }
        EXPECT_EQ(fired, expected) << values.size() << " values";
    }
}
} // namespace
