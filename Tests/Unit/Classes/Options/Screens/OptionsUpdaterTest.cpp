/*
 * Checks how OptionsUpdater turns the contents of GameOptions into rows of a PropertyList and
 * carries edits back. The fixture stores one option of each kind first and then calls
 * CreateFromOptions, which builds the rows from what is stored at that moment. UpdateProperties
 * copies the stored values into those rows, and the change callbacks write edits the other way. A
 * row's key is the group, a dot and the option name, or the bare name when there is no group.
 */
#include "Classes/Options/Screens/Developer/OptionsUpdater.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
// An option is an archive with its data under value; the type of that data decides the kind of
// row.
RefPtr<KeyedArchive> Node(const VariantType& value)
{
    auto node = MakeRef<KeyedArchive>();
    node->SetVariant("value", value);
    return node;
}

// The two limits are what turn a number into a slider row: b is a slider, while the plain float y
// gets a float row.
RefPtr<KeyedArchive> RangedNode(const VariantType& value, float min, float max)
{
    auto node = Node(value);
    node->SetFloat("min", min);
    node->SetFloat("max", max);
    return node;
}

class OptionsUpdaterTest : public Testing::UITest
{
protected:
    OptionsUpdaterTest()
    {
        list = Add<PropertyList>(Rect(0, 0, 600, 700));
        store.SetOption({"a"}, Node(VariantType(true)));
        // An empty group makes b an option without a group, just like a, which names none.
        store.SetOption({"b", {}}, RangedNode(VariantType(std::int32_t(1)), -5, 5));
        store.SetOption({"x", "g"}, Node(VariantType(std::string("text"))));
        store.SetOption({"y", "g"}, Node(VariantType(2.5f)));
        // The third field of the key puts z in the global archive instead of the one for the
        // device kind.
        store.SetOption({"z", "g", true}, Node(VariantType(Color(0, 0, 1, 1))));
        store.SetOption({"c", "g"}, GameOptions::CreateComboKeyedArchive({"LOW", "HIGH"}, 1));
        store.SetOption({"hidden", "h"}, Node(VariantType(true)));
        // Hidden options get no row. This one is alone in its group, so the group has to vanish
        // too.
        store.HideOption({"hidden", "h"}, true);
        updater = MakeRef<OptionsUpdater>(list);
        updater->CreateFromOptions();
    }

    const MapsList maps;
    GameOptions store;
    PropertyList* list = nullptr;
    RefPtr<OptionsUpdater> updater;
};
} // namespace

TEST_F(OptionsUpdaterTest, OptionsComeFirstThenAClosedSectionPerGroupAndTheGlobalOnesAfter)
{
    EXPECT_EQ(list->GetProperty("a")->GetIndex(), 0);
    EXPECT_EQ(list->GetProperty("b")->GetIndex(), 1);
    EXPECT_EQ(list->GetProperty("b")->GetValueType(), PropertyCellData::TYPE_SLIDER);
    EXPECT_EQ(list->GetProperty("g.y")->GetValueType(), PropertyCellData::TYPE_FLOAT);
    EXPECT_EQ(list->GetProperty("g.c")->GetValueType(), PropertyCellData::TYPE_CHOICE);
    EXPECT_THAT(list->GetProperty("g.c")->GetStringVector(), ElementsAre("LOW", "HIGH"));

    const PropertyCellData* section = list->GetProperty("g");
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->GetIsSectionOpened());
    // Indices are compared with that of the section, so the checks do not depend on how many rows
    // come before it.
    const int first = section->GetIndex();
    // Options were stored as x, y, c but are listed by name: c, x, y.
    EXPECT_EQ(list->GetProperty("g.c")->GetIndex(), first + 1);
    EXPECT_EQ(list->GetProperty("g.x")->GetIndex(), first + 2);
    EXPECT_EQ(list->GetProperty("g.y")->GetIndex(), first + 3);

    // The global archive comes after every device-kind group, with its own section.
    const PropertyCellData* global = list->GetProperty("g - Global");
    ASSERT_NE(global, nullptr);
    EXPECT_GT(global->GetIndex(), first);
    // The section of the global options has a key of its own, yet its rows keep the plain group
    // name: g.z, not g - Global.z.
    EXPECT_EQ(list->GetProperty("g.z")->GetIndex(), global->GetIndex() + 1);
    EXPECT_EQ(list->GetProperty("h"), nullptr) << "a group of hidden options has no section";
    EXPECT_EQ(list->GetProperty("h.hidden"), nullptr);
}

TEST_F(OptionsUpdaterTest, StoredValuesAreShownAndEditsStoredAsTheirOwnType)
{
    updater->UpdateProperties();
    EXPECT_TRUE(list->GetProperty("a")->GetBool());
    EXPECT_EQ(list->GetProperty("b")->GetSliderMinValue(), -5);
    EXPECT_EQ(list->GetProperty("b")->GetSliderValue(), 1);
    EXPECT_EQ(list->GetProperty("g.c")->GetItemIndex(), 1);
    EXPECT_EQ(list->GetProperty("g.z")->GetColor(), Color(0, 0, 1, 1));

    // The callbacks are called directly, as the list would after an edit. Each key such as g.y has
    // to be split back into the name y and the group g to find the option.
    updater->OnBoolPropertyChanged(list, "a", false);
    updater->OnFloatPropertyChanged(list, "g.y", 4.0f);
    updater->OnStringPropertyChanged(list, "g.x", "other");
    updater->OnComboIndexChanged(list, "g.c", 0, "LOW");
    EXPECT_FALSE(store.Get<bool>({"a"}));
    EXPECT_EQ(store.Get<float>({"y", "g"}), 4.0f);
    EXPECT_EQ(store.Get<std::string>({"x", "g"}), "other");
    EXPECT_EQ(store.GetSelectedComboIndex({"c", "g"}), 0);
}

TEST_F(OptionsUpdaterTest, AWholeNumberSliderStoresTheNearestWholeNumberAndSnapsToIt)
{
    const struct
    {
        float dragged;
        // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Adding 0.5 and cutting the
        // fraction would fail for negatives, since -2.6 + 0.5 = -2.1 would become -2.
        std::int32_t stored;
    } cases[] = {{2.6f, 3}, {-2.0f, -2}, {-2.6f, -3}, {2.5f, 3}, {-2.5f, -3}, {0.4f, 0}};
    for (const auto& [dragged, stored] : cases)
    {
        updater->OnSliderPropertyChanged(list, "b", dragged);
        EXPECT_EQ(store.Get<std::int32_t>({"b"}), stored) << dragged;
        // The row is written back as well, so the handle does not rest between two whole numbers
        // while the option holds one of them.
        EXPECT_EQ(list->GetProperty("b")->GetSliderValue(), static_cast<float>(stored)) << dragged;
    }
}

TEST_F(OptionsUpdaterTest, ANestedGroupIsReportedAndLeftOut)
{
    auto nested = MakeRef<KeyedArchive>();
    // deep holds another archive instead of a value, which makes it a group within a group. Only
    // one level of groups is supported.
    nested->SetArchive("inner", Node(VariantType(true)));
    KeyedArchive::Entries entries;
    entries.emplace("deep", VariantType(nested.Get()));
    // The variant is copied while the temporary node is still alive; a pointer kept past this
    // statement would dangle.
    entries.emplace("fine", VariantType(*Node(VariantType(true))->GetVariant("value")));

    const auto other = Add<PropertyList>(Rect(0, 0, 600, 700));
    const auto second = MakeRef<OptionsUpdater>(other);
    // A second list and updater are used, so the rows made by the fixture cannot affect the
    // result.
    second->CreateFromOptionsGroup("outer", entries, false);
    EXPECT_EQ(other->GetProperty("outer.deep"), nullptr);
    EXPECT_TRUE(log.Contains("OptionsUpdater::CreateFromOptionsGroup group deep found in group outer"));
}
