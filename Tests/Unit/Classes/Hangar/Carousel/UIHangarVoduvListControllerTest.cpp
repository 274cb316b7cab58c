/*
 * Checks the controller that fills the hangar's vehicle carousel: squad marks, scrolling, filters,
 * the beginner's view and the cell for buying a slot. The fixture loads a layout, builds the
 * controller on it, then loads the vehicles and refreshes. Tests change the owned list, the filter
 * or the lesson and read the result back from the cells. The last test leaves the carousel and
 * checks a big card and a formatted text.
 */
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Hangar/Carousel/HangarFilter.h"
#include "Classes/Hangar/Carousel/UIBigVehicleCell.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
constexpr char kLayout[] = R"(
import: [UI/Lobby/Carousel.yaml, UI/Lobby/VehicleCards.yaml]
fade (UIControl): {}
voduvPanel (VoduvPanel): {left: 0, right: 0}
big (BigVehicleCell): {}
)";

class CarouselTest : public GarageWidgetTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion in a called function leaves only that function, so the wrapper is
        // needed to stop here as well.
        ASSERT_NO_FATAL_FAILURE(GarageWidgetTest::SetUp());
        LoadLayout("CarouselTest.yaml", kLayout);
        list = root->FindByName<UIList>("list");
        carousel = MakeRef<UIHangarVoduvListController>(root.Get(), Hub().GetHangarContext());
        // Before the vehicles are loaded there are no cells at all, not even the one for a slot.
        EXPECT_EQ(carousel->ElementsCount(list), 0);

        LoadVehicles();
        carousel->Refresh();
    }

    /// The vehicles whose cell shows this part, each followed by the part's text.
    std::vector<std::string> CellsWith(const char* part) const
    {
        std::vector<std::string> found;
        // Stops one short, because the last cell offers a slot and stands for no vehicle.
        for (int index = 0; index < carousel->ElementsCount(list) - 1; ++index)
        {
            const RefPtr<UIListCell> cell = carousel->CellAtIndex(list, index);
            // Null when the part is not a text control; then only the vehicle's name is listed.
            // The part itself must exist in every cell, as its visibility is read without a check.
            const auto* label = cell->FindByName<UIStaticText>(part);
            if (cell->FindByName(part)->GetVisible())
            {
                found.push_back(Format("%s%s", cell->FindByName<UIStaticText>("name")->GetText(),
                                       label ? L": " + label->GetText() : L""));
            }
        }
        return found;
    }

    UIList* list = nullptr;
    RefPtr<UIHangarVoduvListController> carousel;
};
} // namespace

TEST_F(CarouselTest, ASquadMarksTheVehiclesThatMatchAndThenHoldsTheChosenOne)
{
    carousel->squadLevel = 4;
    // Anvil, Homesteader and Mallet are near enough too, but cannot fight.
    EXPECT_THAT(CellsWith("squadMatch"),
                UnorderedElementsAre("Goshawk: Best match", "Firebird: Best match", "Auger: Best match",
                                     "Outrider: Best match", "Marshal: Best match", "Bustard: Good match"));

    // The vehicle is selected in the owned list first and then handed to the carousel as the
    // squad's choice.
    Owned().SelectTankByCompDescr(VehicleNamed("Goshawk"));
    carousel->SetSelectedForSquad(VehicleNamed("Goshawk"));
    EXPECT_THAT(CellsWith("squadMatch"), IsEmpty());
    // All eleven vehicles but the chosen one are faded.
    EXPECT_THAT(CellsWith("fade"), AllOf(SizeIs(10), Not(Contains("Goshawk"))));

    // Lets the list build its visible cells, so that there is a front one to press.
    list->Update(0);
    carousel->OnCellSelected(list, list->GetVisibleCells().front());
    EXPECT_EQ(Owned().GetSelectedTank()->GetName(), "Goshawk");
}

TEST_F(CarouselTest, TheSelectionIsScrolledToAndAFilterCanStandInForThePlayers)
{
    constexpr float kCell = 176;
    const float view = list->GetSize().x;
    Owned().SelectTank(6);
    carousel->Refresh();
    // The scroll position is negative, hence the sign. Cell 6 begins at 6 * 176 = 1056; in a view
    // of 880, centring it leaves 352 on each side, so the list would scroll by 704.
    EXPECT_EQ(-list->GetScrollPosition(), 6 * kCell - (view - kCell) / 2);

    const auto beginners = MakeRef<HangarFilter>(Hub().GetHangarContext());
    beginners->SetLevelEnabled(1, true);
    carousel->ReplaceFilter(beginners.Get(), false);
    EXPECT_THAT(CellsWith("icon"), ElementsAre("Siskin"));
    EXPECT_EQ(list->GetScrollPosition(), 0);

    carousel->RestoreFilter();
    EXPECT_THAT(CellsWith("icon"), SizeIs(11));
}

TEST_F(CarouselTest, TheFilterButtonTellsOfThePlayersOwnFilterWhileALessonsFilterStandsIn)
{
    HangarContext* context = Hub().GetHangarContext();
    const auto own = MakeRef<HangarFilter>(context);
    own->SetLevelEnabled(1, true);
    // Saved so that the carousel built next starts with this filter as the player's own.
    own->Save();
    // Drops the old controller before a new one is attached to the same controls.
    carousel.Reset();
    carousel = MakeRef<UIHangarVoduvListController>(root.Get(), context);
    carousel->Refresh();
    // Looks up the label on each call, so it reads the present text.
    const auto button = [this] {
        return UTF8Utils::EncodeToUTF8(root->FindByName<UIStaticText>("filterOnOffText")->GetText());
    };
    const std::string on = UTF8Utils::EncodeToUTF8(LocalizedString("hangar filter on"));
    const std::string off = UTF8Utils::EncodeToUTF8(LocalizedString("hangar filter off"));
    ASSERT_EQ(button(), on);

    // A hint shows every vehicle for a while: the player's filter still stands, and the button says so.
    const auto every = MakeRef<HangarFilter>(context);
    // Clears whatever a new filter may have taken over from the saved one, so that it passes every
    // vehicle.
    every->Clear();
    // With false the filter only stands in and the player's own is kept for RestoreFilter; with
    // true, as further down, it takes the place of the player's own.
    carousel->ReplaceFilter(every.Get(), false);
    EXPECT_THAT(CellsWith("icon"), SizeIs(11));
    EXPECT_EQ(button(), on);
    carousel->RestoreFilter();
    EXPECT_THAT(CellsWith("icon"), ElementsAre("Siskin"));
    EXPECT_EQ(button(), on);

    // A lesson that puts its filter in the player's place changes what the button tells of; and a hint's filter laid
    // over an empty one leaves the button off.
    carousel->ReplaceFilter(every.Get(), true);
    EXPECT_EQ(button(), off);
    const auto beginners = MakeRef<HangarFilter>(context);
    beginners->Clear();
    beginners->SetLevelEnabled(1, true);
    carousel->ReplaceFilter(beginners.Get(), false);
    EXPECT_THAT(CellsWith("icon"), ElementsAre("Siskin"));
    EXPECT_EQ(button(), off);
    carousel->RestoreFilter();
    EXPECT_EQ(button(), off);
}

TEST_F(CarouselTest, ABeginnerHasNoButtonsNoPremiumVehiclesAndNoBonus)
{
    // Taken before the lesson changes the layout, to compare with once the buttons are back.
    const float usualWidth = list->GetSize().x;
    ReachLesson(TutorialIds::LESSON_BATTLE_4_REWARD);
    carousel->Refresh();
    EXPECT_THAT(Shown({"voduvTreeButton", "filterOnOff"}), IsEmpty());
    // With the buttons hidden, the list takes the full width of the root.
    EXPECT_EQ(list->GetSize().x, root->GetSize().x);
    EXPECT_THAT(CellsWith("icon"), AllOf(SizeIs(10), Not(Contains("Firebird"))));
    EXPECT_THAT(CellsWith("x2"), IsEmpty());

    ReachLesson(TutorialIds::LESSON_NEW_NATION);
    EXPECT_THAT(Shown({"voduvTreeButton", "filterOnOff"}), SizeIs(2));
    EXPECT_EQ(list->GetSize().x, usualWidth);
}

TEST_F(CarouselTest, TheLastCellAsksForASlotAndSelectsNothing)
{
    int asked = 0;
    carousel->SetOnBuySlotMessage([&] { ++asked; });
    // The pointer is kept to show that pressing the slot cell leaves the very same vehicle
    // selected.
    const HangarTank* selected = Owned().GetSelectedTank();
    carousel->OnCellSelected(list, carousel->CellAtIndex(list, carousel->ElementsCount(list) - 1).Get());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Owned().GetSelectedTank(), selected);
}

TEST_F(CarouselTest, OtherCardsAndTextsShowAnyVehicle)
{
    auto* card = root->FindByName<UIBigVehicleCell>("big");
    card->ApplyVehicle(VehicleNamed("Siskin"), 3);
    EXPECT_TRUE(card->FindByName("EliteIcon")->GetVisible());
    EXPECT_EQ(card->FindByName<UIStaticText>("Label")->GetText(), L"x3");

    // Uses an id that no vehicle has, on the same card, so the elite mark left by Siskin must be
    // taken off again.
    card->ApplyVehicle({ItemType::Vehicle, Nations::USSR, 999}, 1);
    EXPECT_EQ(card->FindByName<UIStaticText>("Name")->GetText(), L"Unknown vehicle");
    EXPECT_FALSE(card->FindByName("EliteIcon")->GetVisible() || card->FindByName("XpMultiply")->GetVisible());

    const VehicleType* siskin = VehicleCache::Instance()->GetVehicle(VehicleNamed("Siskin"));
    // The placeholder's name ties it to the argument description, which also names the type to
    // format. The result is a control that holds a child of that name.
    const RefPtr<UIControl> text = UITarvoFormat(L"%(tank)", "tank:TankType", siskin);
    // The vehicle's name is the last child of the formatted part; the cast gives null if that is
    // not a text.
    const auto* name = dynamic_cast<const UIStaticText*>(text->FindByName("tank")->GetChildren().back().Get());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetText(), L"LT-1 Siskin");
}
