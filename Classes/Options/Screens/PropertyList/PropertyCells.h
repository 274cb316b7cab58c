#pragma once

#include "Classes/Options/Screens/Controls/ComboBox.h"
#include "Classes/Options/Screens/PropertyList/PropertyCellData.h"
#include "Classes/Options/Screens/PropertyList/PropertyListDelegate.h"
#include "Classes/UICommon/Buttons/UICheckBoxDelegate.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UITextFieldDelegate.h"

#include <array>

namespace Pelma
{
class UISlider;
class UIStaticText;
class UITextField;
} // namespace Pelma

class UICheckBox;

/// A row of a `PropertyList`: the key as a label and, in the subclasses, a control fitted to the value. The list
/// recycles a cell for any record of the same kind through `SetData`.
class PropertyCell : public Pelma::UIListCell
{
public:
    static constexpr float kLineHeight = 45;

    PropertyCell(PropertyCellDelegate* delegate, const Pelma::Rect& rect, PropertyCellData* data);

    /// The reuse identifier of a kind of cell.
    static std::string GetTypeName(int cellKind);
    /// The record's key after its first dot, as long as something follows the dot.
    static std::wstring GetLabelText(const std::string& key);

    /// Shows the record, and nothing is reported.
    virtual void SetData(PropertyCellData* newData);
    PropertyCellData* GetData() const { return data; }
    /// The record is going away.
    void Unbind() { data = nullptr; }

protected:
    ~PropertyCell() override;

    /// Writes nothing itself: edits are reported through this.
    void ReportChange();

    Pelma::UIStaticText* keyLabel = nullptr; // owned by the control tree
    PropertyCellData* data = nullptr;
    PropertyCellDelegate* delegate = nullptr;
    float width = 0;
};

/// A text, an int32 or a float in a field; a read-only one in a box that shows its value in a hint when tapped.
class PropertyTextCell final : public PropertyCell, public Pelma::UITextFieldDelegate
{
public:
    PropertyTextCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return kLineHeight; }

    void SetData(PropertyCellData* newData) override;
    void DidAppear() override;

    void TextFieldShouldReturn(Pelma::UITextField* field) override;
    void TextFieldShouldCancel(Pelma::UITextField* field) override;
    void TextFieldLostFocus(Pelma::UITextField* field) override;
    bool TextFieldKeyPressed(Pelma::UITextField* field, int replacementLocation, int replacementLength,
                             std::wstring& replacementText) override;

    /// Whether a field of this value type may hold the text: the typing filter.
    static bool IsAcceptable(PropertyCellData::eValueType type, const std::wstring& text);

private:
    void OnTapped();

    Pelma::RefPtr<Pelma::UITextField> field;
    Pelma::RefPtr<Pelma::UIControl> valueBox;
    Pelma::UIStaticText* valueText = nullptr; // owned by the box
};

class PropertyBoolCell final : public PropertyCell, public UICheckBoxDelegate
{
public:
    PropertyBoolCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return kLineHeight; }

    void SetData(PropertyCellData* newData) override;
    void ValueChanged(UICheckBox* checkBox, bool checked) override;

private:
    UICheckBox* checkBox = nullptr; // owned by the control tree
};

class PropertyComboboxCell final : public PropertyCell, public ComboBoxDelegate
{
public:
    PropertyComboboxCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return kLineHeight; }

    void SetData(PropertyCellData* newData) override;
    void OnItemSelected(ComboBox* box, const std::string& item, int index) override;

private:
    ComboBox* comboBox = nullptr; // owned by the control tree
};

/// The title of a section; a tap opens or closes it.
class PropertySectionCell final : public PropertyCell
{
public:
    PropertySectionCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return kLineHeight; }
};

/// A row that runs its record's message when tapped.
class PropertyButtonCell final : public PropertyCell
{
public:
    static constexpr float kHeight = 50;

    PropertyButtonCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return kHeight; }

    void SetData(PropertyCellData* newData) override;

private:
    Pelma::Message action;
};

class PropertySubsectionCell final : public PropertyCell
{
public:
    PropertySubsectionCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return kLineHeight; }
};

/// The key on the first line, a slider and, when asked for, its range on the second.
class PropertySliderCell final : public PropertyCell
{
public:
    PropertySliderCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return 2 * kLineHeight; }

    void SetData(PropertyCellData* newData) override;
    Pelma::UISlider* GetSlider() const { return slider; }

private:
    void OnSliderValueChanged();

    Pelma::UISlider* slider = nullptr;      // owned by the control tree
    Pelma::UIStaticText* minText = nullptr; // owned by the control tree; null without the range
    Pelma::UIStaticText* maxText = nullptr; // owned by the control tree; null without the range
    bool showing = false;                   ///< the slider reports values set from code too
};

/// Red, green, blue and alpha as whole numbers 0 to 255, with a swatch.
class PropertyColorCell final : public PropertyCell, public Pelma::UITextFieldDelegate
{
public:
    PropertyColorCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width);

    static float GetHeightForWidth(float /*width*/) { return 2 * kLineHeight; }

    void SetData(PropertyCellData* newData) override;
    void DidAppear() override;

    void TextFieldShouldReturn(Pelma::UITextField* field) override;
    void TextFieldShouldCancel(Pelma::UITextField* field) override;
    void TextFieldLostFocus(Pelma::UITextField* field) override;
    bool TextFieldKeyPressed(Pelma::UITextField* field, int replacementLocation, int replacementLength,
                             std::wstring& replacementText) override;

    /// Whether a component field may hold the text.
    static bool IsAcceptable(const std::wstring& text);

private:
    std::array<Pelma::UITextField*, 4> fields{}; // owned by the control tree
    Pelma::UIControl* swatch = nullptr;          // owned by the control tree
};
