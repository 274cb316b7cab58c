/*
 * Loads layouts written as YAML text and checks the controls they produce and the problems they
 * report. Most tests load into the fixture's screen through LoadLayout and look controls up by
 * name; the last one drives a package loader directly. Expected rectangles follow from a screen of
 * 1024 by 768. A mistake in a layout must be reported once while the rest still loads.
 */
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"
#include "Engine/UI/Layout/LayoutNode.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ContainsRegex;
using testing::ElementsAre;

namespace
{
using LayoutTest = Testing::UITest;

// A control with a key of its own and a value taken from a child. The first hook reads the node;
// the second runs once the children exist and have their final sizes, so the width must be read
// there. Layouts of this class need both `limit` and a child named needle.
class TestGauge : public UIControl
{
public:
    void LoadFromYamlNode(const LayoutNode& node, UIYamlLoader&) override { limit = node.Find("limit")->AsInt(); }
    void LoadFromYamlNodeCompleted() override { needleWidth = FindByName("needle")->GetSize().x; }

    int limit = 0;
    float needleWidth = 0;
};

// Makes the class known by name, so that `class: TestGauge` in a layout can create it.
PELMA_REGISTER_CLASS(TestGauge);

TEST_F(LayoutTest, PrototypesComeFromImportsAndTheThemeAndCanBeChanged)
{
    WriteResource("UI/Prices.yaml", R"(
colors: {cheap: teal}
prototypes:
  Price (Label):
    textColor: cheap
    coin (Icon): {sprite: UI/Icons/Gold, right: -28, vcenter: 0}
)");
    // A key that begins with a slash addresses a child inherited from the prototype: it is removed
    // in one control and renamed and recoloured in the other, and neither change affects the
    // prototype.
    LoadLayout(R"(
import: [UI/Prices.yaml]
old (Price): {/coin: remove}
new (Price): {rect: [100, 0, 80, 40], /coin: {name: currency, color: "#FF000080"}}
cover (Group): {fill: [12, 34], pivot: center}
)");
    EXPECT_TRUE(Find("old")->GetChildren().empty());
    EXPECT_EQ(Find<UIStaticText>("new")->GetTextColor(), UIYamlLoader::GetThemeColor("teal"));
    // In screen coordinates the coin's right edge is 28 beyond the label's, at 100 + 80 + 28 =
    // 208, and its width of 24 puts the left at 184. Centred in a height of 40, its top is at 8.
    EXPECT_EQ(Find("currency")->GetRect(true), Rect(184, 8, 24, 24));
    EXPECT_NEAR(Find("currency")->GetBackground()->GetColor().a, 0.5f, 0.01f);
    // The margins are 12 at the sides and 34 above and below: 1024 - 24 and 768 - 68. With the
    // pivot in the centre the position is the middle, 12 + 500 and 34 + 350.
    EXPECT_EQ(Find("cover")->GetRect(), Rect(12, 34, 1000, 700));
    EXPECT_EQ(Find("cover")->GetPosition(), Vector2(512, 384));
}

TEST_F(LayoutTest, AClassReadsItsOwnKeysAndFindsItsChildrenAligned)
{
    LoadLayout("gauge (Panel): {class: TestGauge, limit: 7, fill: 12, needle (Group): {fill: 0}}");
    EXPECT_EQ(Find<TestGauge>("gauge")->limit, 7);
    // The panel is 1024 - 24 wide and the needle fills it. Had the hook run before alignment, this
    // width would not be there yet.
    EXPECT_EQ(Find<TestGauge>("gauge")->needleWidth, 1000);
}

TEST_F(LayoutTest, AMistakeIsReportedWithFileLineAndKeyAndTheRestStillLoads)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a (Label):\n  widht: 3", R"(\.yaml:3: widht: unknown key)"},
        {"a (Label):\n  left: wide", R"(\.yaml:3: left: )"},
        {"a (Label):\n  textColor: mauve", R"(\.yaml:3: textColor: )"},
        {"a (Label):\n  font: huge", R"(\.yaml:3: font: )"},
        {"a (Label):\n  fit: squeeze", R"(\.yaml:3: fit: expected one of)"},
        {"a (Label):\n  /nobody: {visible: false}", R"(\.yaml:3: /nobody: )"},
        {"a (Lable): {}", R"(\.yaml:2: a \(Lable\): unknown prototype)"},
        {"a (Label): {text: no/such/key}", "no/such/key"},
        {"a (Icon): {sprite: UI/Nowhere}", "UI/Nowhere"},
        {"prototypes: {Ring (Ring): {}}\na (Ring): {}", "unknown prototype"},
    };
    for (const auto& [mistake, report] : cases)
    {
        screen->RemoveAllControls();
        LoadLayout("\n" + mistake + "\nb (Label): {}");
        EXPECT_THAT(TakeProblems(), ElementsAre(ContainsRegex(report))) << mistake;
        // Both controls must be there, the one with the mistake as well as the one after it.
        EXPECT_EQ(screen->GetChildren().size(), 2u) << mistake;
    }
}

TEST_F(LayoutTest, EveryLoadOfAPackageGivesFreshControlsAndABrokenOneNull)
{
    const auto cache = MakeRef<UIPackagesCache>();
    DefaultUIPackageBuilder builder(cache.Get());
    UIPackageLoader loader(&builder);
    const FilePath path = WriteResource("UI/Package.yaml", "Ok (Button): {rawText: OK}");
    const RefPtr<UIButton> first = loader.LoadPackage(path)->GetControl<UIButton>("Ok");
    first->SetText(L"Changed");
    // The cache is shared by both loads, so the old text here shows that it does not hand out the
    // control changed above.
    EXPECT_EQ(loader.LoadPackage(path)->GetControl<UIButton>("Ok")->GetText(), L"OK");

    EXPECT_FALSE(loader.LoadPackage("~res:/UI/Absent.yaml"));
    EXPECT_FALSE(loader.LoadPackage(WriteResource("UI/Torn.yaml", "a (Label): {}\nb: [1,\n")));
    // The unclosed list may be noticed on its own line or at the end of the text, so either line
    // number is accepted.
    EXPECT_THAT(TakeProblems(), ElementsAre(ContainsRegex("Absent.yaml"), ContainsRegex("Torn.yaml:[23]")));
}
} // namespace
