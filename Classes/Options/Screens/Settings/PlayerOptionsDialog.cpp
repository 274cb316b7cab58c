/*
 * Runs the settings dialog: it builds the pages from layouts, shows one tab at a time and commits
 * the options when the player leaves. The constructor detaches the pages from the content area,
 * and SwitchToTab puts one back after the old tab has saved and left. Nothing reaches the files
 * until OnOkPressed has saved the tabs and lets GameOptions write. The legal notices borrow the
 * same area, so OK or the back key there only returns to the tabs. Hidden sequences on the general
 * page switch the log level.
 */
#include "Classes/Options/Screens/Settings/PlayerOptionsDialog.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Misc/Cheats/Cheat.h"
#include "Classes/Misc/LogLevelFile.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Screens/Settings/UIBattleControlsLayoutController.h"
#include "Classes/Options/Screens/Settings/UIGeneralOptionsController.h"
#include "Classes/Options/Screens/Settings/UIMarkerOptionsController.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/Controller/TopPanelController.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIWebView.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
constexpr int kBackIconFrame = 3;
/// From the first tap of a hidden sequence to its last.
constexpr float kCheatSeconds = 6;
constexpr char kLegalNoticesFile[] = "~res:/license.htm";

/// The developer log modes: the level that each hidden sequence sets for the next starts.
constexpr std::pair<CheatManager::eCheatIds, Logger::eLogLevel> kLogCheats[] = {
    {CheatManager::CHEAT_DEBUG_LOG, Logger::LEVEL_DEBUG},
    {CheatManager::CHEAT_FRAMEWORK_LOG, Logger::LEVEL_FRAMEWORK},
};

// Indexed by the tab tag, so the order has to follow pageNames, and a new tab needs an entry here.
const char* const kResetTexts[] = {"SETTINGS_RESET_DIALOG_GENERAL", "SETTINGS_RESET_DIALOG_CONTROLS",
                                   "SETTINGS_RESET_DIALOG_MARKERS"};

void Play(void (UISounds::*play)(BaseObject*, void*, void*))
{
    if (UISounds* sounds = UISounds::Instance())
    {
        (sounds->*play)(nullptr, nullptr, nullptr);
    }
}

// The position marks the pivot point, so the pivot is taken off to get the corner: position (100,
// 80) with pivot (20, 10) gives an origin of (80, 70).
Rect RectOf(const UIControl* control)
{
    return {control->GetPosition() - control->GetPivotPoint(), control->GetSize()};
}
} // namespace

PlayerOptionsDialog::PlayerOptionsDialog(const VehicleType* vehicle, const Rect& rect)
    : UIControl(rect)
{
    SetName("PlayerOptionsDialog");
    UIYamlLoader::Load(this, GetPathToUIYaml("SettingsNew.yaml"));
    SetCustomSystemInput({this, &PlayerOptionsDialog::CustomSystemInput});

    // Only the dialog's own: the editor's scale panel is called "header" too.
    if (UIControl* headerControl = FindByName("header", false))
    {
        header = MakeRef<TopPanelController>(headerControl);
        header->SetMainMenuIconFrame(kBackIconFrame);
        if (UIControl* menuButton = headerControl->FindByName("menuButton"))
        {
            menuButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &PlayerOptionsDialog::OnOkPressed});
        }
        header->SetTitle(LocalizedString(L"SETTINGS_CAPTION"));
    }
    tabs = FindByName<UITabSwitcher>("tabs");
    if (header && tabs)
    {
        header->SwitchRightContentToCustomControl(tabs.Get());
    }
    if (UIControl* headerControl = FindByName("header", false))
    {
        headerControl->ApplyAlignSettingsForChildren();
    }

    resetButton = FindByName("resetButton");
    if (resetButton)
    {
        resetButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &PlayerOptionsDialog::OnResetPressed});
        resetButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [] { Play(&UISounds::PlayButtonOpen); }});
    }
    if (tabs)
    {
        tabs->SetDelegate(this);
    }

    content = FindByName("content");
    const char* const pageNames[TAB_COUNT] = {"general", "controls", "markers"};
    for (int tab = 0; tab < TAB_COUNT; ++tab)
    {
        // The layout must hold the content area with these pages as its direct children; unlike
        // the header, the tabs and the buttons, they are not optional.
        pages[tab] = content->FindByName(pageNames[tab], false);
    }
    // The general page's controls come from a layout of their own and have to be in place before
    // its controller, the legal notices button and the log sequences look for them.
    UIYamlLoader::Load(pages[TAB_GENERAL].Get(), GetPathToUIYaml("SettingsGeneralPage.yaml"));

    // Searched from the dialog while the pages are still attached to it; after the removal below,
    // such a search no longer reaches into them.
    if (auto* bar = FindByName<UIScrollBar>("verticalScrollBar"))
    {
        if (auto* scroll = FindByName<UIScrollView>("scrollView"))
        {
            bar->SetDelegate(scroll);
        }
    }

    generalTab = MakeRef<UIGeneralOptionsController>(pages[TAB_GENERAL].Get());
    controlsTab = MakeRef<UIBattleControlsLayoutController>(pages[TAB_CONTROLS].Get(), vehicle);
    markersTab = MakeRef<UIMarkerOptionsController>(pages[TAB_MARKERS].Get());
    for (int tab = 0; tab < TAB_COUNT; ++tab)
    {
        // OnOkPressed saves each tab, opened or not, so each is loaded from the options first.
        TabOf(tab)->ReloadOptions();
    }
    for (const RefPtr<UIControl>& page : pages)
    {
        // The references in pages keep them alive outside the tree until SwitchToTab adds one
        // back.
        content->RemoveControl(page.Get());
    }

    legalNoticesButton = pages[TAB_GENERAL]->FindByName("legalNoticesButton");
    if (legalNoticesButton)
    {
        legalNoticesButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &PlayerOptionsDialog::OnLegalNoticesPressed});
        legalNoticesButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [] { Play(&UISounds::PlayButtonOpen); }});
        legalNoticesButton->SetVisible(false);
    }
    legalNotices = content->FindByName("legalNotices");
    if (legalNotices)
    {
        // Visibility is the state that IsShowingLegalNotices reads, so hiding the notices here
        // makes the first press of OK count as leaving the dialog.
        legalNotices->SetVisible(false);
    }

    SwitchToTab(TAB_GENERAL);
    SetUpCheats();
}

PlayerOptionsDialog::~PlayerOptionsDialog()
{
    for (const auto& [id, level] : kLogCheats)
    {
        cheats->RemoveCheatListener(id, this);
    }
}

void PlayerOptionsDialog::SetUpCheats()
{
    cheats = std::make_unique<CheatManager>();
    for (const auto& [id, level] : kLogCheats)
    {
        cheats->CreateCheat(id);
        // A missing control only costs a warning. The listener is added all the same, which lets
        // the destructor remove it for each id without asking.
        if (!cheats->LoadSequence(id, pages[TAB_GENERAL].Get()))
        {
            Logger::Warning("PlayerOptionsDialog: the general page lacks a control of the log level sequence %d", id);
        }
        if (Cheat* cheat = cheats->GetCheat(id))
        {
            cheat->SetCheatTime(kCheatSeconds);
        }
        cheats->AddCheatListener(id, this);
    }
}

// The loops up to TAB_COUNT use the result directly, so a new tab needs a case here; null answers
// tags outside the known tabs.
UIOptionsTabController* PlayerOptionsDialog::TabOf(int tab) const
{
    switch (tab)
    {
    case TAB_GENERAL:
        return generalTab.Get();
    case TAB_CONTROLS:
        return controlsTab.Get();
    case TAB_MARKERS:
        return markersTab.Get();
    default:
        return nullptr;
    }
}

void PlayerOptionsDialog::SetHangarContext(HangarContext* context)
{
    generalTab->SetHangarContext(context);
}

void PlayerOptionsDialog::SwitchToTab(int tab)
{
    if (tabs)
    {
        tabs->SelectTabByTag(tab, false);
    }
    if (currentTab)
    {
        currentTab->GetView()->RemoveFromParent();
        // The old tab saves before the new one reloads, so that options changed on one page are
        // current on the next. With no tab open yet, as in the constructor, this part is skipped.
        currentTab->SaveOptions();
        currentTab->WillLeave();
    }
    // An unknown tag leaves the content area empty and currentTab null, which is why the other
    // handlers test it.
    currentTab = TabOf(tab);
    if (!currentTab)
    {
        return;
    }
    if (legalNoticesButton)
    {
        legalNoticesButton->SetVisible(tab == TAB_GENERAL);
    }
    content->AddControl(currentTab->GetView());
    currentTab->GetView()->UpdateLayout();
    currentTab->WillEnter();
    currentTab->ReloadOptions();
}

void PlayerOptionsDialog::TabSwitcherSelectTab(UIControl* tab)
{
    SwitchToTab(tab->GetTag());
}

bool PlayerOptionsDialog::IsShowingLegalNotices() const
{
    return legalNotices && legalNotices->GetVisible();
}

void PlayerOptionsDialog::OnOkPressed(BaseObject*, void*, void*)
{
    Play(&UISounds::PlayButtonClose);
    if (IsShowingLegalNotices())
    {
        // Back to the tabs; nothing is committed.
        if (currentTab)
        {
            // The page was taken out without saving or leaving, so putting it back is enough:
            // unsaved edits are still in its controls.
            content->AddControl(currentTab->GetView());
        }
        legalNotices->SetVisible(false);
        if (resetButton)
        {
            resetButton->SetVisible(true);
        }
        if (header)
        {
            header->SwitchRightContentToCustomControl(tabs.Get());
            header->SetTitle(LocalizedString(L"SETTINGS_CAPTION"));
        }
        if (webView)
        {
            webView->SetVisible(false);
        }
        return;
    }

    if (currentTab)
    {
        currentTab->SaveOptions();
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab)
    {
        TabOf(tab)->SaveOptions();
    }
    GameOptions* options = GameOptions::Instance();
    // Comes after the last tab has saved, or that tab's changes would miss the files.
    options->SaveLocalOptions();
    options->SaveSharedOptions();
    if (okMessage)
    {
        // The owner removes the dialog from here.
        const RefPtr<PlayerOptionsDialog> self(this);
        // okMessage is a member, so without self the call would be running from a destroyed object
        // if the owner dropped the last reference.
        okMessage(this, okMessage.GetUserData(), nullptr);
    }
}

void PlayerOptionsDialog::OnResetPressed(BaseObject*, void*, void*)
{
    const auto dialog = MakeRef<WarningDialog>(RectOf(this), false, "WarningDialog", kDialogsLayout);
    dialog->SetTitleText(LocalizedString(L"SETTINGS_RESET_DIALOG_TITLE"));
    // Stays -1 without a selected tab, and the dialog then gets a title but no text. The tag picks
    // the text while the confirmation works on currentTab; SwitchToTab keeps the two together.
    const int tag = tabs && tabs->GetSelectedTab() ? tabs->GetSelectedTab()->GetTag() : -1;
    if (tag >= 0 && tag < TAB_COUNT)
    {
        dialog->SetDialogText(LocalizationSystem::GetLocalizedString(std::string_view(kResetTexts[tag])));
    }
    dialog->SetOkMessage({this, &PlayerOptionsDialog::OnResetConfirmed});
    dialog->Show(this);
}

void PlayerOptionsDialog::OnResetConfirmed(BaseObject*, void*, void*)
{
    // The defaults reach the files only when the player leaves with OK.
    if (currentTab)
    {
        currentTab->ResetOptions();
        currentTab->ReloadOptions();
    }
}

void PlayerOptionsDialog::OnLegalNoticesPressed(BaseObject*, void*, void*)
{
    if (currentTab)
    {
        // currentTab stays set and is not told to leave, so that OnOkPressed can put the same page
        // back. The header's tabs are hidden below, which keeps the player from choosing another
        // tab meanwhile.
        currentTab->GetView()->RemoveFromParent();
    }
    if (legalNotices)
    {
        legalNotices->SetVisible(true);
    }
    if (resetButton)
    {
        resetButton->SetVisible(false);
    }
    if (header)
    {
        header->SetTitle(LocalizedString(L"SETTINGS_LEGAL_NOTICES"));
        header->HideRightContent();
    }
    if (!webView && legalNotices)
    {
        // Made and filled once, however often the notices are shown.
        webView = legalNotices->FindByName<UIWebView>("webView");
        if (webView)
        {
            webView->SetBackgroundTransparency(false);
            webView->OpenFile(kLegalNoticesFile);
        }
    }
    if (webView)
    {
        webView->SetVisible(true);
    }
}

void PlayerOptionsDialog::WillAppear()
{
    UIControl* ingameBackground = FindByName("ingameBackground");
    auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    // Null when there is no garage screen or it is not loaded; the layout's own background then
    // shows instead. Otherwise the art goes behind the dialog's other children.
    UIControl* art = garage && garage->IsLoaded() ? garage->GetHangarBackgroundArt() : nullptr;
    if (art)
    {
        AddControl(art);
        BringChildBack(art);
    }
    if (ingameBackground)
    {
        ingameBackground->SetVisible(art == nullptr);
    }
}

void PlayerOptionsDialog::OnCheat(Cheat* cheat)
{
    if (!cheat)
    {
        return;
    }
    for (const auto& [id, level] : kLogCheats)
    {
        // One listener serves both sequences, so the cheat's identity tells which level applies.
        // Both go through the same LogLevelFile, which is given a level but no id.
        if (cheats->GetCheat(id) != cheat)
        {
            continue;
        }
        if (cheat->IsActive())
        {
            LogLevelFile::Write(level);
            Logger::SetLogLevel(level);
        }
        else
        {
            // The logger keeps its level for this run; the next start reads the missing file as errors only.
            LogLevelFile::Delete();
        }
    }
}

bool PlayerOptionsDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (IsBackKeyEvent(event))
    {
        // The back key does what the header's menu button does. The dialog may be gone once this
        // returns, so no member is touched afterwards.
        OnOkPressed(this, nullptr, nullptr);
        return true;
    }
    return false;
}
