#pragma once

#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Pelma
{
class UIList;
}

/// The developer's list of recorded battles: every replay in the player's replays folder and among the resources, each
/// followed by the frame-rate recordings made from it, which a playback is compared with.
class ReplayListDialog : public DraggableModalDialog, public Pelma::UIListDelegate
{
public:
    enum eButton
    {
        BUTTON_CANCEL = 0,
        BUTTON_OK = 1,
        BUTTON_COUNT
    };
    static constexpr int NONE = std::numeric_limits<int>::max();
    static constexpr int CELL_HEIGHT = 50;

    static Pelma::RefPtr<ReplayListDialog> CreateListDialog(const Pelma::FilePath& layout,
                                                            const std::string& dialogName, const std::string& listName);

    using DraggableModalDialog::DraggableModalDialog;

    void CreateFromYaml(const Pelma::FilePath& layout, const std::string& dialogName, const std::string& listName);
    void Show(Pelma::UIControl* parent) override;
    void WillAppear() override;
    virtual void FillReplaysList();

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    using Rows = std::vector<std::pair<Pelma::FilePath, Pelma::FilePath>>;
    /// Adds the replays and the frame-data files of the folder, and sorts both lists.
    static void FindReplaysData(const Pelma::FilePath& folder, std::vector<Pelma::FilePath>& replays,
                                std::vector<Pelma::FilePath>& frameData);
    /// Each replay, then each frame-data file whose name begins with the replay's.
    static Rows ConstructMappedFilePaths(const std::vector<Pelma::FilePath>& replays,
                                         const std::vector<Pelma::FilePath>& frameData);
    /// What a row is called in the list.
    static std::string RowTitle(const Rows& rows, int index);
    const Rows& GetRows() const { return rows; }

protected:
    ~ReplayListDialog() override;
    void HookButton(int index) override;
    void OnButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    /// Deselects every visible cell, then selects this one, if any.
    void SelectCell(Pelma::UIListCell* cell);
    /// Plays the selected row. Only with a selection.
    virtual void PlaySelected();

    Pelma::RefPtr<Pelma::UIList> list;
    int selectedIndex = NONE;

private:
    Rows rows;
};

/// The player's saved replays, each with a favourite mark that keeps it from being pruned.
class MyReplaysDialog final : public ReplayListDialog
{
public:
    static constexpr char CELL_LAYOUT[] = "ReplayCell.yaml";
    static constexpr char CELL_IDENTIFIER[] = "ReplayCellItem";

    static Pelma::RefPtr<MyReplaysDialog> CreateListDialog(const Pelma::FilePath& layout, const std::string& dialogName,
                                                           const std::string& listName);

    using ReplayListDialog::ReplayListDialog;

    void CreateFromYaml(const Pelma::FilePath& layout, const std::string& dialogName, const std::string& listName);
    void FillReplaysList() override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;

    void OnFav(Pelma::BaseObject* sender, void* userData, void* callerData);

protected:
    ~MyReplaysDialog() override;
    void PlaySelected() override;

private:
    Pelma::RefPtr<Pelma::UIControl> cellPrototype;
    std::vector<std::string> names;
};
