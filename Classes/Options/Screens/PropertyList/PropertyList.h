#pragma once

#include "Classes/Options/Screens/PropertyList/PropertyCellData.h"
#include "Classes/Options/Screens/PropertyList/PropertyListDelegate.h"
#include "Engine/UI/Controls/UIList.h"

#include <map>
#include <optional>

/// A scrolling list of named, typed properties under sections that open and close. The player edits them in place and
/// each edit is reported to the delegate by key. Layouts make one as "PropertyList".
class PropertyList : public Pelma::UIControl, public Pelma::UIListDelegate, public PropertyCellDelegate
{
public:
    /// `AddProperty` with anything else makes a read-only property.
    enum eEditableType
    {
        EDITABLE = 0,
        READ_ONLY = 1,
    };

    explicit PropertyList(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void LoadFromYamlNode(const Pelma::LayoutNode& node, Pelma::UIYamlLoader& loader) override;
    /// Builds the inner list over the whole control.
    void InitAfterYaml();

    void SetDelegate(PropertyListDelegate* newDelegate) { delegate = newDelegate; }

    void AddStringProperty(const std::string& key, int editableType = EDITABLE);
    void AddIntProperty(const std::string& key, int editableType = EDITABLE);
    void AddFloatProperty(const std::string& key, int editableType = EDITABLE);
    void AddBoolProperty(const std::string& key, int editableType = EDITABLE);
    void AddComboProperty(const std::string& key, const std::vector<std::string>& items, int editableType = EDITABLE);
    void AddColorProperty(const std::string& key, int editableType = EDITABLE);
    /// The properties added after it, up to the next section, open and close with it. Sections do not nest.
    void AddSection(const std::string& key, bool opened);
    void AddSliderProperty(const std::string& key, bool showRange);
    /// For records made by the caller, such as buttons. The list takes a reference.
    void AddProperty(PropertyCellData* data, const std::string& key, int editableType);

    // The owner's setters. They report nothing; an unknown key changes nothing.
    void SetStringPropertyValue(const std::string& key, const std::string& value);
    void SetIntPropertyValue(const std::string& key, std::int32_t value);
    void SetFloatPropertyValue(const std::string& key, float value);
    void SetBoolPropertyValue(const std::string& key, bool value);
    void SetComboPropertyIndex(const std::string& key, std::int32_t index);
    void SetColorPropertyValue(const std::string& key, const Pelma::Color& value);
    void SetSliderPropertyValue(const std::string& key, float min, float max, float value);

    /// The record most recently added under the key; null when none was.
    PropertyCellData* GetProperty(const std::string& key) const;
    Pelma::UIList* GetList() const { return list.Get(); }

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int row) override;
    int CellWidth(Pelma::UIList* list, int row) override;
    int CellHeight(Pelma::UIList* list, int row) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    void OnPropertyChanged(PropertyCellData* data) override;

protected:
    ~PropertyList() override;

private:
    PropertyCellData* AddNew(PropertyCellData::eValueType type, PropertyCellData::eCellKind kind,
                             const std::string& key, int editableType);
    /// Where the record of a row lies among the properties; none past the end.
    std::optional<std::size_t> PropertyOfRow(int row) const;
    /// Tells the cell that shows the record, if any, to show it again.
    static void Show(PropertyCellData* data);

    PropertyListDelegate* delegate = nullptr;
    Pelma::RefPtr<Pelma::UIList> list;
    std::vector<Pelma::RefPtr<PropertyCellData>> properties;
    std::map<std::string, PropertyCellData*> byKey;
    PropertyCellData* currentSection = nullptr;
};

Pelma::RefPtr<PropertyList> CreatePropertyList();
