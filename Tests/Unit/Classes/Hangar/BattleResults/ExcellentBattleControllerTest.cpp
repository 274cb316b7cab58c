/*
 * Checks the offer shown after an excellent battle: its discount, the button that slides into the
 * page and the dialog that compares earnings. The fixture puts a bare page on the screen and fills
 * in both the normal pay and the offered extra. The controller adds its button to that page when
 * built and takes it away when destroyed, while the dialog is created on request and then reused.
 */
#include "Classes/Hangar/BattleResults/ExcellentBattleController.h"

#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class ExcellentBattleControllerTest : public Testing::UITest
{
protected:
    ExcellentBattleControllerTest()
    {
        LocalizationSystem::Init();
        page->SetSize(Vector2(992, 676));
        screen->AddControl(page.Get());
        data->personal.credits = 1000;
        data->personal.xp = 600;
        // These amounts are extras that come on top of the normal pay, not new totals.
        data->personal.excellentBattle = {.available = true, .arenaID = 7, .credits = 500, .xp = 300, .freeXP = 0};
    }

    const RefPtr<UIControl> page = MakeRef<UIControl>();
    const RefPtr<BattleResultsScreen> resultsScreen = MakeRef<BattleResultsScreen>();
    const RefPtr<BattleResultsStructs::FullResultData> data = MakeRef<BattleResultsStructs::FullResultData>();
};
} // namespace

TEST(ExcellentBattleController, TheDiscountIsTheShareOffTheShopsDayOfPremium)
{
    // The saving is taken from the normal price: (250 - 150) / 250 = 0.4.
    EXPECT_FLOAT_EQ(ExcellentBattleController::Discount(250, 150), 0.4f);
    EXPECT_FLOAT_EQ(ExcellentBattleController::Discount(250, 250), 0.0f) << "which hides the label";
}

TEST_F(ExcellentBattleControllerTest, TheButtonSlidesInFromOneWidthToTheRightAndGoesWithItsController)
{
    auto controller = MakeRef<ExcellentBattleController>(resultsScreen.Get(), page.Get(), data.Get());
    UIControl* button = controller->GetExcellentBattleButton();
    ASSERT_EQ(button->GetParent(), page.Get());
    // The resting place is read before the animation starts, since starting it moves the button at
    // once.
    const Vector2 rest = button->GetPosition();

    controller->StartAnimation();
    EXPECT_FLOAT_EQ(button->GetPosition().x, rest.x + button->GetSize().x);
    // 0.45 seconds is still within the wait; the further 1.2 seconds cover the rest of it and the
    // whole slide.
    Advance(0.45f);
    EXPECT_FLOAT_EQ(button->GetPosition().x, rest.x + button->GetSize().x) << "it waits half a second";
    Advance(1.2f);
    EXPECT_EQ(button->GetPosition(), rest);

    controller->StartAnimation();
    // Past the wait but before the end, so stopping has to jump the button to its place.
    Advance(0.7f);
    controller->StopAnimation();
    EXPECT_EQ(button->GetPosition(), rest);

    // No tap may reach a controller that is gone.
    controller.Reset();
    // The button has left the page together with the controller, so the pointer taken above must
    // not be used from here on.
    EXPECT_EQ(page->FindByName("button"), nullptr);
}

TEST_F(ExcellentBattleControllerTest, TheBonusStandsInTheMiddleOfTheButtonLikeTheWordsAboveIt)
{
    const auto controller = MakeRef<ExcellentBattleController>(resultsScreen.Get(), page.Get(), data.Get());
    const UIControl* button = controller->GetExcellentBattleButton();
    const auto* bonus = button->FindByName<UIStaticText>("bonus");
    ASSERT_NE(bonus, nullptr);
    ASSERT_FALSE(bonus->GetText().empty());
    const Rect box = bonus->GetRect(true);
    // The text can be narrower than its box, so its left edge is the box's edge plus the offset
    // that the alignment gives.
    const float textLeft = box.x + AlignInBox(bonus->GetTextAlign(), bonus->GetTextSize(), box.GetSize()).x;
    const Rect around = button->GetRect(true);
    EXPECT_NEAR(textLeft + bonus->GetTextSize().x / 2, around.x + around.dx / 2, 1.0f);
}

TEST_F(ExcellentBattleControllerTest, TheDialogComparesThePayWithoutAndWithTheOffer)
{
    const auto controller = MakeRef<ExcellentBattleController>(resultsScreen.Get(), page.Get(), data.Get());
    UIControl* dialog = controller->GetExcellentBattleDialog();
    const auto text = [dialog](const char* name) {
        return dialog->FindByName(name)->FindByName<UIStaticText>("text")->GetText();
    };
    // The offered pay is the sum of both parts: 600 + 300 = 900 experience and 1000 + 500 = 1500
    // credits.
    EXPECT_EQ(text("xpValueBase"), L"600");
    EXPECT_EQ(text("xpValuePrem"), L"900");
    EXPECT_EQ(text("creditsValueBase"), L"1 000");
    EXPECT_EQ(text("creditsValuePrem"), L"1 500");
    EXPECT_EQ(controller->GetExcellentBattleDialog(), dialog) << "built once";
}
