/*
 * Checks what a UIShoppingAssistant shows and reports when a purchase or a sale is turned down,
 * and how the ResearchDialog presents a cost that experience does or does not cover. The fixture
 * builds the assistant on the hangar context of the base test, and a refusal is read back from the
 * last child of root. The player's state is arranged before each purchase, since the assistant
 * judges it at the time of the call.
 */
#include "Classes/Hangar/UIShoppingAssistant.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;

namespace
{
class ShoppingAssistantTest : public GarageWidgetTest
{
protected:
    std::wstring ShownText() const
    {
        // The newest dialog is the last child of root. With no dialog, or one without a DialogText
        // control, the result is an empty string, so a test can compare the text without checking
        // for null first.
        const auto* dialog = root->GetChildren().empty() ? nullptr : root->GetChildren().back().Get();
        const auto* text =
            dialog ? ControlBinder(const_cast<UIControl*>(dialog)).Find<UIStaticText>("DialogText") : nullptr;
        return text ? text->GetText() : L"";
    }

    void SetUp() override
    {
        GarageWidgetTest::SetUp();
        assistant = MakeRef<UIShoppingAssistant>(Hub().GetHangarContext());
    }

    RefPtr<UIShoppingAssistant> assistant;
    int called = 0;
    Message done{[this] { ++called; }};
};

TEST_F(ShoppingAssistantTest, AFullGarageAsksForASlotBeforeAnythingElse)
{
    const int owned = static_cast<int>(Repository().GetInventoryData()->GetVehicles().size());
    // As many slots as vehicles leaves none free, for instance 5 of 5. Gold and credits are zero
    // too, so the text about slots shows which check comes first.
    Arrange(R"({"command": "player", "gold": 0, "credits": 0, "slots": )" + std::to_string(owned) + "}");
    assistant->PurchaseVehicle(VehicleDescr::CreateStock(VehicleNamed("Plover")).Get(), root.Get(), done);
    ASSERT_FALSE(root->GetChildren().empty());
    EXPECT_NE(dynamic_cast<WarningDialog*>(root->GetChildren().back().Get()), nullptr);
    EXPECT_EQ(ShownText(), LocalizedString("#hangar_showcase:NoSlots"));
    EXPECT_EQ(called, 0);
    EXPECT_THAT(TakeCommands(), testing::Not(testing::Contains(testing::Field(&SentCommand::id, 301))));
}

TEST_F(ShoppingAssistantTest, APremiumVehicleShortOfGoldIsRefused)
{
    // Slots are plentiful here, so that gold is what the purchase lacks and the question about
    // slots does not come up first.
    Arrange(R"({"command": "player", "gold": 0, "slots": 100})");
    assistant->PurchaseVehicle(VehicleDescr::CreateStock(VehicleNamed("Firebird")).Get(), root.Get(), done);
    ASSERT_FALSE(root->GetChildren().empty());
    EXPECT_NE(dynamic_cast<ErrorDialog*>(root->GetChildren().back().Get()), nullptr);
    EXPECT_EQ(ShownText(), LocalizedString("#hangar_showcase:NoGold"));
    EXPECT_EQ(called, 0);
}

TEST_F(ShoppingAssistantTest, AWreckIsNotSold)
{
    assistant->SellVehicle(VehicleDescr::CreateStock(VehicleNamed("Homesteader")).Get(), root.Get(), done);
    EXPECT_EQ(ShownText(), LocalizedString("#hangar_showcase:CantSellVehicleIsBroken"));
    EXPECT_EQ(called, 0);
}

TEST_F(ShoppingAssistantTest, TheResearchDialogOffersOnlyCancelWhenExperienceFallsShort)
{
    int researched = 0;
    int cancelled = 0;
    const int freeXp = Repository().GetStatsData()->GetFreeXP();
    // The cost is 1500 above the free experience and the vehicle brings 1000, so freeXp + 1500 -
    // (freeXp + 1000) = 500 is missing whatever the account holds.
    const auto shortDialog =
        MakeRef<ResearchDialog>(Rect(0, 0, 1024, 768), Message([&] { ++researched; }), Message([&] { ++cancelled; }),
                                freeXp + 1500, 1000, Hub().GetHangarContext());
    const ControlBinder ui(shortDialog.Get());
    EXPECT_FALSE(ui.Get("researchButton")->GetVisible());
    EXPECT_EQ(ui.Get<UIStaticText>("youNeedText")->GetText(), L"500");
    // The dialog needs a parent before the press, or the null parent checked below would prove
    // nothing about its closing.
    root->AddControl(shortDialog.Get());
    ui.Get("cancelButton")->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(researched, 0);
    EXPECT_EQ(shortDialog->GetParent(), nullptr);

    const auto enough = MakeRef<ResearchDialog>(Rect(0, 0, 1024, 768), Message([&] { ++researched; }),
                                                Message([&] { ++cancelled; }), 10, 1000, Hub().GetHangarContext());
    EXPECT_TRUE(ControlBinder(enough.Get()).Get("researchButton")->GetVisible());
    EXPECT_FALSE(ControlBinder(enough.Get()).Get("notEnoughContainer")->GetVisible());
}

TEST_F(ShoppingAssistantTest, TheResearchDialogKeepsTheSameRoomAboveItsButtonsWhateverExperienceLacks)
{
    // Between the last line shown, the figures or the experience that is missing, and the buttons.
    const auto roomAboveButtons = [&](int cost) {
        const auto dialog = MakeRef<ResearchDialog>(Rect(0, 0, 1024, 768), Message([] {}), Message([] {}), cost, 1000,
                                                    Hub().GetHangarContext());
        root->AddControl(dialog.Get());
        Advance(0.1f);
        const ControlBinder ui(dialog.Get());
        float last = 0;
        for (const char* row :
             {"price", "vehicle", "free", "purchase", "notMounted", "sale", "total", "notEnoughContainer"})
        {
            // A hidden row is passed over, as its rectangle could reach below the last line that
            // is shown.
            if (const UIControl* shown = ui.Get(row); shown->GetVisible())
            {
                last = std::max(last, shown->GetRect(true).GetBottom());
            }
        }
        const float room = ui.Get("buttons")->GetRect(true).y - last;
        // Taken out of root so that the second measurement starts from the same tree as the first.
        dialog->RemoveFromParent();
        return room;
    };
    const int freeXp = Repository().GetStatsData()->GetFreeXP();
    EXPECT_FLOAT_EQ(roomAboveButtons(10), roomAboveButtons(freeXp + 1500));
}
} // namespace
