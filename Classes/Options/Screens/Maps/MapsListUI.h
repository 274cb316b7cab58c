#pragma once

#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/UI/Controls/UIList.h"

class MapsListUIDelegate
{
public:
    virtual ~MapsListUIDelegate() = default;

    virtual void OnMapSelected(const std::string& localName) = 0;
};

/// Lists the battle maps, "Random" first and never the tutorial's; OK keeps the pick as the hidden option
/// "SelectedMap" and saves at once. It lives while shown.
class MapsListUI : public DraggableModalDialog, public Pelma::UIListDelegate
{
public:
    enum eButton
    {
        BUTTON_CANCEL = 0,
        BUTTON_OK = 1,
        BUTTON_COUNT
    };

    /// Over the whole virtual screen.
    static Pelma::RefPtr<MapsListUI> CreateMapsListDialog(const Pelma::FilePath& layout, const std::string& listName);

    explicit MapsListUI(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void CreateFromYaml(const Pelma::FilePath& layout, const std::string& listName);
    void SetDelegate(MapsListUIDelegate* newDelegate) { delegate = newDelegate; }

    /// Indices in `MapsList`, in its order.
    const std::vector<int>& GetEntries() const { return entries; }
    int GetSelectedEntry() const { return selectedEntry; }

    void WillAppear() override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

protected:
    ~MapsListUI() override;

    void HookButton(int index) override;

private:
    void OnButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    std::vector<int> entries;
    int selectedEntry = 0;
    Pelma::RefPtr<Pelma::UIList> list;
    Pelma::RefPtr<Pelma::UIControl> cellPrototype;
    MapsListUIDelegate* delegate = nullptr;
};
