/*
 * Tests the cells that show and edit one PropertyCellData record each: text, colour and slider.
 * Cells are built around a record and a delegate, then operated by taps and typed characters as a
 * user would. Typed text is filtered character by character, and pressing Enter converts it,
 * stores it in the record and tells the delegate. Changes collects those notifications, so a test
 * can tell a user's edit from a cell merely being built or given another record.
 */
#include "Classes/Options/Screens/PropertyList/PropertyCells.h"
#include "Classes/Options/Screens/Controls/HintControl.h"
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
using ValueType = PropertyCellData::eValueType;

struct Changes final : PropertyCellDelegate
{
    void OnPropertyChanged(PropertyCellData* data) override { changed.push_back(data); }
    std::vector<PropertyCellData*> changed;
};

class PropertyCellsTest : public Testing::UITest
{
protected:
    RefPtr<PropertyCellData> Record(ValueType type, PropertyCellData::eCellKind kind, const std::string& key = "key")
    {
        auto data = MakeRef<PropertyCellData>(type, kind);
        data->SetKey(key);
        // Records are made editable here; the read-only test switches that off before it builds
        // its cell, since the cell creates different controls for the two cases.
        data->SetEditable(true);
        return data;
    }

    Changes changes;
};
} // namespace

TEST_F(PropertyCellsTest, TheLabelIsTheNameAfterTheGroup)
{
    EXPECT_EQ(PropertyCell::GetLabelText("Scalable Controls.Min joypad scale"), L"Min joypad scale");
    // The name is cut at the first dot, so later dots stay in the label. A dot with nothing after
    // it does not count, which avoids an empty label.
    EXPECT_EQ(PropertyCell::GetLabelText("a.b.c"), L"b.c");
    EXPECT_EQ(PropertyCell::GetLabelText("Trailing."), L"Trailing.");
    EXPECT_EQ(PropertyCell::GetLabelText("Plain"), L"Plain");
    // The type name ends with the number of the cell kind, so reordering that enum changes the
    // name.
    EXPECT_EQ(PropertyCell::GetTypeName(PropertyCellData::CELL_SLIDER), "PropCellType8");
}

TEST_F(PropertyCellsTest, TextFieldsLetThroughOnlyWhatTheirTypeCanHold)
{
    const struct
    {
        ValueType type;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {ValueType::TYPE_FLOAT, L"-12.5", true}, {ValueType::TYPE_FLOAT, L"1.2.3", false},
        {ValueType::TYPE_FLOAT, L"1-2", false},  {ValueType::TYPE_FLOAT, L".5", true},
        {ValueType::TYPE_FLOAT, L"", true},      {ValueType::TYPE_FLOAT, L"1e5", false},
        {ValueType::TYPE_INT32, L"-42", true},   {ValueType::TYPE_INT32, L"1.5", false},
        {ValueType::TYPE_INT32, L"4-", false},   {ValueType::TYPE_STRING, L"any.-x", true},
        {ValueType::TYPE_BOOL, L"1", false},
    };
    for (const auto& [type, text, accepted] : cases)
    {
        EXPECT_EQ(PropertyTextCell::IsAcceptable(type, text), accepted) << static_cast<int>(type) << " " << text;
    }

    const struct
    {
        const wchar_t* text;
        bool accepted;
    } components[] = {{L"255", true}, {L"256", false}, {L"0255", false}, {L"", true}, {L"-1", false}, {L"12", true}};
    for (const auto& [text, accepted] : components)
    {
        EXPECT_EQ(PropertyColorCell::IsAcceptable(text), accepted) << text;
    }
}

TEST_F(PropertyCellsTest, TypedTextIsFilteredAndConvertedWhenTheFieldLetsGo)
{
    const auto floatRecord = Record(ValueType::TYPE_FLOAT, PropertyCellData::CELL_TEXT, "Group.Speed");
    auto* cell = screen->AddControl(MakeRef<PropertyTextCell>(&changes, floatRecord.Get(), 600.0f));
    auto* field = cell->FindByName<UITextField>("field");
    EXPECT_EQ(field->GetText(), L"0.000");

    Tap(field);
    field->SetText(L"");
    // The second dot and the second minus are refused as they are typed, and the characters after
    // them still go in: -1.2, then 3, then 4.
    Type(L"-1.2.3-4");
    EXPECT_EQ(field->GetText(), L"-1.234");
    PressKey(UIControlSystem::EditKey::Enter);
    EXPECT_FLOAT_EQ(floatRecord->GetFloat(), -1.234f);
    ASSERT_EQ(changes.changed.size(), 1u);

    // A lone minus is let through while typing and becomes 0.
    const auto intRecord = Record(ValueType::TYPE_INT32, PropertyCellData::CELL_TEXT);
    intRecord->SetInt(5);
    // Giving the cell another record reuses its controls and has to detach the old one, so that
    // the float record no longer points to a cell that shows something else.
    cell->SetData(intRecord.Get());
    EXPECT_EQ(field->GetText(), L"5");
    EXPECT_EQ(floatRecord->GetCell(), nullptr);
    Tap(field);
    field->SetText(L"");
    Type(L"-");
    PressKey(UIControlSystem::EditKey::Enter);
    EXPECT_EQ(intRecord->GetInt(), 0);
    // The count goes from 1 to 2 for the typed value; changing the record added nothing.
    EXPECT_EQ(changes.changed.size(), 2u);
}

TEST_F(PropertyCellsTest, AReadOnlyValueShowsInABoxAndTappingItShowsAHint)
{
    const auto record = Record(ValueType::TYPE_STRING, PropertyCellData::CELL_TEXT, "Graphics level");
    // This has to come before the cell is built, which then creates valueBox instead of field.
    record->SetEditable(false);
    record->SetString("HIGH graphics");
    auto* cell = screen->AddControl(MakeRef<PropertyTextCell>(&changes, record.Get(), 600.0f));
    EXPECT_EQ(cell->FindByName("field"), nullptr);
    UIControl* box = cell->FindByName("valueBox");
    ASSERT_NE(box, nullptr);

    Tap(box);
    HintControl* shown = nullptr;
    // The tap returns no pointer to the hint, so it is looked for by type among the children of
    // the screen.
    for (const auto& child : screen->GetChildren())
    {
        if (auto* found = dynamic_cast<HintControl*>(child.Get()))
        {
            shown = found;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTextControl()->GetText(), L"HIGH graphics");
    EXPECT_TRUE(changes.changed.empty());
}

TEST_F(PropertyCellsTest, AColourShowsAsWholeComponentsAndIsReadBackFromAll)
{
    const auto record = Record(ValueType::TYPE_COLOR, PropertyCellData::CELL_COLOR);
    record->SetColor({0.5f, 0, 1, 1});
    auto* cell = screen->AddControl(MakeRef<PropertyColorCell>(&changes, record.Get(), 600.0f));
    // 0.5 * 255 = 127.5 is shown rounded, as 128.
    EXPECT_EQ(cell->FindByName<UITextField>("R")->GetText(), L"128");
    EXPECT_EQ(cell->FindByName<UITextField>("B")->GetText(), L"255");

    auto* green = cell->FindByName<UITextField>("G");
    Tap(green);
    green->SetText(L"");
    // 2 and 5 are taken; 6 would make 256 and 7 would make 257, so both are refused and 25
    // remains.
    Type(L"2567");
    EXPECT_EQ(green->GetText(), L"25") << "a value over 255 is refused";
    PressKey(UIControlSystem::EditKey::Enter);
    EXPECT_FLOAT_EQ(record->GetColor().g, 25.0f / 255);
    // An edit of one field rebuilds the whole colour from the texts. Red, which was 0.5, therefore
    // becomes 128 / 255, about 0.502, although nobody touched it.
    EXPECT_FLOAT_EQ(record->GetColor().r, 128.0f / 255);
    EXPECT_EQ(changes.changed.size(), 1u);
}

TEST_F(PropertyCellsTest, ASliderWithoutItsRangeSpansTheSecondLine)
{
    const auto record = Record(ValueType::TYPE_SLIDER, PropertyCellData::CELL_SLIDER);
    record->SetSliderValue(0, 1, 0.5f);
    const auto plain = MakeRef<PropertySliderCell>(&changes, record.Get(), 600.0f);
    // The slider starts at 150 and takes the remaining 450 of the 600 units.
    EXPECT_EQ(plain->GetSlider()->GetRect(), Rect(150, 45, 450, 45));

    // On a slider record the bool asks for the limits to be shown. They take 80 units on each
    // side: the slider moves from 150 to 230 and ends at 520 instead of 600.
    record->SetBool(true);
    record->SetSliderValue(-2, 3, 1);
    const auto ranged = MakeRef<PropertySliderCell>(&changes, record.Get(), 600.0f);
    EXPECT_EQ(ranged->GetSlider()->GetRect(), Rect(230, 45, 290, 45));
    std::vector<std::wstring> texts;
    for (const auto& child : ranged->GetChildren())
    {
        if (auto* text = dynamic_cast<UIStaticText*>(child.Get()); text && child.Get() != ranged->GetSlider())
        {
            texts.push_back(text->GetText());
        }
    }
    // The limits are written with two decimals. Contains is used because the search may also pick
    // up other texts of the cell.
    EXPECT_THAT(texts, testing::Contains(L"-2.00"));
    EXPECT_THAT(texts, testing::Contains(L"3.00"));
    EXPECT_TRUE(changes.changed.empty());
}
