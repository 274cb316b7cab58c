/*
 * Checks the table of vehicle parameters by itself and then as the controller fills it from real
 * vehicle data. ParamsTest reads rows back as short texts through Describe and as bar positions
 * through GetBarEnds; VehicleParamsTest adds the loaded items, a page control and the controller
 * that puts tables into it. The tests of single rows use made-up numbers, while the others compare
 * stock vehicles with and without a module being tried on.
 */
#include "Classes/Hangar/Params/UIHangarTankParamsController.h"

#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Params/UIHangarParamsTable.h"
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/Hangar/Params/UIPageControl.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class ParamsTest : public Testing::UITest
{
protected:
    ParamsTest() { LocalizationSystem::Init(); }

    /// The value, and then the change with its colour and the way its arrow points.
    static std::string Describe(const UIControl* table, const std::string& key)
    {
        const UIControl* row = table->FindByName(key);
        if (!row)
        {
            return "no row";
        }
        std::string text = Format("%s", row->FindByName<UIStaticText>("value")->GetText());
        const auto* change = row->FindByName<UIStaticText>("deltaValue");
        // An unchanged row hides its change, so the text is the value alone, without a comma. A
        // test below relies on this to tell that nothing changed.
        if (change->GetVisible())
        {
            const UIControlBackground* arrow = row->FindByName("deltaValueUpDown")->GetBackground();
            // The arrow points up either as frame 0 drawn plainly or as another frame drawn with a
            // modification. If just one of the two differs, it points down.
            const bool up = (arrow->GetFrame() == 0) == (arrow->GetModification() == ESM_NONE);
            text += Format(", %s %s %s", change->GetTextColor() == UIHangarParamsTable::GREEN_COLOR ? "green" : "red",
                           up ? "up" : "down", change->GetText());
        }
        return text;
    }

    static std::vector<float> GetBarEnds(const UIControl* table, const std::string& key)
    {
        std::vector<float> ends;
        for (const auto& part :
             table->FindByName(key)->FindByName<UIHangarTankBaseParamBar>("progressBar")->GetIntervals())
        {
            ends.push_back(part.end);
        }
        return ends;
    }
};

class VehicleParamsTest : public ParamsTest
{
protected:
    // Runs after the members are built, so the controller exists before the items are loaded; the
    // first update comes later, in the test body.
    VehicleParamsTest() { items.Init(); }

    UIHangarParamsTable* Page(int index) const
    {
        // Reading a page also turns to it. A test that asks which page is current must do so
        // before it calls this.
        pages->SetCurrentPage(index);
        return static_cast<UIHangarParamsTable*>(pages->GetCurrentPage());
    }

    Items items;
    UIPageControl* pages = Add<UIPageControl>(Rect(0, 0, 1000, 500));
    RefPtr<UIHangarTankParamsController> controller = MakeRef<UIHangarTankParamsController>(pages, 2, true);
};
} // namespace

TEST_F(ParamsTest, RowsShowTheirValueAndHowItChanges)
{
    auto* table = Add<UIHangarParamsTable>(Rect(0, 0, 1000, 500), 2);
    table->AddNumberParam("engine power", 1000, 1250, 0, true, false, 0);
    table->AddNumberParam("gun damage", 90, 80, 0, true, true, 0);
    // Lower is better here, so a fall from 2.5 to 2.1 is green although its arrow points down. The
    // colour tells good from bad and the arrow tells the direction.
    table->AddNumberParam("gun aiming time", 2.5f, 2.1f, 1, false, false, 1);
    table->AddNumberParam("gun weight", 300, 450, 0, false, false, 1);
    // The change of 0.005 is lost at one decimal, so the row shows 15.0 and no change.
    table->AddNumberParam("gun fire rate", 15, 15.005f, 1, true, false, 1);
    // A spread of 0.25 around 200 is 50 to either side, which gives 150 - 250.
    table->AddNumberRange("tank descr shell damage", 200, 200, 0.25f, 1);
    // On the scale from 10 to 60, 30 is 40% and 46.6 is 73.2%, shown as 73% and up 33. The 900 is
    // beyond the scale and ends at 100.
    table->AddBarParam("tank descr Mobility", 30, 20, 46.6f, 900, 10, 60, 0, 0);
    // On the same scale 35 is 50%, 5 lies below the start and counts as 0%, and 40 is 60%. The
    // drop is therefore 50 and the bar ends are 0, 50 and 60.
    table->AddBarParam("tank descr FirePower", 35, 20, 5, 40, 10, 60, 0, 0);

    const std::pair<const char*, const char*> rows[] = {{"engine power", "1 250, green up 250"},
                                                        {"gun damage", "80, red down 10"},
                                                        {"gun aiming time", "2.1, green down 0.4"},
                                                        {"gun weight", "450, red up 150"},
                                                        {"gun fire rate", "15.0"},
                                                        {"tank descr shell damage", "150 - 250"},
                                                        {"tank descr Mobility", "73%, green up 33"},
                                                        {"tank descr FirePower", "0%, red down 50"}};
    for (const auto& [key, shown] : rows)
    {
        EXPECT_EQ(Describe(table, key), shown);
    }
    EXPECT_THAT(GetBarEnds(table, "tank descr Mobility"), ElementsAre(40, 73, 100));
    EXPECT_THAT(GetBarEnds(table, "tank descr FirePower"), ElementsAre(0, 50, 60));
    // Changes are kept in the order the rows were added, so the fourth row has index 3. Its last
    // field is false because a higher weight is not better.
    EXPECT_THAT(table->GetChanges()[3], FieldsAre(Find("gun weight"), 150, false));
    // Each of the two columns is 500 wide with 30 left free at both sides, so the second runs from
    // 530 to 970. The y of 30 is the second row of that column, below the aiming time.
    EXPECT_EQ(Find("gun weight")->GetRect(), Rect(530, 30, 440, 30));
}

TEST_F(ParamsTest, ALongNameMakesItsRowTallerUntilTheRowIsUsedAgain)
{
    auto* table = Add<UIHangarParamsTable>(Rect(0, 0, 200, 500));
    table->AddNumberParam("engine fire starting chance", 20, 20, 0, false, false, 0);
    const UIControl* row = Find("engine fire starting chance");
    // The name does not fit on one line at a width of 200, so the row takes 60 instead of 30.
    EXPECT_EQ(row->GetRect(), Rect(0, 0, 200, 60));

    table->Clear();
    table->AddParamGroupTitle("gun damage", 0);
    // The same control is used again after Clear, so the extra height from its former name must be
    // undone.
    EXPECT_EQ(Find("gun damage"), row);
    EXPECT_EQ(row->GetSize().y, 30);
    EXPECT_THAT(table->GetChanges(), IsEmpty());
}

TEST_F(ParamsTest, CopiesStartEmptyAndAreFilledOnTheirOwn)
{
    auto* pages = Add<UIPageControl>(Rect(0, 0, 1000, 500));
    const auto table = MakeRef<UIHangarParamsTable>(pages->GetRect(), 2);
    table->AddNumberParam("gun damage", 90, 90, 0, true, false, 0);
    pages->AddPage(table.Get());

    const auto pagesCopy = pages->CloneAs<UIPageControl>();
    // Copying the page control does not copy its pages, and below the copied table likewise starts
    // without the row of its source.
    EXPECT_FALSE(pagesCopy->GetCurrentPage());
    const auto tableCopy = table->CloneAs<UIHangarParamsTable>();
    tableCopy->AddNumberParam("gun weight", 300, 300, 0, false, false, 1);
    pagesCopy->AddPage(tableCopy.Get());

    EXPECT_EQ(Describe(pagesCopy.Get(), "gun damage"), "no row");
    EXPECT_EQ(Describe(pagesCopy.Get(), "gun weight"), "300");
    EXPECT_EQ(Describe(pages, "gun weight"), "no row");
}

TEST_F(VehicleParamsTest, TheDetailsAreInTheUnitsOfTheRoster)
{
    controller->UpdateParams(VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("ussr:Siskin")).Get());
    EXPECT_EQ(Describe(Page(0), "tank descr engine power"), "70");
    EXPECT_EQ(Describe(Page(0), "tank descr spedLimits"), "34");
    EXPECT_EQ(Describe(Page(0), "tank descr turret rotation speed"), "36");
    EXPECT_EQ(Page(0)->FindByName("tank detail gun")->GetPosition().x, 530);

    controller->UpdateParams(VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("germany:Auger")).Get());
    // The previous vehicle had a turret rotation row on this page, so an update must also remove
    // rows that the new vehicle lacks.
    EXPECT_EQ(Describe(Page(0), "tank descr turret armor"), "no row");
    EXPECT_EQ(Describe(Page(0), "tank descr turret rotation speed"), "no row");
}

TEST_F(VehicleParamsTest, AModuleBeingTriedOnHasAPageOfItsOwn)
{
    const auto stock = VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("ussr:Siskin"));
    controller->UpdateParamsWithChangedModule(stock.Get(), stock->type->engines.back().Get());
    // The stock engine gives 70, as the test above shows, so the last engine in the list brings 20
    // more.
    EXPECT_EQ(Describe(Page(0), "tank descr engine power"), "90, green up 20");
    EXPECT_THAT(Describe(Page(1), "tank descr Mobility"), HasSubstr("green up"));
    EXPECT_THAT(Describe(Page(1), "tank descr FirePower"), Not(HasSubstr(",")));
    EXPECT_EQ(Describe(Page(2), "engine weight"), "270, red up 10");

    // The change is again measured from the stock vehicle: the engine tried on before is not kept,
    // and its rows leave the module page.
    controller->UpdateParamsWithChangedModule(stock.Get(), stock->type->turrets.back().Get());
    EXPECT_THAT(Describe(Page(0), "tank descr weight"), HasSubstr("red up"));
    EXPECT_EQ(Describe(Page(2), "engine weight"), "no row");

    controller->UpdateParams(stock.Get());
    // Asked before Page is called, which would turn the page itself. The page opened last was the
    // module's, at index 2; with that gone, the view falls back to the base page.
    EXPECT_EQ(pages->GetCurrentPage()->GetName(), "basePage");
    EXPECT_THAT(Page(0)->GetChanges(), Each(Field(&UIHangarParamsTable::BarInfo::change, 0)));
}

TEST_F(VehicleParamsTest, EveryModuleHasItsTextsAndNoneBeatsThePotential)
{
    for (const char* name : {"ussr:Siskin", "ussr:Bustard", "germany:Auger"})
    {
        const auto stock = VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed(name));
        for (const ItemCompactDescr module : stock->type->components)
        {
            controller->UpdateParamsWithChangedModule(stock.Get(), stock->type->GetComponent(module));
            for (const auto& [row, change, higherIsBetter] : Page(1)->GetChanges())
            {
                // The bar ends run from the lower of the old and new values to the higher and then
                // to the potential, as in 40, 73, 100. A module that beat the potential would put
                // a larger end before a smaller one and break the order.
                EXPECT_TRUE(std::ranges::is_sorted(GetBarEnds(Page(1), row->GetName()))) << name << row->GetName();
            }
        }
    }
}
