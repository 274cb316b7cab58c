/*
 * Opens the developer dialogs and the maps list on a test screen and checks when an edit takes
 * effect, when it is written to disk and what Cancel undoes. The dialogs are not handed the
 * fixture's GameOptions, yet they read and change it, so a test can compare the option, the row
 * and the file after each step. Edits are made by calling the list or the dialog the way a cell
 * would, while buttons are really tapped. Calling options.Load after OK replaces the values in
 * memory, so what is read afterwards comes from the file.
 */
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Graphics/GraphicsOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Screens/Controls/HintControl.h"
#include "Classes/Options/Screens/Developer/GameOptionsUI.h"
#include "Classes/Options/Screens/Developer/GraphicsOptionsUI.h"
#include "Classes/Options/Screens/Developer/UIConsoleLogView.h"
#include "Classes/Options/Screens/Maps/MapsListUI.h"
#include "Classes/Options/Screens/PropertyList/PropertyCells.h"
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Support/UI/UITest.h"

#include <fstream>
#include <sstream>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
const OptionKey kSelectedMap{HIDDEN_SELECTED_MAP, HIDDEN_GROUP};
const OptionKey kMinimapScale{"Minimap scale", "Developer dialogs", false};

std::string ReadFile(const FilePath& path)
{
    // Binary mode keeps the bytes unchanged, so two reads can be compared exactly.
    std::ifstream file(path.GetAbsolutePathname(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class DeveloperDialogsTest : public Testing::UITest
{
protected:
    // The members are already built when this body runs, so the graphics settings are loaded after
    // the options exist.
    DeveloperDialogsTest() { detect.ReloadSettings(); }

    void Press(const UIControl* dialog, const std::string& button)
    {
        const UIControl* found = dialog->FindByName(button);
        // A fatal assertion leaves just this helper. The calling test goes on with its next line,
        // so a missing button can cause further failures there.
        ASSERT_NE(found, nullptr) << button;
        Tap(found);
    }

    const MapsList maps;
    GameOptions options;
    GraphicsDetect detect;
};
} // namespace

TEST_F(DeveloperDialogsTest, CancelDropsTheEditsAndLeavesTheFilesAloneWhileOkSavesThem)
{
    // A whole number with a min and a max is shown as a slider. The lambda builds the node in
    // place, so that it exists just for this call.
    options.SetOption(kMinimapScale, [] {
        auto node = MakeRef<KeyedArchive>();
        node->SetInt32("value", 1);
        node->SetFloat("min", 0);
        node->SetFloat("max", 10);
        return node;
    }());
    options.Save();
    // Kept to prove later that neither the edit nor Cancel touched the file.
    const std::string saved = ReadFile("~doc:/optionsDevice.bin");

    const auto dialog =
        GameOptionsUI::CreateOptionsDialog(GetPathToUIYaml("DevOptionsDialog.yaml"), "optionsDialog", "optionsList");
    dialog->Show(screen.Get());
    auto* list = dialog->FindByName<PropertyList>("optionsList");
    ASSERT_NE(list, nullptr);
    PropertyCellData* row = list->GetProperty("Developer dialogs.Minimap scale");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetSliderValue(), 1) << "the list shows what is stored as soon as the dialog appears";

    // Setting the slider value notifies nobody; the list has to be told, as a cell would do after
    // a drag. The option in memory changes at once and is rounded, 2.6 to 3, before any button is
    // pressed.
    list->OnPropertyChanged([&] {
        row->SetSliderValue(2.6f);
        return row;
    }());
    EXPECT_EQ(options.Get<std::int32_t>(kMinimapScale), 3);
    Press(dialog.Get(), "cancelButton");
    EXPECT_EQ(dialog->GetParent(), nullptr);
    // Cancel has to put the old value back in memory, because the edit had already reached the
    // options.
    EXPECT_EQ(options.Get<std::int32_t>(kMinimapScale), 1);
    EXPECT_EQ(ReadFile("~doc:/optionsDevice.bin"), saved);

    // The same dialog is shown again, and row still points to its record.
    dialog->Show(screen.Get());
    row->SetSliderValue(-2.0f);
    list->OnPropertyChanged(row);
    Press(dialog.Get(), "okButton");
    options.Load();
    // -2 is below the min of 0 and is stored all the same: the range does not limit a value set
    // this way.
    EXPECT_EQ(options.Get<std::int32_t>(kMinimapScale), -2);
}

TEST_F(DeveloperDialogsTest, ClearPutsTheControlsBackAndSaves)
{
    BattleControlsLayout* layout = options.GetBattleControlsLayout();
    const auto field = MakeRef<UIControl>(Rect(0, 0, 1024, 768));
    UIYamlLoader::Load(field.Get(), GetPathToUIYaml("BattleControlsEditor.yaml"));
    // The positions found in the loaded layout become the originals that Clear has to restore.
    layout->InitFromControl(field.Get());
    const Vector2 original = layout->GetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT);
    layout->SetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT, original - Vector2(300, 200));
    // If the move had no effect, the comparison after Clear would pass without proving anything.
    ASSERT_NE(layout->GetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT), original);
    // With the file gone, its presence after the press shows that Clear saved the options.
    FileSystem::DeleteFile("~doc:/optionsDevice.bin");

    const auto dialog =
        GameOptionsUI::CreateOptionsDialog(GetPathToUIYaml("DevOptionsDialog.yaml"), "optionsDialog", "optionsList");
    dialog->Show(screen.Get());
    Press(dialog.Get(), "clearButton");
    EXPECT_EQ(layout->GetControlPosition(BattleControlsLayout::CONTROL_RIGHT_SHOOT), original);
    EXPECT_TRUE(FilePath("~doc:/optionsDevice.bin").Exists());
    EXPECT_EQ(dialog->GetParent(), nullptr);
}

TEST_F(DeveloperDialogsTest, MaterialQualityAppliesAtOnceAndRenderOptionsOnlyOnOk)
{
    QualitySettingsSystem* quality = QualitySettingsSystem::Instance();
    ASSERT_GT(quality->GetMaterialQualityGroupCount(), 0u);
    const FastName group = quality->GetMaterialQualityGroupName(0);
    const std::vector<FastName>& names = QualitySettingsSystem::GetQualityNames();
    RenderOptions* render = RenderManager::Instance()->GetOptions();
    const char* fog = RenderOptions::GetOptionName(RenderOptions::FOG_ENABLE);
    // Fog has to be on at the start, or switching it off below would show nothing.
    ASSERT_TRUE(render->IsOptionEnabled(RenderOptions::FOG_ENABLE));

    const auto dialog = GraphicsOptionsUI::CreateGraphicsOptionsDialog(GetPathToUIYaml("GraphicsOptionsDialog.yaml"),
                                                                       "graphicsOptionsDialog", "optionsList");
    dialog->Show(screen.Get());
    PropertyList* list = dialog->GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetProperty(GraphicsOptionsUI::GRAPHICS_LEVEL)->GetString(), "high graphics");
    EXPECT_FALSE(list->GetProperty(GraphicsOptionsUI::GRAPHICS_LEVEL)->IsEditable());

    // The name of the quality group serves as the key of its row. This change goes straight to the
    // quality system, whereas the two switches below are held back until OK.
    dialog->OnComboIndexChanged(list, group.GetString(), 0, names[0].GetString());
    EXPECT_EQ(quality->GetCurMaterialQuality(group), names[0]);
    dialog->OnBoolPropertyChanged(list, fog, false);
    dialog->OnBoolPropertyChanged(list, GraphicsOptionsUI::RELOAD_SHADERS_MODE, true);
    EXPECT_TRUE(render->IsOptionEnabled(RenderOptions::FOG_ENABLE));
    Press(dialog.Get(), "cancelButton");
    EXPECT_TRUE(render->IsOptionEnabled(RenderOptions::FOG_ENABLE));
    EXPECT_FALSE(GraphicsOptions::Instance().GetReloadShadersMode());
    EXPECT_EQ(quality->GetCurMaterialQuality(group), names[0]) << "a quality stays after Cancel";

    // Showing the dialog again reads the render options afresh, so the fog edit dropped by Cancel
    // is gone from the row as well.
    dialog->Show(screen.Get());
    EXPECT_TRUE(list->GetProperty(fog)->GetBool());
    dialog->OnBoolPropertyChanged(list, fog, false);
    Press(dialog.Get(), "okButton");
    EXPECT_FALSE(render->IsOptionEnabled(RenderOptions::FOG_ENABLE));
    // The render options belong to a singleton that outlives this test, so fog is switched on
    // again for whatever runs next.
    render->SetOption(RenderOptions::FOG_ENABLE, true);
}

TEST_F(DeveloperDialogsTest, TheMapsListStartsWithRandomLeavesOutTheTutorialAndOkKeepsThePick)
{
    const auto dialog = MapsListUI::CreateMapsListDialog(GetPathToUIYaml("MapsListDialog.yaml"), "MapsList");
    std::vector<std::string> listed;
    // An entry is an index into MapsList, not a row number. The two can differ because the
    // tutorial is left out.
    for (const int entry : dialog->GetEntries())
    {
        listed.push_back(maps.GetMapServerName(entry));
    }
    EXPECT_THAT(listed, ElementsAre("Random", "salt_flats", "pine_ridge", "old_foundry"));

    // A stored name that matches no map selects entry 0, the random choice.
    options.SetValue(kSelectedMap, VariantType(std::string("no_such_map")));
    dialog->Show(screen.Get());
    EXPECT_EQ(dialog->GetSelectedEntry(), 0);
    // The list needs frames to pass before its cells exist and can be tapped.
    RunFrames(2);
    auto* list = dialog->FindByName<UIList>("MapsList");
    ASSERT_EQ(list->GetVisibleCells().size(), 4u);
    EXPECT_EQ(list->GetVisibleCells()[1]->FindByName<UIStaticText>("MapName")->GetText(), L"Salt Flats");

    // Row 2 is pine_ridge, since the rows follow the order checked above: Random, salt_flats,
    // pine_ridge, old_foundry.
    Tap(list->GetVisibleCells()[2]);
    Press(dialog.Get(), "OkButton");
    EXPECT_EQ(options.Get<std::string>(kSelectedMap), "pine_ridge");
    options.Load();
    EXPECT_EQ(options.Get<std::string>(kSelectedMap), "pine_ridge") << "OK saves at once";
}

TEST_F(DeveloperDialogsTest, AConsoleScrollsToItsEndOnlyWhenItsContentIsLongEnough)
{
    struct Lines final : UIListDelegate
    {
        int ElementsCount(UIList*) override { return count; }
        int CellHeight(UIList*, int) override { return 50; }
        RefPtr<UIListCell> CellAtIndex(UIList* list, int) override
        {
            RefPtr<UIListCell> cell = list->GetReusableCell("line");
            // A new cell carries the same identifier that is asked for above, so the list can hand
            // it out again later.
            return cell ? cell : MakeRef<UIListCell>(Rect(0, 0, 200, 50), "line");
        }
        int count = 2;
    } lines;

    auto* view = Add<UIConsoleLogView>(Rect(0, 0, 200, 200));
    view->SetDelegate(&lines);
    // The request lasts one frame: it is cleared even when there is nothing to scroll. Two rows of
    // 50 fill 100 of the 200 units, so the position stays 0.
    view->scrollToEnd = true;
    RunFrames(1);
    EXPECT_FALSE(view->scrollToEnd);
    EXPECT_EQ(view->GetScrollPosition(), 0);

    // Rows added in the same frame as the request are measured first.
    lines.count = 4;
    view->Refresh();
    view->scrollToEnd = true;
    RunFrames(1);
    EXPECT_EQ(view->GetScrollPosition(), 0) << "content as long as the view ends where it starts";

    lines.count = 10;
    view->Refresh();
    view->scrollToEnd = true;
    RunFrames(1);
    // Ten rows of 50 make 500, the view shows 200, and the remaining 300 appear as a negative
    // offset.
    EXPECT_EQ(view->GetScrollPosition(), -300);
    // lines is local to this test while the view stays on the screen, so the view must let go of
    // it before it is destroyed.
    view->SetDelegate(nullptr);
}
