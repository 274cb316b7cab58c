/*
 * Tests the wheel of quick chat commands by touching it as a player would. A tap on the wheel
 * attaches its two sectors and a catcher for taps elsewhere; a tap on a command sends it, starts
 * its cooldown and closes the wheel. Sends enter a history that the quota is checked against, and
 * going over the quota blocks the wheel for a while. Opening and closing take time, so the helpers
 * let 0.3 s pass after a tap before state is read.
 */
#include "Classes/Battle/HUD/UIChatCommands.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/UICommon/Indicators/UISkipableControl.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <algorithm>

using Pelma::Vector2;

namespace
{
class ChatWheel : public Testing::UITest
{
protected:
    ChatWheel()
    {
        wheel = Add<UIChatCommands>();
        wheel->SetPosition({952.0f, 620.0f});
        wheel->OnDevOptionsChanged(&options, false);
        // The team's channel would enable it.
        wheel->SetDisabled(false);
        RunFrames();
    }

    ~ChatWheel() override { screen->RemoveAllControls(); }

    void Open()
    {
        // A tap on an open wheel would close it, so Open does nothing when it is open already.
        if (!wheel->IsOpen())
        {
            Tap(wheel);
            Advance(0.3f);
        }
    }

    // Looks a button up by its name, such as command2. Any sector name but inner means the outer
    // one, and the index is the number within that sector.
    Pelma::UIControl* Command(const char* sector, int index) const
    {
        return (std::string(sector) == "inner" ? wheel->GetInnerSector() : wheel->GetOuterSector())
            ->FindByName("command" + std::to_string(index));
    }

    /// Opens the wheel and taps a command; true when the command went out (its button now cools down).
    bool Send(const char* sector, int index)
    {
        Open();
        Pelma::UIControl* command = Command(sector, index);
        Tap(command);
        Advance(0.3f);
        // The selected state lasts as long as the cooldown, so a command still cooling from an
        // earlier send also gives true; the send history tells such presses apart.
        return command->GetSelected();
    }

    void SetQuota(std::int32_t number, std::int32_t seconds)
    {
        options.Set<std::int32_t>({"Quota number", CHAT_COMMANDS_GROUP}, number);
        options.Set<std::int32_t>({"Quota time", CHAT_COMMANDS_GROUP}, seconds);
        wheel->OnDevOptionsChanged(&options, false);
    }

    MapsList maps;
    GameOptions options;
    UIChatCommands* wheel = nullptr;
};

TEST_F(ChatWheel, ATapOpensBothSectorsAndTheNextClosesThem)
{
    EXPECT_FALSE(wheel->IsOpen());
    EXPECT_EQ(wheel->GetInnerSector()->GetParent(), nullptr);
    Open();
    EXPECT_TRUE(wheel->IsOpen());
    EXPECT_EQ(wheel->GetInnerSector()->GetParent(), wheel);
    EXPECT_EQ(wheel->GetOuterSector()->GetParent(), wheel);
    EXPECT_EQ(wheel->GetOpenStateLayer()->GetFrame(), 4);
    EXPECT_FLOAT_EQ(wheel->GetOuterSector()->GetScale().x, 1.0f);
    EXPECT_NE(wheel->GetCatcher()->GetParent(), nullptr) << "a tap anywhere closes it";

    Tap(wheel);
    Advance(0.3f);
    EXPECT_FALSE(wheel->IsOpen());
    EXPECT_EQ(wheel->GetOuterSector()->GetParent(), nullptr);
    EXPECT_FLOAT_EQ(wheel->GetInnerSector()->GetScale().x, 0.7f);
    EXPECT_EQ(wheel->GetOpenStateLayer()->GetFrame(), 5);
    EXPECT_EQ(wheel->GetCatcher()->GetParent(), nullptr);
}

TEST_F(ChatWheel, ACommandClosesTheWheelAndLeavesNoCatcherBehind)
{
    EXPECT_TRUE(Send("inner", 0));
    EXPECT_FALSE(wheel->IsOpen()) << "the shipped options close it after a command";
    EXPECT_EQ(wheel->GetCatcher()->GetParent(), nullptr);
    int collapses = 0;
    wheel->AddEvent(UIChatCommands::EVENT_COLLAPSED, Pelma::Message([&collapses] { ++collapses; }));
    Tap(Vector2(100.0f, 100.0f));
    EXPECT_EQ(collapses, 0) << "a later touch elsewhere closes nothing again";
}

TEST_F(ChatWheel, AUsedCommandCoolsDownForItsDuration)
{
    ASSERT_TRUE(Send("inner", 1));
    // A zero in the history is a free slot, so the other entries count the sends.
    const auto sends = [this] { return std::ranges::count_if(wheel->GetSendHistory(), [](auto t) { return t != 0; }); };
    EXPECT_EQ(sends(), 1);
    Send("inner", 1);
    EXPECT_EQ(sends(), 1) << "still cooling down; the press is ignored";
    Advance(3.0f);
    EXPECT_FALSE(Command("inner", 1)->GetSelected()) << "the negative answer cools for 3 s";
    EXPECT_TRUE(Send("inner", 1));
}

TEST_F(ChatWheel, TheQuotaRefusesTheFifthCommandWithinItsWindowAndBlocksTheWheel)
{
    // Each Send advances about 0.6 s, so the five take some 3 s and stay within the 20 s window.
    // Using different commands keeps their cooldowns out of the result.
    EXPECT_TRUE(Send("outer", 0));
    EXPECT_TRUE(Send("outer", 1));
    EXPECT_TRUE(Send("outer", 2));
    EXPECT_TRUE(Send("outer", 3));
    EXPECT_FALSE(Send("inner", 0)) << "the fifth within 20 s";
    EXPECT_TRUE(wheel->IsBlocked());
    EXPECT_FALSE(wheel->IsOpen());
    EXPECT_THAT(wheel->GetSendHistory(), testing::Each(0u)) << "the quota starts over";

    Tap(wheel);
    EXPECT_FALSE(wheel->IsOpen()) << "a blocked wheel does not open";
    Advance(10.1f);
    EXPECT_FALSE(wheel->IsBlocked());
    EXPECT_TRUE(Send("inner", 0));
}

TEST_F(ChatWheel, TheQuotaOptionsAtTheirEdges)
{
    SetQuota(0, 20);
    EXPECT_FALSE(Send("inner", 0)) << "a quota of none refuses everything";
    // The refusal blocked the wheel, so the block has to pass before the next quota is tried.
    Advance(10.1f);
    SetQuota(1, 0);
    // Four sends in a row against a quota of 1 succeed, since a window of 0 s holds no earlier
    // send; four different buttons avoid the cooldown.
    for (const auto& [sector, index] : {std::pair{"inner", 0}, {"inner", 1}, {"outer", 0}, {"outer", 1}})
    {
        EXPECT_TRUE(Send(sector, index)) << "without a window nothing is refused";
    }
}

TEST_F(ChatWheel, ChangingTheQuotaEmptiesTheHistoryAndTheSameValuesKeepIt)
{
    ASSERT_TRUE(Send("inner", 0));
    EXPECT_THAT(wheel->GetSendHistory(), testing::Contains(testing::Ne(0u)));
    wheel->OnDevOptionsChanged(&options, false);
    EXPECT_THAT(wheel->GetSendHistory(), testing::Contains(testing::Ne(0u))) << "the same values";
    SetQuota(2, 20);
    // The history has one slot more than the quota number: 3 for a quota of 2.
    EXPECT_EQ(wheel->GetSendHistory(), std::vector<std::uint64_t>(3, 0u));
}

TEST_F(ChatWheel, ASlideAcrossTheOpenWheelSendsOnlyTheCommandUnderTheFingerAtTheEnd)
{
    Open();
    // The centres are taken after opening, because closed sectors are off the tree and shrunk to
    // 0.7.
    const Vector2 first = CentreOf(Command("outer", 1));
    const Vector2 second = CentreOf(Command("outer", 2));
    Press(first);
    Move((first + second) / 2.0f);
    Move(second);
    Release(second);
    Advance(0.3f);
    EXPECT_FALSE(Command("outer", 1)->GetSelected());
    EXPECT_TRUE(Command("outer", 2)->GetSelected());
}

TEST_F(ChatWheel, ATappedCommandTakesTheFocusFromAnotherControl)
{
    Pelma::UIControl* field = Add<Pelma::UIControl>(Pelma::Rect(10.0f, 10.0f, 100.0f, 40.0f));
    Pelma::UIControlSystem::Instance()->SetFocusedControl(field);
    ASSERT_EQ(Pelma::UIControlSystem::Instance()->GetFocusedControl(), field);
    Open();
    Pelma::UIControl* command = Command("inner", 1);
    Pelma::UIControl* focusedOnRelease = nullptr;
    // The focus is noted inside the release event, before the closing of the wheel can change it.
    command->AddEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE, Pelma::Message([&focusedOnRelease] {
                          focusedOnRelease = Pelma::UIControlSystem::Instance()->GetFocusedControl();
                      }));
    Tap(command);
    EXPECT_EQ(focusedOnRelease, command);
}

TEST_F(ChatWheel, TheLeftHandedWheelFansTheOtherWay)
{
    const auto angles = [this] {
        std::vector<float> all;
        for (const auto& child : wheel->GetOuterSector()->GetChildren())
        {
            all.push_back(child->GetAngle());
        }
        return all;
    };
    // Four buttons share a quarter circle, each at the middle of its part: the step is about
    // 0.393, so the angles are 0.196, 0.589, 0.982 and 1.374, negative for the right hand and
    // positive for the left.
    const float step = Pelma::kHalfPi / 4.0f;
    EXPECT_THAT(angles(), testing::Pointwise(testing::FloatNear(1e-5f),
                                             std::vector<float>{-step / 2, -step * 1.5f, -step * 2.5f, -step * 3.5f}));
    wheel->SetIsLeftHanded(true);
    EXPECT_THAT(angles(), testing::Pointwise(testing::FloatNear(1e-5f),
                                             std::vector<float>{step / 2, step * 1.5f, step * 2.5f, step * 3.5f}));
    // The fan's origin moves to the wheel's lower left corner.
    EXPECT_EQ(wheel->GetOuterSector()->GetPosition(), Vector2(0.0f, wheel->GetSize().y));
}
} // namespace
