/*
 * Shows renderer settings in a property list and passes edits back on two different paths. Render
 * options and the reload-shaders switch are copied into members, changed there by the list's
 * callbacks, and written out when OK is pressed. Material qualities bypass the members and go
 * straight to the quality system. CreateProperties must run before UpdateProperties, because the
 * first adds the rows and the second finds them again by the same texts.
 */
#include "Classes/Options/Screens/Developer/GraphicsOptionsUI.h"

#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Graphics/GraphicsOptions.h"
#include "Classes/Options/Screens/Developer/DeveloperDialogs.h"
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>
#include <filesystem>

using namespace Pelma;

namespace
{
constexpr char kReloadSection[] = "Reload options";
constexpr char kGraphicsSection[] = "Graphics options";
constexpr char kMaterialsSection[] = "Materials options";
constexpr char kRenderSection[] = "Render options";
constexpr char kLevelSuffix[] = " graphics";

// The index must stay below OPTIONS_COUNT, the size of renderOptions, which bounds each loop that
// calls this.
RenderOptions::eOption Option(std::size_t index)
{
    return static_cast<RenderOptions::eOption>(index);
}

// Keeps the order of GetQualityNames, so a combo index is also an index into that vector.
// UpdateProperties and OnComboIndexChanged both rely on this; sorting or filtering here would make
// them pick the wrong quality.
std::vector<std::string> QualityNames()
{
    std::vector<std::string> names;
    for (const FastName& quality : QualitySettingsSystem::GetQualityNames())
    {
        names.push_back(quality.GetString());
    }
    return names;
}
} // namespace

RefPtr<GraphicsOptionsUI> GraphicsOptionsUI::CreateGraphicsOptionsDialog(const FilePath& layout,
                                                                         const std::string& dialogName,
                                                                         const std::string& listName)
{
    const auto dialog = MakeRef<GraphicsOptionsUI>(WholeVirtualScreen());
    dialog->CreateFromYaml(layout, dialogName, listName);
    return dialog;
}

GraphicsOptionsUI::GraphicsOptionsUI(const Rect& rect, bool rectInAbsoluteCoordinates)
    : DraggableModalDialog(rect, rectInAbsoluteCoordinates)
{
    SetButtonsCount(BUTTON_COUNT);
}

GraphicsOptionsUI::~GraphicsOptionsUI()
{
    // The list is reference counted and may outlive the dialog if another holder remains, so it
    // must not keep a delegate that is being destroyed.
    if (list)
    {
        list->SetDelegate(nullptr);
    }
}

void GraphicsOptionsUI::CreateFromYaml(const FilePath& layout, const std::string&, const std::string& listName)
{
    RemoveAllControls();
    UIYamlLoader::Load(this, layout);
    list = ReplaceWithPropertyList(this, listName);
    if (list)
    {
        // The dialog itself is the delegate, so edits arrive in its OnBoolPropertyChanged and
        // OnComboIndexChanged.
        list->SetDelegate(this);
    }
    InitButton(BUTTON_OK, "okButton");
    InitButton(BUTTON_CANCEL, "cancelButton");
    CreateProperties();
}

void GraphicsOptionsUI::WillAppear()
{
    UpdateProperties();
}

void GraphicsOptionsUI::CreateProperties()
{
    if (!list)
    {
        return;
    }
    list->AddSection(kReloadSection, true);
    list->AddBoolProperty(RELOAD_SHADERS_MODE);

    list->AddSection(kGraphicsSection, true);
    list->AddStringProperty(GRAPHICS_LEVEL, PropertyList::READ_ONLY);

    list->AddSection(kMaterialsSection, true);
    const QualitySettingsSystem* quality = QualitySettingsSystem::Instance();
    for (std::size_t group = 0; group < quality->GetMaterialQualityGroupCount(); ++group)
    {
        // The group's name is both the row's text and its key; OnComboIndexChanged turns it back
        // into a FastName to address the group.
        list->AddComboProperty(quality->GetMaterialQualityGroupName(group).GetString(), QualityNames());
    }

    list->AddSection(kRenderSection, true);
    for (std::size_t option = 0; option < renderOptions.size(); ++option)
    {
        list->AddBoolProperty(RenderOptions::GetOptionName(Option(option)));
    }
}

void GraphicsOptionsUI::UpdateProperties()
{
    if (!list)
    {
        return;
    }
    // Refreshes the held copies together with the rows, so that OK without an edit writes back the
    // values read here.
    reloadShadersMode = GraphicsOptions::Instance().GetReloadShadersMode();
    list->SetBoolPropertyValue(RELOAD_SHADERS_MODE, reloadShadersMode);
    // The preset by its name, "high" for "high.yaml".
    const std::string preset = std::filesystem::path(GraphicsDetect::Instance()->GetLevelString()).stem().string();
    // The stem drops the folders as well as the extension, so "presets/high.yaml" is shown as
    // "high graphics".
    list->SetStringPropertyValue(GRAPHICS_LEVEL, preset + kLevelSuffix);

    const QualitySettingsSystem* quality = QualitySettingsSystem::Instance();
    const std::vector<FastName>& names = QualitySettingsSystem::GetQualityNames();
    for (std::size_t group = 0; group < quality->GetMaterialQualityGroupCount(); ++group)
    {
        const FastName name = quality->GetMaterialQualityGroupName(group);
        // The distance from the start of the names is the combo index: a match on the third name
        // gives 2. A quality that is not among the names leaves the row as it was.
        const auto current = std::ranges::find(names, quality->GetCurMaterialQuality(name));
        if (current != names.end())
        {
            list->SetComboPropertyIndex(name.GetString(), static_cast<std::int32_t>(current - names.begin()));
        }
    }

    const RenderOptions* options = RenderManager::Instance()->GetOptions();
    for (std::size_t option = 0; option < renderOptions.size(); ++option)
    {
        renderOptions[option] = options->IsOptionEnabled(Option(option));
        list->SetBoolPropertyValue(RenderOptions::GetOptionName(Option(option)), renderOptions[option]);
    }
}

// The key is the row's text, so the option is found by comparing names. Render options are tried
// first, and a match returns before the reload switch is considered.
void GraphicsOptionsUI::OnBoolPropertyChanged(PropertyList*, const std::string& key, bool value)
{
    // Held until OK.
    for (std::size_t option = 0; option < renderOptions.size(); ++option)
    {
        if (key == RenderOptions::GetOptionName(Option(option)))
        {
            renderOptions[option] = value;
            return;
        }
    }
    if (key == RELOAD_SHADERS_MODE)
    {
        reloadShadersMode = value;
    }
}

void GraphicsOptionsUI::OnComboIndexChanged(PropertyList*, const std::string& key, std::int32_t index,
                                            const std::string&)
{
    const std::vector<FastName>& names = QualitySettingsSystem::GetQualityNames();
    // With three quality names, indices 0 to 2 are applied; -1 and 3 are ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
    {
        QualitySettingsSystem::Instance()->SetCurMaterialQuality(FastName(key), names[static_cast<std::size_t>(index)]);
    }
}

void GraphicsOptionsUI::HookButton(int index)
{
    if (UIControl* button = GetButton(index))
    {
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &GraphicsOptionsUI::OnButtonPressed});
    }
}

void GraphicsOptionsUI::OnButtonPressed(BaseObject* caller, void*, void*)
{
    if (caller == GetButton(BUTTON_OK))
    {
        RenderOptions* options = RenderManager::Instance()->GetOptions();
        // Every held option is written, changed or not, which is why UpdateProperties has to fill
        // the array before OK can be pressed.
        for (std::size_t option = 0; option < renderOptions.size(); ++option)
        {
            options->SetOption(Option(option), renderOptions[option]);
        }
        GraphicsOptions::Instance().SetReloadShadersMode(reloadShadersMode);
        Hide();
    }
    else if (caller == GetButton(BUTTON_CANCEL))
    {
        // Discards the held edits by reading the renderer's state again. Material qualities were
        // applied when they were picked, so this rereads the new choices and does not bring back
        // the earlier ones.
        UpdateProperties();
        Hide();
    }
}
