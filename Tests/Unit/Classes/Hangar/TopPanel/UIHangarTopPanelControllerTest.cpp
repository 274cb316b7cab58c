/*
 * Drives the garage's top panel through a loaded layout and checks what a player would read there.
 * The fixture loads a header and hands it, with the hangar context, to a controller, so the layout
 * has to come first. The tests then change the tutorial, premium or display state and read back
 * which parts are shown or what their labels say.
 */
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"

#include "Classes/Hangar/TopPanel/UIStatsInfoControl.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class TopPanelTest : public GarageWidgetTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GarageWidgetTest::SetUp());
        LoadLayout("TopPanelTest.yaml", "import: [UI/Lobby/Header.yaml]\nheader (LobbyHeader): {}");
        panel = MakeRef<UIHangarTopPanelController>(root->FindByName("header"), Hub().GetHangarContext());
    }

    std::vector<std::string> ShownParts() const { return Shown({"experience", "gold", "credits", "shopButton"}); }
    std::wstring TextOf(const char* path) const { return ControlBinder(root.Get()).Get<UIStaticText>(path)->GetText(); }

    RefPtr<UIHangarTopPanelController> panel;
};
} // namespace

TEST_F(TopPanelTest, TheTutorialBringsGoldFirstAndTheRestAtItsEnd)
{
    ReachLesson(TutorialIds::LESSON_TURRET_UNLOCK);
    EXPECT_THAT(ShownParts(), ElementsAre("credits"));
    EXPECT_EQ(root->FindByName("credits")->GetRect(true).GetRight(), 1024 - 16) << "hidden parts leave no gap";

    ReachLesson(TutorialIds::LESSON_BATTLE_1);
    EXPECT_THAT(ShownParts(), ElementsAre("gold", "credits"));

    // Hidden before the cancel, so the list below proves that ending the tutorial brings back the
    // other parts but not this button.
    panel->HideShopButton();
    Hub().GetHangarContext()->GetHangarTutorial()->CancelTutorial();
    EXPECT_THAT(ShownParts(), ElementsAre("experience", "gold", "credits"));
}

TEST_F(TopPanelTest, PremiumNeedsBothItsFlagAndTimeLeft)
{
    const auto now = static_cast<int64>(Hub().GetServerUTCTime());
    // 200'000 seconds are about 2.3 days and read as 3 d, so a day begun counts whole. With -1 the
    // expiry is one second past, and the flag alone is not enough.
    const std::tuple<bool, int64, const wchar_t*> cases[] = {
        {true, 200'000, L"Premium: 3 d"}, {false, 200'000, L"Standard account"}, {true, -1, L"Standard account"}};
    for (const auto& [isPremium, secondsLeft, text] : cases)
    {
        panel->SetPremiumExpiryTime(isPremium, now + secondsLeft);
        EXPECT_EQ(TextOf("premium/text"), text);
    }
}

TEST_F(TopPanelTest, AmountsCanBeShortenedAndGivenAnotherHandler)
{
    auto* amounts = root->FindByName<UIStatsInfoControl>("CurrencyPanel");
    amounts->SetNumberTransformEnabled(true);
    EXPECT_EQ(TextOf("credits/value"), L"1 234 567") << "until it is shown";
    amounts->DidAppear();
    EXPECT_EQ(TextOf("credits/value"), L"1.23M");

    int taps = 0;
    panel->SetGoldButtonCallback([&] { ++taps; });
    amounts->GetGoldContainer()->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(taps, 1);
}
