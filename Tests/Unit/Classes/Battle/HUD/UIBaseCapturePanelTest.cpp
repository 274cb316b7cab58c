/*
 * Sends hand-made point and period reports to the base-capture panel and reads back the bars'
 * texts, fills, colours and places. The player is put in team 1, so reports of team 1 land on the
 * own bar and those of team 2 on the enemy's. A bar counts as shown while the panel is its parent;
 * with no parent it is off the screen but can still be inspected. Points and End run no frames, so
 * what a check reads right after them was set by the report itself; the blinking needs Advance.
 */
#include "Classes/Battle/HUD/UIBaseCapturePanel.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using Pelma::Color;

namespace
{
class BaseCapture : public Testing::UITest
{
public:
    BaseCapture()
    {
        // At 400 wide the panel holds two bars of 188 with 24 between them: 0 to 188 and 212 to
        // 400.
        panel = Add<UIBaseCapturePanel>(Pelma::Rect(312, 0, 400, 128));
        panel->SetPlayerTeam(1);
    }

    void Points(int team, int points, bool stopped = false)
    {
        BasePointsInfo info;
        info.team = team;
        info.points = points;
        info.capturingStopped = stopped;
        panel->OnBasePointsUpdated(&info, true);
    }

    void End(int winner, int reason)
    {
        ArenaPeriodInfo info;
        info.period = ArenaPeriodInfo::PERIOD_AFTERBATTLE;
        info.winnerTeam = winner;
        info.finishReason = reason;
        panel->OnPeriodInfoUpdated(&info, true);
    }

    MapsList maps;
    GameOptions options;
    UIBaseCapturePanel* panel = nullptr;
};

std::wstring Localised(const char* key)
{
    return Pelma::LocalizationSystem::GetLocalizedString(std::string_view(key));
}

TEST_F(BaseCapture, PointsOnTheOwnBaseFillItsRedBarAndNoPointsTakeItAway)
{
    UIBaseCaptureProgressBar* own = panel->GetOwnBaseBar();
    EXPECT_EQ(own->GetTrack()->GetRect(), Pelma::Rect(0, 29, 188, 6));
    Points(1, 50);
    ASSERT_EQ(own->GetParent(), panel);
    EXPECT_EQ(panel->GetEnemyBaseBar()->GetParent(), nullptr);
    EXPECT_EQ(own->GetPoints()->GetText(), L"50");
    // 50 of 100 points fill half of the 188 wide track, which is 94.
    EXPECT_EQ(own->GetFill()->GetSize().x, 94.0f);
    EXPECT_EQ(own->GetFill()->GetBackground()->GetColor(), Color(0.6f, 0.0f, 0.0f, 0.7f));
    Points(1, 0);
    EXPECT_EQ(own->GetParent(), nullptr);
    Points(7, 30);
    EXPECT_TRUE(panel->GetChildren().empty()) << "a team that is neither is no one's";
}

TEST_F(BaseCapture, EachBaseKeepsItsOwnPlaceAndATitleThatNamesIt)
{
    UIBaseCaptureProgressBar* own = panel->GetOwnBaseBar();
    UIBaseCaptureProgressBar* enemy = panel->GetEnemyBaseBar();
    const Pelma::Rect left(0, 0, 188, 64);
    const Pelma::Rect right(212, 0, 188, 64);
    // Whichever comes first, the own base stands on the left and the enemy's on the right, both in the upper half.
    for (const bool enemyFirst : {true, false})
    {
        // Both bars are taken off first, so the second round, with the order swapped, starts from
        // an empty panel too.
        Points(1, 0);
        Points(2, 0);
        Points(enemyFirst ? 2 : 1, 30);
        Points(enemyFirst ? 1 : 2, 60);
        EXPECT_EQ(own->GetRect(), left) << enemyFirst;
        EXPECT_EQ(enemy->GetRect(), right) << enemyFirst;
        for (int points = 61; points < 64; ++points)
        {
            Points(1, points);
            Points(2, points + 10);
        }
        EXPECT_EQ(own->GetRect(), left) << "filling moves neither";
        EXPECT_EQ(enemy->GetRect(), right);
    }
    // The own bar leaves while the enemy's is shown; the one left must not slide over to the free
    // place.
    Points(1, 0);
    EXPECT_EQ(enemy->GetRect(), right) << "alone, it stays";

    const std::wstring ownTitle = own->GetTitle()->GetText();
    const std::wstring enemyTitle = enemy->GetTitle()->GetText();
    EXPECT_EQ(ownTitle, Localised("Capture of our base"));
    EXPECT_EQ(enemyTitle, Localised("Capture of enemy base"));
    EXPECT_NE(ownTitle, enemyTitle);
}

TEST_F(BaseCapture, APauseBlanksTheTextsAndBlinksUntilTheNextPoints)
{
    UIBaseCaptureProgressBar* enemy = panel->GetEnemyBaseBar();
    Points(2, 40);
    // The points stay at 40, so the stopped flag alone causes the change.
    Points(2, 40, true);
    EXPECT_TRUE(enemy->GetTitle()->GetText().empty());
    EXPECT_TRUE(enemy->GetPoints()->GetText().empty());
    EXPECT_TRUE(enemy->IsBlinking());
    Advance(0.48f);
    EXPECT_NEAR(enemy->GetFill()->GetBackground()->GetColor().a, 0.4f, 0.05f);
    Advance(0.4f);
    // 0.45 is the top of the band accepted before, so the alpha must have turned and be rising.
    EXPECT_GT(enemy->GetFill()->GetBackground()->GetColor().a, 0.45f) << "and again";
    Points(2, 60, true);
    // 60 of 100 points on a 188 wide track give 112.8.
    EXPECT_FLOAT_EQ(enemy->GetFill()->GetSize().x, 112.8f) << "a second pause only moves the fill";
    Points(2, 70);
    EXPECT_FALSE(enemy->IsBlinking());
    // No time passes after the new points, so the end of the pause itself must restore the 0.7
    // alpha.
    EXPECT_EQ(enemy->GetFill()->GetBackground()->GetColor(), Color(0.0f, 0.6f, 0.0f, 0.7f)) << "at once";
    EXPECT_EQ(enemy->GetPoints()->GetText(), L"70");
}

TEST_F(BaseCapture, ABaseWinFillsTheLosersBarUnderItsCapturedTitle)
{
    End(1, 1);
    EXPECT_TRUE(panel->GetChildren().empty()) << "another end leaves the bars alone";
    // Team 1 wins, so the bar to fill is that of team 2, although no points were ever reported for
    // it.
    End(1, 2);
    UIBaseCaptureProgressBar* enemy = panel->GetEnemyBaseBar();
    ASSERT_EQ(enemy->GetParent(), panel);
    EXPECT_EQ(enemy->GetPoints()->GetText(), L"100");
    EXPECT_EQ(enemy->GetFill()->GetSize().x, 188.0f);
    EXPECT_EQ(enemy->GetTitle()->GetText(), Localised("Enemy base is captured"));
}
} // namespace
