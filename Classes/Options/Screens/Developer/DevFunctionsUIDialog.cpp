/*
 * Fills a list with battle functions and turns a tap on an entry into that entry's message. Layout
 * loading creates the entries without messages, and `SetDelegate` then binds them, so it has to
 * come second. Most messages go straight to the delegate, while two return to this dialog and open
 * a sub-dialog that passes the chosen extra to the same delegate. In the sub-dialogs each button's
 * tag holds its extra, which links the loading step to the later binding.
 */
#include "Classes/Options/Screens/Developer/DevFunctionsUIDialog.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <span>
#include <utility>

using namespace Pelma;

namespace
{
constexpr char kLayout[] = "DevFunctionDialog.yaml";
constexpr char kTankmenLayout[] = "DevFunctionTankmenDialog.yaml";
constexpr char kModulesLayout[] = "DevFunctionModulesDialog.yaml";
constexpr float kFontSize = 25.0f;
const Color kEntryColor(0.8078f, 0.8275f, 0.6627f, 1.0f);
const Color kPressedColor(0.5f, 0.5f, 0.5f, 1.0f);

struct ExtraButton
{
    const char* name;
    eExtrasTypes extra;
};

constexpr ExtraButton kTankmenButtons[] = {{"commanderButton", EXTRA_COMMANDER},  {"driverButton", EXTRA_DRIVER},
                                           {"radioman1Button", EXTRA_RADIOMAN_1}, {"radioman2Button", EXTRA_RADIOMAN_2},
                                           {"gunner1Button", EXTRA_GUNNER_1},     {"gunner2Button", EXTRA_GUNNER_2},
                                           {"loader1Button", EXTRA_LOADER_1},     {"loader2Button", EXTRA_LOADER_2}};

constexpr ExtraButton kModulesButtons[] = {{"engineButton", EXTRA_ENGINE},
                                           {"ammoButton", EXTRA_AMMO_BAY},
                                           {"gunButton", EXTRA_GUN},
                                           {"turretButton", EXTRA_TURRET_ROTATOR},
                                           {"leftTrackButton", EXTRA_LEFT_TRACK},
                                           {"rightTrackButton", EXTRA_RIGHT_TRACK},
                                           {"surveyButton", EXTRA_SURVEYING_DEVICE},
                                           {"fuelButton", EXTRA_FUEL_TANK}};

// Slot 0 is the cancel button and slots 1 to 8 are the extras. The modules dialog uses this count
// too, so both tables must keep the same number of rows.
constexpr int kSubDialogButtons = 1 + static_cast<int>(std::size(kTankmenButtons));

/// Loads a dialog that asks for one extra: its cancel button, then a button tagged with each extra.
void BindExtraButtons(DraggableModalDialog& dialog, const FilePath& path, std::span<const ExtraButton> buttons)
{
    // The layout has to be loaded first, because the buttons are then looked up in it by name.
    UIYamlLoader::Load(&dialog, path);
    dialog.SetButtonsCount(kSubDialogButtons);
    dialog.SetButton(0, "cancelButton");
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        const int index = static_cast<int>(i) + 1;
        dialog.SetButton(index, buttons[i].name);
        // A slot may be null, and is then left without a tag. The code that binds the messages
        // checks for null as well.
        if (UIControl* button = dialog.GetButton(index))
        {
            button->SetTag(buttons[i].extra);
        }
    }
}
} // namespace

RefPtr<DevFunctionsUIDialog> DevFunctionsUIDialog::CreateDevFunctionsDialog()
{
    auto dialog = MakeRef<DevFunctionsUIDialog>(UIControlSystem::GetVirtualScreenRect());
    dialog->CreateFromYaml(GetPathToUIYaml(kLayout), GetPathToUIYaml(kTankmenLayout), GetPathToUIYaml(kModulesLayout));
    return dialog;
}

DevFunctionsUIDialog::~DevFunctionsUIDialog()
{
    // Null if `CreateFromYaml` never ran. Otherwise the list may be held elsewhere too and must
    // not keep a pointer to this dialog.
    if (optionsList)
    {
        optionsList->SetDelegate(nullptr);
    }
}

// Entries are stored in a fixed order that `SetDelegate` relies on. The two that add bots keep the
// dialog open, so that several bots can be added in a row; the others hide it after the tap.
void DevFunctionsUIDialog::CreateFromYaml(const FilePath& path, const FilePath& tankmenPath,
                                          const FilePath& modulesPath)
{
    UIYamlLoader::Load(this, path);
    dialogControl = ControlBinder(this).Get("devFunctionsDialog");
    SetButtonsCount(1);
    InitButton(0, "closeButton");

    // Each entry's message is bound when a delegate is set.
    options = {
        {"Add ally bot", "addAllybotFunc", {}, false}, {"Add enemy bot", "addEnemyBotFunc", {}, false},
        {"Restore health", "restoreHealthFunc", {}},   {"Reload gun", "reloadGunFunc", {}},
        {"Start fire", "startFireFunc", {}},           {"Explode", "explodeFunc", {}},
        {"Deactivate crew", "deactivateCrewFunc", {}}, {"Destroy self", "destroySelfFunc", {}},
        {"Bullet Test", "bulletTestFunc", {}},         {"Contuse tankman", "contuseTankmanDlg", {}},
        {"Destroy module", "destroyModuleDlg", {}},    {"Complete Tutor", "completeTuttorFunc", {}},
    };
    font = CloneFontFromMostSuitablePreset(kFontSize, true, 0);

    optionsList = RefPtr<UIList>(ControlBinder(this).Get<UIList>("optionsList"));
    optionsList->SetDelegate(this);
    ControlsFactory::SetScrollbar(optionsList.Get(), true);
    cellWidth = optionsList->GetSize().x;
    // Rows are twice as high as the font, so a size of 25 gives 50. The nominal size stands in if
    // no font could be cloned.
    cellHeight = 2.0f * (font ? font->GetSize() : kFontSize);
    // Kept because the sub-dialogs are loaded anew each time they are opened.
    tankmenDialogPath = tankmenPath;
    modulesDialogPath = modulesPath;
}

void DevFunctionsUIDialog::SetDelegate(DevelopmentFeatureDelegate* newDelegate)
{
    delegate = newDelegate;
    // Before `CreateFromYaml` there are no entries to bind. The delegate is remembered, but the
    // messages stay empty until the next call.
    if (options.size() != ENTRY_COUNT)
    {
        return;
    }
    using D = DevelopmentFeatureDelegate;
    // Matches `options` by position: handler 3, for example, belongs to "Reload gun". A new or
    // moved entry has to be changed in both places, along with `ENTRY_COUNT` and the indices 9 and
    // 10 below. The null handlers mark the two entries that open a sub-dialog.
    constexpr void (D::* handlers[])(BaseObject*, void*, void*) = {
        &D::OnAddAllyBot, &D::OnAddEnemyBot,    &D::OnRestoreHealth, &D::OnReloadGun,  &D::OnStartFire,
        &D::OnExplode,    &D::OnDeactivateCrew, &D::OnDestroySelf,   &D::OnBulletTest, nullptr,
        nullptr,          &D::OnCompleteTutor};
    for (int i = 0; i < ENTRY_COUNT; ++i)
    {
        // A null delegate clears the message, so no entry keeps a pointer to the previous
        // delegate.
        options[i].message = delegate != nullptr && handlers[i] != nullptr ? Message(delegate, handlers[i]) : Message();
    }
    // These two are bound even without a delegate, since their target is this dialog.
    options[9].message = Message(this, &DevFunctionsUIDialog::OnContuseTankmanButtonPressed);
    options[10].message = Message(this, &DevFunctionsUIDialog::OnDestroyModuleButtonPressed);
}

void DevFunctionsUIDialog::HookButton(int index)
{
    SetButtonMessage(index, {this, &DevFunctionsUIDialog::OnButtonPressed});
}

void DevFunctionsUIDialog::OnButtonPressed(BaseObject* sender, void*, void*)
{
    if (sender == GetButton(0))
    {
        Hide();
    }
}

int DevFunctionsUIDialog::ElementsCount(UIList* /*list*/)
{
    return static_cast<int>(options.size());
}

int DevFunctionsUIDialog::CellHeight(UIList* /*list*/, int /*index*/)
{
    return static_cast<int>(cellHeight);
}

RefPtr<UIListCell> DevFunctionsUIDialog::CellAtIndex(UIList* list, int index)
{
    RefPtr<UIListCell> cell = list->GetReusableCell(CELL_IDENTIFIER);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect(0, 0, cellWidth, cellHeight), CELL_IDENTIFIER);
    }
    // A reused cell may still answer for another entry.
    cell->RemoveAllEvents();
    const DevFuncInfo& entry = options.at(index);
    cell->SetName(entry.name);
    // The index travels inside the message's user data, and `OnOptionsButtonPressed` turns it back
    // into a number. The cell therefore needs no pointer into `options`.
    cell->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &DevFunctionsUIDialog::OnOptionsButtonPressed, ToMessageData(index)});
    cell->SetStateFont(UIControl::STATE_NORMAL, font.Get());
    cell->SetStateText(UIControl::STATE_NORMAL, std::wstring(entry.title.begin(), entry.title.end()));
    cell->SetStateTextColor(UIControl::STATE_NORMAL, kEntryColor);
    cell->SetStateDrawType(UIControl::STATE_PRESSED_INSIDE, UIControlBackground::DRAW_FILL);
    cell->SetStateColor(UIControl::STATE_PRESSED_INSIDE, kPressedColor);
    return cell;
}

void DevFunctionsUIDialog::OnOptionsButtonPressed(BaseObject* sender, void* index, void*)
{
    const int entry = FromMessageData<int>(index);
    if (entry < 0 || entry >= std::ssize(options))
    {
        return;
    }
    // The call may hide and so release this dialog.
    const RefPtr<DevFunctionsUIDialog> self(this);
    // A reference into this dialog's own vector, valid through the call below because `self` keeps
    // the dialog alive.
    const DevFuncInfo& info = options[entry];
    // The message runs before the dialog hides, because the sub-dialog entries read `GetParent()`
    // and need this dialog still in place. An unbound entry does nothing here but can still hide
    // the dialog.
    if (info.message)
    {
        info.message(sender, nullptr);
    }
    if (info.hideOnPress)
    {
        Hide();
    }
}

void DevFunctionsUIDialog::OnContuseTankmanButtonPressed(BaseObject*, void*, void*)
{
    // The sub-dialog goes under this dialog's parent, not under the dialog itself, which hides
    // right after this call.
    ShowTankmenDialog(GetParent());
}

void DevFunctionsUIDialog::OnDestroyModuleButtonPressed(BaseObject*, void*, void*)
{
    ShowModulesDialog(GetParent());
}

void DevFunctionsUIDialog::ShowTankmenDialog(UIControl* parent)
{
    const auto dialog = MakeRef<TankmenUIDialog>(UIControlSystem::GetVirtualScreenRect());
    // Loading comes before `SetDelegate`, which needs the buttons and their tags.
    dialog->CreateFromYaml(tankmenDialogPath);
    dialog->SetDelegate(delegate);
    dialog->Show(parent);
}

void DevFunctionsUIDialog::ShowModulesDialog(UIControl* parent)
{
    const auto dialog = MakeRef<ModulesUIDialog>(UIControlSystem::GetVirtualScreenRect());
    dialog->CreateFromYaml(modulesDialogPath);
    dialog->SetDelegate(delegate);
    dialog->Show(parent);
}

void DevFunctionsUIDialog::TankmenUIDialog::CreateFromYaml(const FilePath& path)
{
    BindExtraButtons(*this, path, kTankmenButtons);
    dialogControl = ControlBinder(this).Get("tankmenDialog");
}

// Asks the delegate which roles exist, then binds the matching buttons and hides the others. If
// only commander, driver, gunner 1 and loader 1 are reported, the remaining four buttons are
// hidden. With a null delegate the role list is empty and all eight are hidden.
void DevFunctionsUIDialog::TankmenUIDialog::SetDelegate(DevelopmentFeatureDelegate* newDelegate)
{
    delegate = newDelegate;
    SetButtonMessage(0, {this, &TankmenUIDialog::OnCancelButton});
    std::vector<eExtrasTypes> roles;
    if (delegate != nullptr)
    {
        delegate->EnumTankmenList(roles);
    }
    for (int index = 1; index < kSubDialogButtons; ++index)
    {
        UIControl* button = GetButton(index);
        if (button == nullptr)
        {
            continue;
        }
        const auto role = static_cast<eExtrasTypes>(button->GetTag());
        if (delegate != nullptr && std::ranges::find(roles, role) != roles.end())
        {
            // The tap goes directly to the delegate, with the role as user data.
            SetButtonMessage(index,
                             Message(delegate, &DevelopmentFeatureDelegate::OnContuseTankman, ToMessageData(role)));
        }
        else
        {
            HideButton(index);
        }
    }
    if (UIControl* box = ControlBinder(dialogControl.Get()).Find("verticalBox"))
    {
        // The box is laid out again first, so that its height no longer counts the hidden buttons.
        // A box 300 high then gives a panel of 415, which on a screen 768 high is centred at
        // 176.5.
        box->UpdateLayout();
        const Vector2 size(dialogControl->GetSize().x, box->GetSize().y + TANKMEN_PANEL_EXTRA);
        dialogControl->SetSize(size);
        dialogControl->SetPosition((GetSize() - size) / 2.0f);
    }
    UpdateLayout();
}

void DevFunctionsUIDialog::ModulesUIDialog::CreateFromYaml(const FilePath& path)
{
    BindExtraButtons(*this, path, kModulesButtons);
    dialogControl = ControlBinder(this).Get("modulesDialog");
}

// Unlike the crew dialog, this one does not filter its buttons. With a null delegate only the
// cancel button is bound.
void DevFunctionsUIDialog::ModulesUIDialog::SetDelegate(DevelopmentFeatureDelegate* newDelegate)
{
    delegate = newDelegate;
    SetButtonMessage(0, {this, &ModulesUIDialog::OnCancelButton});
    for (int index = 1; index < kSubDialogButtons; ++index)
    {
        if (const UIControl* button = GetButton(index); button != nullptr && delegate != nullptr)
        {
            SetButtonMessage(index, Message(delegate, &DevelopmentFeatureDelegate::OnDestroyModule,
                                            ToMessageData(static_cast<eExtrasTypes>(button->GetTag()))));
        }
    }
}
