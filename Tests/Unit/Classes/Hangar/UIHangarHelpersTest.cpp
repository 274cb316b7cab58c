/*
 * Checks the small helpers that turn garage values into texts and icons, and the rule for
 * reminding a guest. The controls they build are flattened into one string by a recursive helper,
 * so a whole layout of frames, labels and colours can be compared at once. The remaining tests
 * feed values on both sides of a limit and compare the plain results.
 */
#include "Classes/Hangar/UIHangarHelpers.h"

#include "Classes/Hangar/DemoReminder.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace UIHangarHelpers;

namespace
{
class UIHangarHelpersTest : public Testing::UITest
{
protected:
    UIHangarHelpersTest() { LocalizationSystem::Init(); }
};

/// The texts, with "!" after a red one, and the frames of the sprites.
std::string Describe(const UIControl& control)
{
    // The control's own frame comes first, then its text, then its children in order, so the
    // string also fixes the order of the parts.
    std::string text = control.HasSprite() ? Format("[%d]", control.GetBackground()->GetFrame()) : "";
    if (const auto* label = dynamic_cast<const UIStaticText*>(&control))
    {
        text += Format("%s%s", label->GetText(), label->GetTextColor() == NEGATIVE_NUMBER_COLOR ? "!" : "");
    }
    for (const RefPtr<UIControl>& child : control.GetChildren())
    {
        text += Describe(*child);
    }
    return text;
}
} // namespace

TEST_F(UIHangarHelpersTest, TimeLeftIsRoundedUpToHoursOrDays)
{
    // Hours round up at once, so 3601 s is 2 h. The limits for days lie 30 s late: 86400 + 30 is
    // still 24 h, and 172800 + 30 is still 2 d.
    const std::pair<float, const wchar_t*> cases[] = {{3600, L" 1 h"},  {3601, L" 2 h"},   {86430, L" 24 h"},
                                                      {86431, L" 2 d"}, {172830, L" 2 d"}, {172831, L" 3 d"}};
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(GetTimeString(seconds), text) << seconds;
    }
}

TEST_F(UIHangarHelpersTest, AVehiclesNameFollowsItsClassItsWreathAndItsLevel)
{
    // The number before the name is the level less one, plus ten when the second flag is set:
    // level 5 gives 4, level 10 gives 19. With neither flag the wreath's frame is left out.
    EXPECT_EQ(Describe(*CreateTankName(Tank::LightTank, 1, false, false, L"Wren")), "[1][0]Wren");
    EXPECT_EQ(Describe(*CreateTankName(Tank::HeavyTank, 5, true, false, L"Wren")), "[3][0][4]Wren");
    EXPECT_EQ(Describe(*CreateTankName(Tank::SPG, 10, false, true, L"Wren")), "[0][5][19]Wren");

    const RefPtr<UIControl> premium = CreateTankName(Tank::AT_SPG, 8, false, true, L"Wren");
    EXPECT_EQ(Describe(*premium), "[9][5][17]Wren");
    EXPECT_EQ(premium->GetChildren().back()->GetPosition().x, 36 + 32 + 4);
}

TEST_F(UIHangarHelpersTest, RichTextsTakeAmountsAmongTheCommonParts)
{
    // XPIcon takes no value, so the argument after it is already the next key. Credits and Gold
    // put an icon after the amount, and the negative amount is red.
    const RefPtr<UIControl> text = UITarvoFormat(L"%(a)%(b)%(c)%(d)%(e)", "a:Credits", 1234567, "b:XPIcon", "c:Gold",
                                                 -5, "d:Roman", 4, "e:TankType", nullptr);
    EXPECT_EQ(Describe(*text), "1 234 567[1][3]-5![0]IVUnknown vehicle");
}

TEST_F(UIHangarHelpersTest, ALessonsFirstRewardStandsForIt)
{
    ShopPrices::TutorialLessonBonus bonus;
    bonus.gold = 0;
    bonus.credits[Nations::USA] = 500;
    bonus.freeXP[Nations::USA] = bonus.freeXP[Nations::USSR] = 20;

    const auto primary = [&](Nations::eNationId nation) {
        const char* part = "none";
        int amount = -1;
        GetPrimaryTutorialBonus(bonus, nation, part, amount);
        return Format("%d %s", amount, part);
    };
    // Credits win over free experience when a nation has both, and a gold bonus of zero is passed
    // over.
    EXPECT_EQ(primary(Nations::USA), "500 Credits");
    EXPECT_EQ(primary(Nations::USSR), "20 FreeXP");
    // Without a reward the function leaves its outputs alone, so the starting values come back.
    EXPECT_EQ(primary(Nations::Germany), "-1 none");
    EXPECT_EQ(primary(Nations::Unknown), "-1 none");
}

TEST_F(UIHangarHelpersTest, AGuestIsRemindedAfterTheFirstWinAndThenEveryTenBattlesAndADay)
{
    const TimeScheduler scheduler;
    const MapsList maps;
    const GameOptions options;
    constexpr double kStart = 1.7e9;
    constexpr double kHour = 3600;

    // The arguments are battles, wins and the time. Without a win the first reminder waits for the
    // fifth battle.
    EXPECT_FALSE(DemoReminder(4, 0, kStart).IsDue());
    EXPECT_TRUE(DemoReminder(5, 0, kStart).IsDue());
    EXPECT_TRUE(DemoReminder(2, 1, kStart).IsDue());

    // The mark is made through a temporary, and later objects see it, so it is kept outside the
    // reminder.
    DemoReminder(2, 1, kStart).MarkShown();
    // Both conditions must hold after a reminder at 2 battles: 11 is one battle short despite two
    // days, and 12 is enough only once 24 hours have passed.
    EXPECT_FALSE(DemoReminder(11, 1, kStart + 48 * kHour).IsDue());
    EXPECT_FALSE(DemoReminder(12, 1, kStart + 23 * kHour).IsDue());
    EXPECT_TRUE(DemoReminder(12, 1, kStart + 25 * kHour).IsDue());

    // With another version stored, the earlier reminder no longer counts, and the guest is due at
    // the same battle and time as before.
    options.GetApplicationData()->SetString("DemoRestrictionDialogLastVersion", "1.7.0");
    EXPECT_TRUE(DemoReminder(2, 1, kStart).IsDue());
}
