#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

class PropertyCell;

/// One property of a `PropertyList`: its key, its value and which kind of row shows it. The list owns it; the cell that
/// shows it at the moment is linked both ways and clears the link when it lets go.
class PropertyCellData : public Pelma::BaseObject
{
public:
    enum eCellKind : std::int32_t
    {
        CELL_TEXT = 0,
        CELL_SWITCH = 2,
        CELL_CHOICE = 3,
        CELL_SECTION = 4,
        CELL_BUTTON = 5,
        CELL_COLOR = 6,
        CELL_SUBSECTION = 7,
        CELL_SLIDER = 8,
        CELL_UNSET = 10, ///< until the list adds the property
    };

    enum eValueType : std::int32_t
    {
        TYPE_STRING = 0,
        TYPE_INT32 = 1,
        TYPE_FLOAT = 2,
        TYPE_BOOL = 3,
        TYPE_CHOICE = 4,
        TYPE_COLOR = 5,
        TYPE_SECTION = 6,
        TYPE_NONE = 7,
        TYPE_SLIDER = 8,
    };

    PropertyCellData() = default;
    PropertyCellData(eValueType type, eCellKind kind)
        : cellKind(kind)
        , valueType(type)
    {
    }

    eCellKind GetCellKind() const { return cellKind; }
    void SetCellKind(eCellKind kind) { cellKind = kind; }
    eValueType GetValueType() const { return valueType; }
    const std::string& GetKey() const { return key; }
    void SetKey(std::string newKey) { key = std::move(newKey); }
    bool IsEditable() const { return editable; }
    void SetEditable(bool isEditable) { editable = isEditable; }
    std::int32_t GetIndex() const { return index; }
    void SetIndex(std::int32_t position) { index = position; }

    PropertyCell* GetCell() const { return cell; }
    void SetCell(PropertyCell* newCell) { cell = newCell; }

    // One integer serves the int value, the chosen item and a section's element count.
    std::int32_t GetInt() const { return integer; }
    void SetInt(std::int32_t value) { integer = value; }
    std::int32_t GetItemIndex() const { return integer; }
    void SetItemIndex(std::int32_t value) { integer = value; }
    std::int32_t GetSectionElementsCount() const { return integer; }
    void SetSectionElementsCount(std::int32_t value) { integer = value; }

    float GetFloat() const { return floatValue; }
    void SetFloat(float value) { floatValue = value; }
    const std::string& GetString() const { return stringValue; }
    void SetString(std::string value) { stringValue = std::move(value); }

    // One flag serves a switch's value, whether a slider shows its range and whether a section is open.
    bool GetBool() const { return flag; }
    void SetBool(bool value) { flag = value; }
    bool GetIsSectionOpened() const { return flag; }
    void SetIsSectionOpened(bool opened) { flag = opened; }

    const std::vector<std::string>& GetStringVector() const { return items; }
    void SetStringVector(std::vector<std::string> value) { items = std::move(value); }
    const Pelma::Color& GetColor() const { return color; }
    void SetColor(const Pelma::Color& value) { color = value; }
    /// What a button row runs; the owner sets it through the reference.
    Pelma::Message& GetMessage() { return message; }

    void SetSliderValue(float min, float max, float value)
    {
        sliderMin = min;
        sliderMax = max;
        sliderValue = value;
    }
    void SetSliderValue(float value) { sliderValue = value; }
    float GetSliderMinValue() const { return sliderMin; }
    float GetSliderMaxValue() const { return sliderMax; }
    float GetSliderValue() const { return sliderValue; }

protected:
    /// The cell that shows the record lets go of it.
    ~PropertyCellData() override;

private:
    eCellKind cellKind = CELL_UNSET;
    std::string key;
    bool editable = false;
    std::int32_t index = 0;
    PropertyCell* cell = nullptr;
    eValueType valueType = TYPE_NONE;
    std::int32_t integer = 0;
    float floatValue = 0;
    std::string stringValue;
    bool flag = false;
    std::vector<std::string> items;
    Pelma::Color color = Pelma::Color::White;
    Pelma::Message message;
    float sliderMax = 0;
    float sliderMin = 0;
    float sliderValue = 0;
};
