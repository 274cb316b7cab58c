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

TEST_F(BaseCapture, PointsOnTheOwnBaseFillItsRedBarAndNoPointsTakeItAway)
{
    UIBaseCaptureProgressBar* own = panel->GetOwnBaseBar();
    EXPECT_EQ(own->GetTrack()->GetRect(), Pelma::Rect(0, 29, 400, 6));
    Points(1, 50);
    ASSERT_EQ(own->GetParent(), panel);
    EXPECT_EQ(panel->GetEnemyBaseBar()->GetParent(), nullptr);
    EXPECT_EQ(own->GetPoints()->GetText(), L"50");
    EXPECT_FALSE(own->GetTitle()->GetText().empty());
    EXPECT_NE(own->GetTitle()->GetText(), L"BASE_CAPTURE") << "the string ships";
    EXPECT_EQ(own->GetFill()->GetSize().x, 200.0f);
    EXPECT_EQ(own->GetFill()->GetBackground()->GetColor(), Color(0.6f, 0.0f, 0.0f, 0.7f));

    Points(2, 20);
    UIBaseCaptureProgressBar* enemy = panel->GetEnemyBaseBar();
    EXPECT_EQ(enemy->GetFill()->GetBackground()->GetColor(), Color(0.0f, 0.6f, 0.0f, 0.7f));
    // Both bases at once: the later bar stands below the earlier, and neither's texts cover the other's.
    EXPECT_EQ(own->GetRect(), Pelma::Rect(0, 0, 400, 64));
    EXPECT_EQ(enemy->GetRect(), Pelma::Rect(0, 64, 400, 64));
    Points(1, 0);
    EXPECT_EQ(own->GetParent(), nullptr);
    EXPECT_EQ(enemy->GetRect(), Pelma::Rect(0, 0, 400, 64)) << "alone, it moves up";
    Points(7, 30);
    EXPECT_EQ(own->GetParent(), nullptr) << "a team that is neither is no one's";
}

TEST_F(BaseCapture, APauseBlanksTheTextsAndBlinksUntilTheNextPoints)
{
    UIBaseCaptureProgressBar* enemy = panel->GetEnemyBaseBar();
    Points(2, 40);
    Points(2, 40, true);
    EXPECT_TRUE(enemy->GetTitle()->GetText().empty());
    EXPECT_TRUE(enemy->GetPoints()->GetText().empty());
    EXPECT_TRUE(enemy->IsBlinking());
    Advance(0.48f);
    EXPECT_NEAR(enemy->GetFill()->GetBackground()->GetColor().a, 0.4f, 0.05f);
    Advance(0.4f);
    EXPECT_GT(enemy->GetFill()->GetBackground()->GetColor().a, 0.45f) << "and again";
    Points(2, 60, true);
    EXPECT_EQ(enemy->GetFill()->GetSize().x, 240.0f) << "a second pause only moves the fill";
    Points(2, 70);
    EXPECT_FALSE(enemy->IsBlinking());
    EXPECT_EQ(enemy->GetFill()->GetBackground()->GetColor(), Color(0.0f, 0.6f, 0.0f, 0.7f)) << "at once";
    EXPECT_EQ(enemy->GetPoints()->GetText(), L"70");
}

TEST_F(BaseCapture, ABaseWinFillsTheLosersBarUnderItsCapturedTitle)
{
    End(1, 1);
    EXPECT_TRUE(panel->GetChildren().empty()) << "another end leaves the bars alone";
    End(1, 2);
    UIBaseCaptureProgressBar* enemy = panel->GetEnemyBaseBar();
    ASSERT_EQ(enemy->GetParent(), panel);
    EXPECT_EQ(enemy->GetPoints()->GetText(), L"100");
    EXPECT_EQ(enemy->GetFill()->GetSize().x, 400.0f);
    EXPECT_EQ(enemy->GetTitle()->GetText(),
              Pelma::LocalizationSystem::GetLocalizedString(std::string_view("Enemy base is captured")));
}
} // namespace
