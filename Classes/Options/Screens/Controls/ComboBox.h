#pragma once

#include "Engine/UI/Controls/UIList.h"

#include <string>
#include <vector>

namespace Pelma
{
class UIButton;
}

class ComboBox;

class ComboBoxDelegate
{
public:
    virtual ~ComboBoxDelegate() = default;

    virtual void OnItemSelected(ComboBox* box, const std::string& item, int index) = 0;
};

/// A button that shows the chosen item and opens a list of all of them below itself, on the current screen. Picking
/// one closes the list and tells the delegate. Layouts make one as "ComboBox", with "rect" and "options".
class ComboBox : public Pelma::UIControl, public Pelma::UIListDelegate
{
public:
    /// Around the widest item, when the list is wider than the box.
    static constexpr float kListPadding = 20;

    ComboBox();
    ComboBox(const Pelma::Rect& rect, ComboBoxDelegate* delegate, const std::vector<std::string>& items);

    void SetDelegate(ComboBoxDelegate* newDelegate) { delegate = newDelegate; }
    /// Never empty. Shows the first item and tells nobody.
    void SetNewItemsSet(const std::vector<std::string>& newItems);
    void SetSelectedIndex(int index, bool notify);
    int GetSelectedIndex() const { return selectedIndex; }
    const std::vector<std::string>& GetItems() const { return items; }

    Pelma::UIButton* GetButton() const { return button.Get(); }
    /// Null until items are set; shown while it has a parent.
    Pelma::UIList* GetList() const { return list.Get(); }
    bool IsOpen() const { return list && list->GetParent(); }

    /// Reads "rect", the button's, and "options", the items.
    virtual bool LoadPropertiesFromYamlNode(const Pelma::LayoutNode& node, Pelma::UIYamlLoader& loader);
    void LoadFromYamlNode(const Pelma::LayoutNode& node, Pelma::UIYamlLoader& loader) override;

    void WillDisappear() override;
    void Update(float timeElapsed) override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

protected:
    ~ComboBox() override;

private:
    void CreateButton();
    void OnButton(Pelma::BaseObject* caller, void* userData, void* callerData);
    void Open();
    void Close();

    ComboBoxDelegate* delegate = nullptr;
    Pelma::RefPtr<Pelma::UIList> list;
    std::vector<std::string> items;
    Pelma::RefPtr<Pelma::UIButton> button;
    int selectedIndex = 0;
    float listWidth = 0;
};

Pelma::RefPtr<ComboBox> CreateComboBox();
