/*
 * Shows two modal lists of recorded battles and starts playback of the chosen row. One list pairs
 * replay files with frame data found in two folders, the other takes its names from ReplayManager.
 * Each appearance clears the selection and refills the data through the virtual FillReplaysList,
 * and the list control then gets its counts, heights and cells from the dialog as its delegate.
 * Selecting a cell only records an index, which OK hands to the virtual PlaySelected. Dialogs must
 * be made with CreateListDialog, since CreateFromYaml is what binds the list control.
 */
#include "Classes/Replay/ReplayListDialogs.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/Replay/ReplayManager.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(ReplayListDialog);
PELMA_REGISTER_CLASS(MyReplaysDialog);

namespace
{
constexpr char kRowCellIdentifier[] = "ReplayListCell";
constexpr char kReplayExtension[] = ".frwreplay";
constexpr char kFrameDataExtension[] = ".framedata";
constexpr char kDocumentReplays[] = "~doc:/replays/";
constexpr char kResourceReplays[] = "~res:/replays/";
const Color kSelectedColor(0.4f, 0.8f, 0.4f, 1.0f);

std::wstring Widened(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// Runs for a new cell but not for a reused one, so nothing that depends on the row belongs here.
void StyleCell(UIListCell* cell)
{
    ControlsFactory::CustomizeListCell(cell, L"");
    cell->SetStateColor(UIControl::STATE_SELECTED, kSelectedColor);
}
} // namespace

// The developer's list

RefPtr<ReplayListDialog> ReplayListDialog::CreateListDialog(const FilePath& layout, const std::string& dialogName,
                                                            const std::string& listName)
{
    auto dialog = MakeRef<ReplayListDialog>(UIControlSystem::GetVirtualScreenRect());
    dialog->CreateFromYaml(layout, dialogName, listName);
    return dialog;
}

ReplayListDialog::~ReplayListDialog()
{
    // The list is null if CreateFromYaml never ran. It is reference counted and may outlive the
    // dialog, so it must not keep a destroyed delegate.
    if (list)
    {
        list->SetDelegate(nullptr);
    }
}

void ReplayListDialog::CreateFromYaml(const FilePath& layout, const std::string& /*dialogName*/,
                                      const std::string& listName)
{
    // The layout is loaded first, since the list and the buttons are looked up by name among its
    // controls.
    UIYamlLoader::Load(this, layout);
    list = RefPtr<UIList>(ControlBinder(this).Get<UIList>(listName));
    list->SetDelegate(this);
    SetButtonsCount(BUTTON_COUNT);
    InitButton(BUTTON_OK, "okButton");
    InitButton(BUTTON_CANCEL, "cancelButton");
}

void ReplayListDialog::Show(UIControl* parent)
{
    DraggableModalDialog::Show(parent);
}

void ReplayListDialog::WillAppear()
{
    // Cleared before the refill, because the rows may have changed since the last showing and new
    // cells compare their index with this one.
    selectedIndex = NONE;
    SelectCell(nullptr);
    FillReplaysList();
}

// Neither vector is cleared, so calls for several folders add up. A missing folder adds nothing,
// and subfolders are not entered.
void ReplayListDialog::FindReplaysData(const FilePath& folder, std::vector<FilePath>& replays,
                                       std::vector<FilePath>& frameData)
{
    if (!FileSystem::IsDirectory(folder))
    {
        return;
    }
    for (const FileList::Entry& entry : FileList(folder))
    {
        if (entry.isDirectory)
        {
            continue;
        }
        const String extension = entry.path.GetExtension();
        if (extension == kReplayExtension)
        {
            replays.push_back(entry.path);
        }
        else if (extension == kFrameDataExtension)
        {
            frameData.push_back(entry.path);
        }
    }
    // The sort covers what earlier calls added too. ConstructMappedFilePaths keeps this order, so
    // the numbers in RowTitle depend on it.
    std::sort(replays.begin(), replays.end());
    std::sort(frameData.begin(), frameData.end());
}

// Only base names are compared, so one data file can appear under several replays. Replays a and
// ab with data a and ab give (a, none), (a, a), (a, ab), (ab, none), (ab, ab).
ReplayListDialog::Rows ReplayListDialog::ConstructMappedFilePaths(const std::vector<FilePath>& replays,
                                                                  const std::vector<FilePath>& frameData)
{
    Rows mapped;
    for (const FilePath& replay : replays)
    {
        // This row offers the replay without frame data. It also heads the replay's group, and
        // RowTitle counts back to it.
        mapped.emplace_back(replay, FilePath());
        const String base = replay.GetBasename();
        for (const FilePath& data : frameData)
        {
            if (data.GetBasename().starts_with(base))
            {
                mapped.emplace_back(replay, data);
            }
        }
    }
    return mapped;
}

// If replay a has rows with no data, data a, data a_2 and a second data a, their titles are
// a_noFPS, a_FPS1, a_2 and a_FPS3. An index outside the rows throws std::out_of_range.
std::string ReplayListDialog::RowTitle(const Rows& rows, int index)
{
    const auto& [replay, data] = rows.at(index);
    const String base = replay.GetBasename();
    if (data.IsEmpty())
    {
        return base + "_noFPS";
    }
    if (data.GetBasename() != base)
    {
        return data.GetBasename();
    }
    int distance = 1;
    // Steps back to the group's head, the nearest row without data. From index 3 with the head at
    // 0, distance grows from 1 to 3.
    while (index - distance >= 0 && !rows[index - distance].second.IsEmpty())
    {
        ++distance;
    }
    return base + Format("_FPS%d", distance);
}

void ReplayListDialog::FillReplaysList()
{
    // Both folders feed the same vectors, so a recording in one can be paired with a replay in the
    // other. The rows must be complete before Refresh, as the delegate methods read them.
    std::vector<FilePath> replays;
    std::vector<FilePath> frameData;
    FindReplaysData(FilePath(kDocumentReplays), replays, frameData);
    FindReplaysData(FilePath(kResourceReplays), replays, frameData);
    rows = ConstructMappedFilePaths(replays, frameData);
    list->Refresh();
}

int ReplayListDialog::ElementsCount(UIList* /*list*/)
{
    return static_cast<int>(rows.size());
}

int ReplayListDialog::CellHeight(UIList* /*list*/, int /*index*/)
{
    return CELL_HEIGHT;
}

RefPtr<UIListCell> ReplayListDialog::CellAtIndex(UIList* fromList, int index)
{
    // A reused cell may still carry another row's text and selection, so everything below the
    // creation block is set on each call.
    RefPtr<UIListCell> cell = fromList->GetReusableCell(kRowCellIdentifier);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect(0, 0, fromList->GetSize().x, CELL_HEIGHT), kRowCellIdentifier);
        StyleCell(cell.Get());
    }
    const std::string title = RowTitle(rows, index);
    for (const int state : {UIControl::STATE_NORMAL, UIControl::STATE_SELECTED})
    {
        cell->SetStateText(state, Widened(title));
        cell->SetStateTextColorInheritType(state, UIControlBackground::COLOR_IGNORE_PARENT);
    }
    cell->SetName(title);
    cell->SetSelected(index == selectedIndex);
    return cell;
}

void ReplayListDialog::OnCellSelected(UIList* /*list*/, UIListCell* cell)
{
    selectedIndex = cell->GetIndex();
    SelectCell(cell);
}

// Cells out of view are left alone; ReplayListDialog::CellAtIndex sets their state from
// selectedIndex when they are next asked for.
void ReplayListDialog::SelectCell(UIListCell* cell)
{
    for (UIListCell* visible : list->GetVisibleCells())
    {
        visible->SetSelected(false);
    }
    if (cell != nullptr)
    {
        cell->SetSelected(true);
    }
}

void ReplayListDialog::HookButton(int index)
{
    SetButtonMessage(index, {this, &ReplayListDialog::OnButtonPressed});
}

void ReplayListDialog::OnButtonPressed(BaseObject* sender, void*, void*)
{
    const bool ok = sender == GetButton(BUTTON_OK);
    if (!ok && sender != GetButton(BUTTON_CANCEL))
    {
        return;
    }
    // Hiding may release the dialog.
    const RefPtr<ReplayListDialog> self(this);
    // OK without a selection plays nothing and closes the dialog just as Cancel does.
    if (ok && selectedIndex != NONE)
    {
        PlaySelected();
    }
    Hide();
}

void ReplayListDialog::PlaySelected()
{
    // NONE is the largest int, so this check also turns away a missing selection.
    if (selectedIndex >= std::ssize(rows))
    {
        return;
    }
    // These are references into rows and are still read after startPlayback, so rows must not be
    // refilled in between.
    const auto& [replay, data] = rows[selectedIndex];
    if (ReplayController* controller = ReplayController::s_pInstance)
    {
        controller->startPlayback(replay.GetStringValue());
    }
    FrameDataIOHelper::Init(data.IsEmpty() ? FilePath() : FilePath(data.GetAbsolutePathname()), replay.GetFilename());
}

// The player's list

RefPtr<MyReplaysDialog> MyReplaysDialog::CreateListDialog(const FilePath& layout, const std::string& dialogName,
                                                          const std::string& listName)
{
    auto dialog = MakeRef<MyReplaysDialog>(UIControlSystem::GetVirtualScreenRect());
    dialog->CreateFromYaml(layout, dialogName, listName);
    return dialog;
}

MyReplaysDialog::~MyReplaysDialog() = default;

void MyReplaysDialog::CreateFromYaml(const FilePath& layout, const std::string& dialogName, const std::string& listName)
{
    ReplayListDialog::CreateFromYaml(layout, dialogName, listName);
    // The holder is only a temporary parent for loading. cellPrototype keeps its own reference, so
    // the control outlives it.
    const auto holder = MakeRef<UIControl>();
    UIYamlLoader::Load(holder.Get(), GetPathToUIYaml(CELL_LAYOUT));
    cellPrototype = ControlBinder(holder.Get()).Get(CELL_IDENTIFIER);
    // The width comes from the list, which the base version has bound by now; the layout's own
    // height stays and is what CellHeight returns.
    cellPrototype->SetSize(Vector2(list->GetSize().x, cellPrototype->GetSize().y));
}

void MyReplaysDialog::FillReplaysList()
{
    // Cleared here as well, so that the list comes out empty when there is no manager.
    names.clear();
    if (const ReplayManager* store = ReplayManager::Instance())
    {
        store->GetAllItems(names);
    }
    list->Refresh();
}

int MyReplaysDialog::ElementsCount(UIList* /*list*/)
{
    return static_cast<int>(names.size());
}

int MyReplaysDialog::CellHeight(UIList* /*list*/, int /*index*/)
{
    return static_cast<int>(cellPrototype->GetSize().y);
}

RefPtr<UIListCell> MyReplaysDialog::CellAtIndex(UIList* fromList, int index)
{
    RefPtr<UIListCell> cell = fromList->GetReusableCell(CELL_IDENTIFIER);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect(Vector2(), cellPrototype->GetSize()), CELL_IDENTIFIER);
        StyleCell(cell.Get());
        cell->AddControl(cellPrototype->Clone().Get());
        // The tap is bound once per cell, and OnFav learns the row from the button's tag. The tag
        // must therefore be rewritten each time the cell is given to a row.
        ControlBinder(cell.Get()).OnTap("favoriteBtn", {this, &MyReplaysDialog::OnFav});
    }
    if (index < std::ssize(names))
    {
        const ControlBinder ui(cell.Get());
        ui.SetText("Title", Widened(names[index]));
        UIControl* favorite = ui.Get("favoriteBtn");
        ReplayManager* store = ReplayManager::Instance();
        favorite->SetSpriteFrame(store != nullptr && store->GetFavorite(names[index]) ? 1 : 0);
        favorite->SetTag(index);
    }
    return cell;
}

// Flips the mark of the tapped row and saves it at once. Only this button's frame changes, from 0
// to 1 for a new favourite, so the list is not refreshed.
void MyReplaysDialog::OnFav(BaseObject* sender, void*, void*)
{
    auto* button = dynamic_cast<UIControl*>(sender);
    ReplayManager* store = ReplayManager::Instance();
    if (button == nullptr || store == nullptr || button->GetTag() < 0 || button->GetTag() >= std::ssize(names))
    {
        return;
    }
    const std::string& name = names[button->GetTag()];
    const bool favorite = !store->GetFavorite(name);
    store->SetFavorite(name, favorite);
    button->SetSpriteFrame(favorite ? 1 : 0);
}

void MyReplaysDialog::PlaySelected()
{
    if (selectedIndex >= std::ssize(names))
    {
        return;
    }
    const std::string path =
        ReplayManager::Instance() ? ReplayManager::Instance()->GetFilePath(names[selectedIndex]) : "";
    if (ReplayController* controller = ReplayController::s_pInstance)
    {
        controller->startPlayback(path);
    }
    // This list has no frame data, so the helper gets an empty path and the replay's file name.
    FrameDataIOHelper::Init(FilePath(), FilePath(path).GetFilename());
}
