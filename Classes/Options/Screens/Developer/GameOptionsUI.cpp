/*
 * Builds a dialog from a layout and connects its property list to the options store through an
 * OptionsUpdater. CreateFromYaml loads the controls, swaps in the list, creates the updater and
 * adds the rows; values follow in WillAppear. While the dialog is open the updater moves edits
 * into the store, and the buttons decide what becomes of them. Without a list there is no updater
 * to fill, but the buttons still work on the store.
 */
#include "Classes/Options/Screens/Developer/GameOptionsUI.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Screens/Developer/DeveloperDialogs.h"
#include "Classes/Options/Screens/Developer/OptionsUpdater.h"
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

RefPtr<GameOptionsUI> GameOptionsUI::CreateOptionsDialog(const FilePath& layout, const std::string& dialogName,
                                                         const std::string& listName)
{
    const auto dialog = MakeRef<GameOptionsUI>(WholeVirtualScreen());
    dialog->CreateFromYaml(layout, dialogName, listName);
    return dialog;
}

GameOptionsUI::GameOptionsUI(const Rect& rect, bool rectInAbsoluteCoordinates)
    : DraggableModalDialog(rect, rectInAbsoluteCoordinates)
{
    SetButtonsCount(BUTTON_COUNT);
}

GameOptionsUI::~GameOptionsUI() = default;

void GameOptionsUI::CreateFromYaml(const FilePath& layout, const std::string&, const std::string& listName)
{
    RemoveAllControls();
    UIYamlLoader::Load(this, layout);
    if (PropertyList* list = ReplaceWithPropertyList(this, listName))
    {
        // The new updater starts with an empty registry, which CreateProperties needs because
        // texts already registered would not be added again. It has to exist before that call at
        // the end.
        updater = MakeRef<OptionsUpdater>(list);
    }
    InitButton(BUTTON_OK, "okButton");
    InitButton(BUTTON_CANCEL, "cancelButton");
    InitButton(BUTTON_CLEAR, "clearButton");
    CreateProperties();
}

void GameOptionsUI::Show(UIControl* parent)
{
    GameOptions::Instance()->Load();
    DraggableModalDialog::Show(parent);
}

void GameOptionsUI::WillAppear()
{
    UpdateProperties();
}

void GameOptionsUI::CreateProperties()
{
    if (updater)
    {
        updater->CreateFromOptions();
    }
}

void GameOptionsUI::UpdateProperties()
{
    if (updater)
    {
        updater->UpdateProperties();
    }
}

void GameOptionsUI::HookButton(int index)
{
    if (UIControl* button = GetButton(index))
    {
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &GameOptionsUI::OnButtonPressed});
    }
}

// One handler serves the three buttons and tells them apart by comparing the caller with the
// stored control, so a caller that is none of them changes nothing and leaves the dialog open.
void GameOptionsUI::OnButtonPressed(BaseObject* caller, void*, void*)
{
    GameOptions* options = GameOptions::Instance();
    if (caller == GetButton(BUTTON_OK))
    {
        options->Save();
        GraphicsDetect::Instance()->ReloadSettings();
        options->SaveSharedOptions();
        Hide();
    }
    else if (caller == GetButton(BUTTON_CANCEL))
    {
        // The edits went into the store as they were made; the files still hold what was there before.
        options->Load();
        Hide();
    }
    else if (caller == GetButton(BUTTON_CLEAR))
    {
        options->Clear();
        Hide();
    }
}

RefPtr<GameOptionsUI> CreateGameOptionsUI()
{
    return MakeRef<GameOptionsUI>();
}

// Runs during static initialisation, so the name is registered without anyone calling into this
// code.
[[maybe_unused]] static const ObjectRegistrator gameOptionsUIRegistrator(
    "GameOptionsUI", []() -> RefPtr<BaseObject> { return CreateGameOptionsUI(); }, typeid(GameOptionsUI));
