/*
 * Builds the in-battle menu from a layout, sizes its panel to the buttons left visible, and sends
 * the button presses through one handler. CreateMenuDialog makes the object and then loads the
 * layout, which fills in the panel and the box that RefreshSize needs. The handler closes the
 * menu, opens another dialog, or does both. The back key takes the same path as the cancel button.
 * Hide takes down the player's options first and tells the delegate last.
 */
#include "Classes/Battle/Screens/GameMenuUI.h"

#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/Screens/Developer/DevFunctionsUIDialog.h"
#include "Classes/Options/Screens/Developer/GameOptionsUI.h"
#include "Classes/Options/Screens/Developer/GraphicsOptionsUI.h"
#include "Classes/Options/Screens/Settings/PlayerOptionsDialog.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
constexpr char kControlName[] = "GameMenuUI";
constexpr float kBoxMargin = 2.0f;
} // namespace

RefPtr<GameMenuUI> GameMenuUI::CreateMenuDialog(BattleContext* context, const FilePath& layout)
{
    auto menu = MakeRef<GameMenuUI>(context, UIControlSystem::GetVirtualScreenRect());
    menu->CreateFromYaml(layout);
    return menu;
}

GameMenuUI::GameMenuUI(BattleContext* context, const Rect& rect)
    : DraggableModalDialog(rect)
    , context(context)
    , devFunctionsDialog(DevFunctionsUIDialog::CreateDevFunctionsDialog())
{
    SetName(kControlName);
    SetButtonsCount(BUTTON_COUNT);
}

GameMenuUI::~GameMenuUI() = default;

void GameMenuUI::CreateFromYaml(const FilePath& path)
{
    UIYamlLoader::Load(this, path);
    const ControlBinder ui(this);
    dialogControl = ui.Get("menuDialog");
    verticalBox = RefPtr<UIVerticalBox>(ui.Get<UIVerticalBox>("VerticalBox"));
    // Hidden buttons take no room in the column, so HideButton followed by RefreshSize closes the
    // gap and shrinks the panel.
    verticalBox->SetLayoutVisibleOnly(true);
    verticalBox->SetGap(BOX_GAP);
    verticalBox->SetMargins(kBoxMargin, -kBoxMargin);

    InitButton(BUTTON_CANCEL, "cancelButton");
    if (UIControl* cancel = GetButton(BUTTON_CANCEL))
    {
        cancel->SetExclusiveInput(false);
    }
    InitButton(BUTTON_OPTIONS, "optionsButton");
    InitButton(BUTTON_PLAYER_OPTIONS, "playerOptionsButton");
    InitButton(BUTTON_EXIT, "exitButton");
    InitButton(BUTTON_DEV_FUNCTIONS, "devFunctionsButton");
    InitButton(BUTTON_GRAPHICS_OPTIONS, "graphicsOptionsButton");
    // The developer's options, functions and graphics settings are not offered in a battle.
    for (const int hidden : {BUTTON_OPTIONS, BUTTON_DEV_FUNCTIONS, BUTTON_GRAPHICS_OPTIONS})
    {
        HideButton(hidden);
    }
    RefreshSize();
}

void GameMenuUI::RefreshSize()
{
    // The layout has to run before the box's height is read, or buttons hidden since the last run
    // would still count. With a box 200 high, a "Top" of 30 and a "Bottom" of 20, the panel
    // becomes 250 high; a part that the layout lacks adds nothing.
    verticalBox->UpdateLayout();
    float height = verticalBox->GetSize().y;
    const ControlBinder ui(dialogControl.Get());
    for (const char* part : {"Top", "Bottom"})
    {
        if (const UIControl* control = ui.Find(part))
        {
            height += control->GetSize().y;
        }
    }
    const Vector2 size(dialogControl->GetSize().x, height);
    dialogControl->SetSize(size);
    // The panel stays in the middle of the screen.
    dialogControl->SetPosition((GetSize() - size) / 2.0f);
    UpdateLayout();
}

void GameMenuUI::Show(UIControl* parent)
{
    DraggableModalDialog::Show(parent);
}

void GameMenuUI::Hide()
{
    // Clearing the field as well lets OpenPlayerOptions make a new dialog when the menu is shown
    // again.
    if (playerOptionsDialog)
    {
        playerOptionsDialog->RemoveFromParent();
        playerOptionsDialog.Reset();
    }
    // Hiding may release the last other hold on this menu.
    const RefPtr<GameMenuUI> self(this);
    DraggableModalDialog::Hide();
    // The field is read after the base class has hidden the menu, which is why the hold above must
    // last to the end of the method.
    if (delegate != nullptr)
    {
        delegate->OnGameMenuDone();
    }
}

void GameMenuUI::HideHangarButton()
{
    HideButton(BUTTON_EXIT);
    RefreshSize();
}

// The back key counts as a press of cancel, sound included, and is reported as handled; other
// events are not.
bool GameMenuUI::CustomSystemInput(UIControl* /*control*/, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    OnButtonPressed(GetButton(BUTTON_CANCEL), nullptr, nullptr);
    return true;
}

void GameMenuUI::HookButton(int index)
{
    // The buttons hooked here share one handler, which tells them apart by the sender.
    SetButtonMessage(index, {this, &GameMenuUI::OnButtonPressed});
}

void GameMenuUI::OpenPlayerOptions()
{
    // A second press while the dialog is open leaves it as it is.
    if (playerOptionsDialog)
    {
        return;
    }
    // Without a context, an arena or a player vehicle the dialog is still made, with a null
    // vehicle type.
    const ClientArena* arena = context ? context->GetClientArena() : nullptr;
    const VehicleDescr* vehicle = arena ? arena->GetPlayerVehicleDescr() : nullptr;
    const auto dialog = MakeRef<PlayerOptionsDialog>(vehicle ? vehicle->type : nullptr, GetRect());
    dialog->SetOkDialogMessage({this, [this] {
                                    // The exchange empties the field at once, while the local
                                    // reference keeps the dialog alive until it has left its
                                    // parent.
                                    if (const RefPtr<UIControl> shown = std::exchange(playerOptionsDialog, nullptr))
                                    {
                                        shown->RemoveFromParent();
                                    }
                                }});
    playerOptionsDialog = dialog;
    AddControl(dialog.Get());
}

void GameMenuUI::OnButtonPressed(BaseObject* sender, void*, void*)
{
    // Every sender but cancel gets the opening sound, even exit, which closes the menu.
    if (sender == GetButton(BUTTON_CANCEL))
    {
        UISounds::Instance()->PlayButtonClose(sender);
    }
    else
    {
        UISounds::Instance()->PlayButtonOpen(sender);
    }

    if (sender == GetButton(BUTTON_CANCEL) || sender == GetButton(BUTTON_EXIT))
    {
        Hide();
    }
    else if (sender == GetButton(BUTTON_PLAYER_OPTIONS))
    {
        // The options become a child of this menu, so raising the menu among its siblings raises
        // them too.
        if (UIControl* parent = GetParent())
        {
            parent->BringChildFront(this);
        }
        OpenPlayerOptions();
    }
    else if (sender == GetButton(BUTTON_OPTIONS))
    {
        if (UIControl* parent = GetParent())
        {
            parent->BringChildFront(this);
        }
        GameOptionsUI::CreateOptionsDialog(GetPathToUIYaml("DevOptionsDialog.yaml"), "optionsDialog", "optionsList")
            ->Show(this);
    }
    else if (sender == GetButton(BUTTON_DEV_FUNCTIONS))
    {
        // Taken before Hide, after which the menu may no longer have a parent to show the dialog
        // on.
        UIControl* parent = GetParent();
        Hide();
        devFunctionsDialog->Show(parent);
    }
    else if (sender == GetButton(BUTTON_GRAPHICS_OPTIONS))
    {
        if (UIControl* parent = GetParent())
        {
            parent->BringChildFront(this);
        }
        GraphicsOptionsUI::CreateGraphicsOptionsDialog(GetPathToUIYaml("GraphicsOptionsDialog.yaml"),
                                                       "graphicsOptionsDialog", "optionsList")
            ->Show(this);
    }
}
