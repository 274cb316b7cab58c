/*
 * Checks the arrows that show where the joypad is driving the tank: which side they point to, how
 * many elements are filled, their colour, their shape and when they are hidden. A stick vector is
 * turned into a joypad state, handed to OnJoypadStateChange, and takes visible effect as the
 * scene's frames run in Wait. The tests then read the outcome from the node's dynamic part.
 * Expected colours and the animation time come from the game options, so changing those values
 * does not break the tests.
 */
#include "Classes/Battle/Visuals/JoyDirNode.h"

#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
// In the vector a positive y means forward, while in the resulting state forward is a negative
// dirY. So Stick(0, 0.5f) drives forward, although the table in the SideOf test lists forward as
// -1.
JoypadAnalogState Stick(float x, float y)
{
    return JoypadAnalogState::GetJoypadStateFromVector({x, y});
}

/// The indicator's arrows, which follow the joypad in any camera mode, round a hull 3 m wide and 6 m long.
class JoyDirNodeTest : public Testing::BattleSceneTest
{
protected:
    JoyDirNodeTest()
    {
        node->LoadModel();
        node->GetDynamic()->SetHullBox({{-1.5f, -3.0f, 0.0f}, {1.5f, 3.0f, 2.0f}});
        scene->AddNode(node);
    }

    // Where a test passes two different states, the old one comes first and the new one second.
    // Passing the same state twice simply sets it, whatever went before.
    void Push(const JoypadAnalogState& state)
    {
        node->OnJoypadStateChange(state, state);
        Wait(0.5f); // past the morph
    }

    JoyDirNode::JoyDirNodeDynamic& Arrows() const { return *node->GetDynamic(); }
    bool Shown() const { return !Arrows().GetArrow()->GetRenderObject()->IsHidden(); }
    Vector4 Colour() const { return *Arrows().GetMaterial()->GetPropertyValue(FastName(NMaterial::PARAM_FLAT_COLOR)); }
    // Converts the option to the vector type of the material's property, so that the two can be
    // compared directly.
    static Vector4 ColourOption(const char* name)
    {
        const Color colour = GameOptions::GetOptionValue<Color>(DIRECTION_ARROW_GROUP, name);
        return {colour.r, colour.g, colour.b, colour.a};
    }

    RefPtr<JoyDirNode> node = MakeRef<JoyDirNode>(true, false);
};

// Only the signs of the two axes pick the side, and both at zero give DIR_NONE.
TEST(JoyDirNode, TheSignsOfTheJoypadGiveTheSide)
{
    const struct
    {
        float h, v;
        int side;
    } cases[] = {{-1, 0, JoyDirNode::DIR_TURN_LEFT},
                 {0, -1, JoyDirNode::DIR_FORWARD},
                 {-1, -1, JoyDirNode::DIR_FORWARD_LEFT},
                 {1, -1, JoyDirNode::DIR_FORWARD_RIGHT},
                 {1, 0, JoyDirNode::DIR_TURN_RIGHT},
                 {0, 1, JoyDirNode::DIR_BACKWARD},
                 {1, 1, JoyDirNode::DIR_BACKWARD_RIGHT},
                 {-1, 1, JoyDirNode::DIR_BACKWARD_LEFT},
                 {0, 0, JoyDirNode::DIR_NONE}};
    for (const auto& [h, v, side] : cases)
    {
        JoypadAnalogState state;
        state.dirX = h;
        state.dirY = v;
        EXPECT_EQ(JoyDirNode::SideOf(state), side) << h << ", " << v;
    }
}

TEST_F(JoyDirNodeTest, AnArrowOfEightElementsFillsFromItsStartWithTheSpeedLevel)
{
    // Pushed a little forward and right: the lowest speed level.
    const JoypadAnalogState slow = Stick(0.06f, 0.06f);
    ASSERT_FLOAT_EQ(slow.speed, 1.0f / 16.0f);
    // A sixteenth of eight elements is only half an element, yet one is filled, so even the
    // slowest push can be seen.
    Push(slow);
    ASSERT_EQ(Arrows().GetActiveSide(), JoyDirNode::DIR_FORWARD_RIGHT);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Arrows().GetElementCount(), 8);
    EXPECT_EQ(Arrows().GetFilledCount(), 1);
    EXPECT_EQ(Colour(), ColourOption(DIRECTION_ARROW_FORWARD_COLOR));

    // This vector is about 0.99 long, close to a full push, and fills all eight.
    Push(Stick(0.7f, 0.7f));
    EXPECT_EQ(Arrows().GetFilledCount(), 8);

    // Turning on the spot: an arrow on each side, always full.
    Push(Stick(0.1f, 0.0f));
    ASSERT_EQ(Arrows().GetActiveSide(), JoyDirNode::DIR_TURN_RIGHT);
    EXPECT_EQ(Arrows().GetElementCount(), 16);
    EXPECT_EQ(Arrows().GetFilledCount(), 16);
    EXPECT_EQ(Colour(), ColourOption(DIRECTION_ARROW_TURN_COLOR));
}

TEST_F(JoyDirNodeTest, LettingGoHidesTheArrowsUntilTheNextTouch)
{
    Push(Stick(0.0f, -0.5f));
    EXPECT_EQ(Arrows().GetActiveSide(), JoyDirNode::DIR_BACKWARD);
    EXPECT_EQ(Colour(), ColourOption(DIRECTION_ARROW_BACKWARD_COLOR));
    Push(Stick(0.0f, 0.0f));
    EXPECT_FALSE(Shown());

    // The call alone changes nothing on the screen; the arrows come back when the next frame is
    // processed.
    node->OnJoypadStateChange(Stick(0, 0), Stick(0.0f, 0.5f));
    EXPECT_FALSE(Shown()) << "not before the next frame";
    Wait(0.02f);
    EXPECT_TRUE(Shown());
}

TEST_F(JoyDirNodeTest, AStraightArrowSwingsRightOverTheAnimationAndBack)
{
    Push(Stick(0.0f, 0.5f));
    // The positions are a flat list with three floats to a vertex, so the third value from the end
    // is the x of the last vertex, at the far end of the arrow.
    const auto lastX = [&] { return Arrows().GetPositions()[Arrows().GetPositions().size() - 3]; };
    const float straight = lastX();

    const float time = GameOptions::GetOptionValue<float>(DIRECTION_ARROW_GROUP, DIRECTION_ARROW_ANIM_TIME);
    // A very short animation would leave no measurable halfway point.
    ASSERT_GT(time, 0.05f);
    node->OnJoypadStateChange(Stick(0, 0.5f), Stick(0.3f, 0.3f));
    Wait(time / 2);
    const float halfway = lastX();
    // Together with the half before it this waits one and a half times the animation, so the arrow
    // has come to rest.
    Wait(time);
    const float bent = lastX();
    EXPECT_GT(halfway, straight + 0.1f);
    EXPECT_GT(bent, halfway + 0.1f);

    node->OnJoypadStateChange(Stick(0.3f, 0.3f), Stick(0, 0.5f));
    Wait(time / 2);
    EXPECT_LT(lastX(), bent - 0.1f);
    Wait(time);
    EXPECT_NEAR(lastX(), straight, 0.01f);
}

TEST_F(JoyDirNodeTest, AVehicleThatCannotMoveShowsItInTheArrowsColour)
{
    Push(Stick(0.0f, 0.5f));
    // The colour changes at once, without waiting for a frame, and outranks that of the side: a
    // new push does not bring the side's colour back.
    node->OnCanMoveChange(false);
    EXPECT_EQ(Colour(), ColourOption(DIRECTION_ARROW_CANT_MOVE_COLOR));
    Push(Stick(-0.5f, 0.0f));
    EXPECT_EQ(Colour(), ColourOption(DIRECTION_ARROW_CANT_MOVE_COLOR));
    // The stick is still held to the left, so the turning colour returns, not the forward one that
    // was shown before the vehicle got stuck.
    node->OnCanMoveChange(true);
    EXPECT_EQ(Colour(), ColourOption(DIRECTION_ARROW_TURN_COLOR));
}
} // namespace
