/*
 * Drives a PropertyList as a user and its owner would, then checks the rows it shows, the cells it
 * builds and the reports it sends. The fixture puts a list on the test screen and connects it to a
 * recorder, so a test can compare whole sequences of reports as text. Rows can be asked for at
 * once through the list's own counting and cell methods, while tests that tap or look up a
 * record's cell run frames first. The last test builds cells by hand to follow the two-way link
 * between a record and its cell.
 */
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Classes/Options/Screens/PropertyList/PropertyCells.h"
#include "Classes/UICommon/Buttons/UICheckBox.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
/// Writes down every report, as "kind key value".
struct Reports final : PropertyListDelegate
{
    void OnStringPropertyChanged(PropertyList*, const std::string& key, const std::string& value) override
    {
        seen.push_back("string " + key + " " + value);
    }
    void OnFloatPropertyChanged(PropertyList*, const std::string& key, float value) override
    {
        // std::to_string writes a float with six decimals, so 0.25 is recorded as "0.250000" and
        // expectations must spell it that way.
        seen.push_back("float " + key + " " + std::to_string(value));
    }
    void OnIntPropertyChanged(PropertyList*, const std::string& key, std::int32_t value) override
    {
        seen.push_back("int " + key + " " + std::to_string(value));
    }
    void OnBoolPropertyChanged(PropertyList*, const std::string& key, bool value) override
    {
        seen.push_back("bool " + key + (value ? " on" : " off"));
    }
    void OnComboIndexChanged(PropertyList*, const std::string& key, std::int32_t index,
                             const std::string& item) override
    {
        seen.push_back("combo " + key + " " + std::to_string(index) + " " + item);
    }
    void OnSectionExpanded(PropertyList*, const std::string& key, bool opened) override
    {
        seen.push_back("section " + key + (opened ? " open" : " closed"));
    }
    void OnSliderPropertyChanged(PropertyList*, const std::string& key, float value) override
    {
        seen.push_back("slider " + key + " " + std::to_string(value));
    }

    // Kept in order of arrival and not cleared between steps, so an expectation covers the reports
    // since the start of the test.
    std::vector<std::string> seen;
};

class PropertyListTest : public Testing::UITest
{
protected:
    PropertyList* MakeList()
    {
        PropertyList* list = Add<PropertyList>(Rect(0, 0, 600, 700));
        list->SetDelegate(&reports);
        return list;
    }

    /// The keys of the rows, in order, as the list shows them.
    static std::vector<std::string> Rows(PropertyList* list)
    {
        // Asks the list directly for its count and cells, so it needs no frame and also sees rows
        // that would lie outside the view. It relies on a cell bearing its record's key as its
        // name.
        std::vector<std::string> keys;
        const int count = list->ElementsCount(list->GetList());
        for (int row = 0; row < count; ++row)
        {
            keys.push_back(list->CellAtIndex(list->GetList(), row)->GetName());
        }
        return keys;
    }

    Reports reports;
};
} // namespace

TEST_F(PropertyListTest, ClosedSectionsHideTheirPropertiesUpToTheNextSection)
{
    PropertyList* list = MakeList();
    EXPECT_EQ(list->ElementsCount(list->GetList()), 0);

    list->AddBoolProperty("P");
    list->AddSection("S", false);
    list->AddIntProperty("A");
    list->AddFloatProperty("B");
    list->AddSection("T", true);
    list->AddStringProperty("C");
    // "P" stands before the first section, so no section can hide it. "S" is closed and hides "A"
    // and "B", and "T" ends its reach although nothing closes "S" explicitly.
    EXPECT_THAT(Rows(list), ElementsAre("P", "S", "T", "C"));
    // The count includes the section's own row and ignores whether it is open: S, A and B make 3,
    // T and C make 2.
    EXPECT_EQ(list->GetProperty("S")->GetSectionElementsCount(), 3);
    EXPECT_EQ(list->GetProperty("T")->GetSectionElementsCount(), 2);

    list->GetProperty("S")->SetIsSectionOpened(true);
    EXPECT_THAT(Rows(list), ElementsAre("P", "S", "A", "B", "T", "C"));

    // A section with nothing after it is one row, open or closed.
    list->AddSection("Empty", false);
    // The six rows from before plus the new section itself.
    EXPECT_EQ(list->ElementsCount(list->GetList()), 7);
    EXPECT_EQ(list->GetProperty("Empty")->GetSectionElementsCount(), 1);
}

TEST_F(PropertyListTest, RowsAreAsHighAsTheirKindAndTappingASectionOpensIt)
{
    PropertyList* list = MakeList();
    list->AddSection("Group", false);
    list->AddSliderProperty("Group.Volume", true);
    list->AddColorProperty("Group.Tint");
    // The visible cells come from the list's layout, which needs frames to run; the same wait
    // follows the tap below.
    RunFrames(2);
    ASSERT_THAT(list->GetList()->GetVisibleCells(), testing::SizeIs(1));

    Tap(list->GetList()->GetVisibleCells().front());
    RunFrames(2);
    EXPECT_THAT(reports.seen, ElementsAre("section Group open"));
    const std::vector<UIListCell*> cells = list->GetList()->GetVisibleCells();
    // Asserted rather than expected, because the lines below index into the vector.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->GetSize().y, 45);
    EXPECT_EQ(cells[1]->GetSize().y, 90);
    EXPECT_EQ(cells[2]->GetName(), "Group.Tint");
    EXPECT_EQ(list->CellHeight(list->GetList(), 2), 90);
}

TEST_F(PropertyListTest, SettersReachTheNewestRecordOfAKeyAndReportNothing)
{
    PropertyList* list = MakeList();
    list->AddIntProperty("Twice");
    // Taken before the key is added again, since from then on GetProperty finds only the newer
    // record.
    PropertyCellData* older = list->GetProperty("Twice");
    list->AddIntProperty("Twice");
    list->AddSliderProperty("Slider", false);
    RunFrames(2);
    // A repeated key does not replace the first row: two "Twice" rows and the slider make 3.
    EXPECT_EQ(list->ElementsCount(list->GetList()), 3);

    list->SetIntPropertyValue("Twice", 7);
    // Of the three numbers, 5 becomes the slider's maximum and 3 its value, as the cell shows
    // below.
    list->SetSliderPropertyValue("Slider", 1, 5, 3);
    // A key without a record is passed over, with no report and no new value anywhere the test
    // looks.
    list->SetIntPropertyValue("Missing", 9);
    EXPECT_EQ(older->GetInt(), 0);
    EXPECT_EQ(list->GetProperty("Twice")->GetInt(), 7);

    auto* sliderCell = dynamic_cast<PropertySliderCell*>(list->GetProperty("Slider")->GetCell());
    ASSERT_NE(sliderCell, nullptr);
    EXPECT_EQ(sliderCell->GetSlider()->GetValue(), 3);
    EXPECT_EQ(sliderCell->GetSlider()->GetMaxValue(), 5);
    EXPECT_THAT(reports.seen, IsEmpty());
}

TEST_F(PropertyListTest, EditsAreReportedByKeyWithTheirValue)
{
    PropertyList* list = MakeList();
    list->AddComboProperty("Quality", {"LOW", "MEDIUM", "HIGH"});
    list->AddBoolProperty("Fog");
    list->AddSliderProperty("Volume", false);
    RunFrames(2);

    auto* comboCell = dynamic_cast<PropertyComboboxCell*>(list->GetProperty("Quality")->GetCell());
    ASSERT_NE(comboCell, nullptr);
    auto* box = comboCell->FindByName<ComboBox>("comboBox");
    ASSERT_NE(box, nullptr);
    // Calls the cell's handler directly, as the box would on a choice, which spares the test from
    // opening the drop-down.
    comboCell->OnItemSelected(box, "HIGH", 2);

    Tap(list->GetProperty("Fog")->GetCell()->FindByName<UICheckBox>("checkBox"));
    auto* sliderCell = dynamic_cast<PropertySliderCell*>(list->GetProperty("Volume")->GetCell());
    // Moving the slider control itself counts as an edit and is reported, unlike
    // SetSliderPropertyValue on the list.
    sliderCell->GetSlider()->SetValue(0.25f);

    EXPECT_THAT(reports.seen, ElementsAre("combo Quality 2 HIGH", "bool Fog on", "slider Volume 0.250000"));

    // A string held by a row that is not a text row is not reported.
    PropertyCellData* fog = list->GetProperty("Fog");
    // The value type says string but the cell kind says switch; this mismatch is what keeps the
    // report back, so the count stays at 3.
    const auto odd = MakeRef<PropertyCellData>(PropertyCellData::TYPE_STRING, PropertyCellData::CELL_SWITCH);
    list->AddProperty(odd.Get(), "Odd", PropertyList::EDITABLE);
    list->OnPropertyChanged(odd.Get());
    EXPECT_EQ(reports.seen.size(), 3u);
    EXPECT_TRUE(fog->GetBool());
}

TEST_F(PropertyListTest, ARecycledCellLetsGoOfItsOldRecordAndNoLinkOutlivesACell)
{
    PropertyList* list = MakeList();
    list->AddIntProperty("First");
    list->AddIntProperty("Second");
    PropertyCellData* first = list->GetProperty("First");
    PropertyCellData* second = list->GetProperty("Second");
    {
        // Constructing a cell with a record already links the two. No frame runs in this test, so
        // the list does not bind cells of its own in between.
        const auto cell = MakeRef<PropertyTextCell>(list, first, 600.0f);
        EXPECT_EQ(first->GetCell(), cell.Get());
        cell->SetData(second);
        // SetData must clear the old record's link, or "First" would go on pointing at a cell that
        // now shows "Second".
        EXPECT_EQ(first->GetCell(), nullptr);
        EXPECT_EQ(second->GetCell(), cell.Get());

        // Another cell took the record meanwhile: this one lets go of it, and rebinding it must not clear that link.
        const auto other = MakeRef<PropertyTextCell>(list, second, 600.0f);
        EXPECT_EQ(cell->GetData(), nullptr);
        cell->SetData(first);
        EXPECT_EQ(second->GetCell(), other.Get());
    }
    // Both cells died at the brace while the list still holds the records, so each record must
    // have been told.
    EXPECT_EQ(first->GetCell(), nullptr);
    EXPECT_EQ(second->GetCell(), nullptr);

    // Nor does a cell keep a record that has died.
    RefPtr<PropertyTextCell> survivor;
    {
        const auto record = MakeRef<PropertyCellData>(PropertyCellData::TYPE_INT32, PropertyCellData::CELL_TEXT);
        // Assigned to a reference declared outside the block, so the cell outlives its record.
        survivor = MakeRef<PropertyTextCell>(list, record.Get(), 600.0f);
    }
    EXPECT_EQ(survivor->GetData(), nullptr);

    // Nor when another cell showed it last, as when a refresh hands a row to a cell other than its former one.
    RefPtr<PropertyTextCell> former;
    {
        const auto record = MakeRef<PropertyCellData>(PropertyCellData::TYPE_INT32, PropertyCellData::CELL_TEXT);
        former = MakeRef<PropertyTextCell>(list, record.Get(), 600.0f);
        // Locals die in reverse order: this cell first, then the record. By then the record's link
        // no longer names the former cell, so clearing only the linked cell's pointer when the
        // record dies would not be enough.
        const auto latter = MakeRef<PropertyTextCell>(list, record.Get(), 600.0f);
    }
    EXPECT_EQ(former->GetData(), nullptr);
}
