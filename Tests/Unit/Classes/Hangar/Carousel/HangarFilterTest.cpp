/*
 * Checks the carousel's filter and the filtered view laid over the player's vehicle list. The view
 * is refreshed with a filter and then holds the vehicles that pass, with indices of its own, while
 * the selection stays in the owned list beneath. Saving and loading go through the application's
 * stored data.
 */
#include "Classes/Hangar/Carousel/HangarFilter.h"

#include "Classes/Hangar/Carousel/HangarFilteredVoduvList.h"
#include "Classes/Hangar/Carousel/TutorialHangarFilter.h"
#include "Classes/Options/GameOptions.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class HangarFilterTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        // The hangar must be entered first, as the filter is built from its context and the view
        // from the owned list.
        ASSERT_TRUE(EnterHangar(kVeteran));
        LoadVehicles();
        filter = MakeRef<HangarFilter>(Hub().GetHangarContext());
        view = MakeRef<HangarFilteredVoduvList>(&Owned());
    }

    static HangarVoduvList& Owned() { return *Repository().GetHangarVoduvList(); }

    // Leaves the shared view filtered, so a test can go on to examine the view in that state.
    std::vector<std::string> Passing(const HangarFilterInterface& by) const
    {
        view->RefreshWithFilter(&by);
        std::vector<std::string> names;
        for (int index = 0; index < view->GetVoduvCount(); ++index)
        {
            names.push_back(view->GetTank(index)->GetName());
        }
        return names;
    }

    RefPtr<HangarFilter> filter;
    RefPtr<HangarFilteredVoduvList> view;
};
} // namespace

TEST_F(HangarFilterTest, AVehicleMustMeetEveryCriterion)
{
    EXPECT_TRUE(filter->IsEmpty());
    EXPECT_THAT(Passing(*filter), SizeIs(11));
    EXPECT_THAT(Passing(TutorialHangarFilter()), AllOf(SizeIs(10), Not(Contains("Firebird"))));

    filter->SetMaxMastery(true);
    EXPECT_THAT(Passing(*filter), UnorderedElementsAre("Bustard", "Goshawk", "Anvil", "Firebird"));

    filter->Clear();
    filter->SetLevelEnabled(1, true);
    filter->SetNationEnabled(Nations::USA, true);
    EXPECT_THAT(Passing(*filter), IsEmpty());
    // Nations widen each other while separate criteria narrow: a vehicle needs level 1 and either
    // of the two nations.
    filter->SetNationEnabled(Nations::USSR, true);
    filter->SetMultiplyXP(true);
    EXPECT_THAT(Passing(*filter), ElementsAre("Siskin"));

    // The filter is unchanged; the battle takes Siskin out of the vehicles that still meet it.
    Arrange(R"({"command": "battle_result", "vehicle": "Siskin"})");
    EXPECT_THAT(Passing(*filter), IsEmpty());
}

TEST_F(HangarFilterTest, TheViewTranslatesTheSelection)
{
    Owned().SelectTankByCompDescr(VehicleNamed("Bustard"));
    Owned().GetTankByCompDescr(VehicleNamed("Mallet"))->SetFavorite(true);
    filter->SetFavorite(true);
    ASSERT_THAT(Passing(*filter), ElementsAre("Mallet"));
    // Bustard is selected but filtered out, so the view has no index for it, yet the owned list
    // keeps the selection.
    EXPECT_EQ(view->GetSelectedTankIndex(), -1);
    EXPECT_EQ(Owned().GetSelectedTank()->GetName(), "Bustard");
    EXPECT_TRUE(view->IsTankLocked(0));

    view->SelectTank(0);
    EXPECT_EQ(Owned().GetSelectedTank()->GetName(), "Mallet");
    // Only Mallet passes, so index 1 is past the end and gives null.
    EXPECT_EQ(view->GetTank(1), nullptr);
}

TEST_F(HangarFilterTest, AllButTheMasteryIsStoredUnderThePlayersName)
{
    filter->SetNationEnabled(4, true);
    filter->SetNationEnabled(0, true);
    filter->SetMultiplyXP(true);
    filter->SetMaxMastery(true);
    filter->Save();

    const KeyedArchive* stored = ApplicationData().GetArchive("VeteranFilter");
    ASSERT_TRUE(stored);
    // Nation 4 was enabled before 0 but is stored second.
    EXPECT_EQ(stored->GetArchive("nations")->GetUInt32("1"), 4u);
    EXPECT_TRUE(stored->GetBool("multiplyXP"));

    filter->Load();
    // Siskin is not at maximum mastery, so it passes only because loading dropped that criterion.
    EXPECT_THAT(Passing(*filter), Contains("Siskin"));
    EXPECT_TRUE(filter->IsNationEnabled(4) && filter->IsMultiplyXP());
}
