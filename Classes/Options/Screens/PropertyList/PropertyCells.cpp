/*
 * Implements the rows of a property list, each of which shows one record and writes the user's
 * edits back into it. A row builds its controls in its constructor and ends by calling SetData,
 * the same method that later fits a recycled row to another record. SetData keeps the link between
 * cell and record consistent in both directions, then copies the record's value into the controls.
 * Edits go the other way: a control's callback stores the value in the record and then calls
 * ReportChange, so the delegate finds the new value in place. Callbacks test `data` first where
 * they write to it, since a cell can be left without a record.
 */
#include "Classes/Options/Screens/PropertyList/PropertyCells.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/Options/Screens/Controls/HintControl.h"
#include "Classes/UICommon/Buttons/UICheckBox.h"
#include "Classes/UICommon/Numeric/UISliderWithText.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/UIControlSystem.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace Pelma;

namespace
{
constexpr int kAlignLeft = 17;  // left, vertical centre
constexpr int kAlignRight = 20; // right, vertical centre

constexpr char kCheckBoxSprite[] = "~res:/Gfx/UI/CommonUIElements/chekBox";
constexpr char kSliderTrackSprite[] = "~res:/Gfx/UI/slider/polzunok";
constexpr char kSliderThumbSprite[] = "~res:/Gfx/UI/slider/polzunokCenter";
constexpr int kFilledTrackFrame = 1;
constexpr int kEmptyTrackFrame = 0;
constexpr float kTrackCap = 5;
constexpr float kRangeTextWidth = 80;
/// Between a label and the value beside it.
constexpr float kTextGap = 8;

constexpr int kColorComponents = 4;
constexpr float kComponentScale = 255;
// The limit itself is excluded: 255 is the largest component a field takes.
constexpr int kComponentLimit = 256;
constexpr std::size_t kComponentDigits = 3;
// The four letters start at 50, 125, 200 and 275. A field begins 20 after its letter and is 50
// wide, so the last one ends at 345, just before the swatch at 350.
constexpr float kColorFieldsLeft = 50;
constexpr float kColorFieldStep = 75;
constexpr float kColorLineHeight = 35;
constexpr Rect kSwatchRect(350, 45, 50, 35);

RefPtr<UIStaticText> MakeText(const Rect& rect, int align)
{
    auto text = MakeRef<UIStaticText>(rect);
    text->SetFont(ControlsFactory::GetFontLight());
    text->SetTextColorInheritType(UIControlBackground::COLOR_IGNORE_PARENT);
    text->SetTextAlign(align);
    text->SetInputEnabled(false);
    return text;
}

/// Keys and texts are plain bytes: each byte becomes one character, and back.
std::wstring Widen(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::string Narrow(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text)
    {
        // Keeping the low eight bits also undoes the sign extension that Widen may give a byte
        // above 0x7F.
        bytes.push_back(static_cast<char>(character & 0xFF));
    }
    return bytes;
}

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

/// An int32 from text as C reads it, held to the type's range instead of overflowing.
std::int32_t ToInt32(const std::string& text)
{
    // Reading stops at the first character that is not part of a number, so an empty text or a
    // lone "-" gives 0. "99999999999" fits a long long and is then held to 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

void ReleaseFocusOf(const UIControl* control)
{
    UIControlSystem* system = UIControlSystem::Instance();
    // The focus is dropped only if this very control has it; otherwise another control would lose
    // it in the middle of an edit.
    if (system && system->GetFocusedControl() == control)
    {
        system->ReleaseFocus();
    }
}

RefPtr<UITextField> MakeField(const Rect& rect, UITextFieldDelegate* delegate)
{
    auto field = MakeRef<UITextField>(rect);
    ControlsFactory::CustomizeEditablePropertyCell(field.Get());
    field->SetFont(ControlsFactory::GetFontLight());
    field->SetTextPadding(kTextGap, 0, kTextGap, 0);
    field->SetDelegate(delegate);
    return field;
}
} // namespace

// Defined here rather than in the header, where PropertyCell is only declared and Unbind could not
// be called.
PropertyCellData::~PropertyCellData()
{
    if (cell)
    {
        cell->Unbind();
    }
}

// --- PropertyCell ---

PropertyCell::PropertyCell(PropertyCellDelegate* cellDelegate, const Rect& rect, PropertyCellData* record)
    : UIListCell(rect, GetTypeName(record->GetCellKind()))
    , delegate(cellDelegate)
    , width(rect.dx)
{
    // The record is not bound here. Each subclass calls SetData at the end of its own constructor,
    // because a virtual call from this one would not reach the override, and the subclass controls
    // do not exist yet.
    ControlsFactory::CustomizePropertyCell(this, false);
    keyLabel = AddControl(MakeText({0, 0, rect.dx, rect.dy}, kAlignLeft));
}

PropertyCell::~PropertyCell()
{
    // If another cell has taken the record over, its link must stay untouched.
    if (data && data->GetCell() == this)
    {
        data->SetCell(nullptr);
    }
}

std::string PropertyCell::GetTypeName(int cellKind)
{
    // The kind alone makes the identifier, so a slider row (8) is "PropCellType8" and can be
    // reused for any other slider record.
    return Format("PropCellType%d", cellKind);
}

std::wstring PropertyCell::GetLabelText(const std::string& key)
{
    // Only the first dot counts: "video.quality" gives "quality" and "a.b.c" gives "b.c". A key
    // without a dot, or with nothing after it as in "video.", is shown whole.
    const std::size_t dot = key.find('.');
    const bool nameFollows = dot != std::string::npos && dot + 1 < key.size();
    return Widen(nameFollows ? key.substr(dot + 1) : key);
}

// Passing the current record again is allowed: the links stay as they are and the label is
// refreshed. The subclasses rely on this to redraw a row after an edit or a cancel. Passing null
// unbinds the cell and leaves its last label in place.
void PropertyCell::SetData(PropertyCellData* newData)
{
    // The record's link is cleared only while it still names this cell.
    if (data && data != newData && data->GetCell() == this)
    {
        data->SetCell(nullptr);
    }
    data = newData;
    if (!data)
    {
        return;
    }
    // One cell at a time shows a record: the one that showed it before lets go, or it would outlive the record.
    if (PropertyCell* previous = data->GetCell(); previous && previous != this)
    {
        previous->Unbind();
    }
    // From here the record and the cell name each other, which lets whichever is destroyed first
    // clear the other's pointer.
    data->SetCell(this);
    keyLabel->SetText(GetLabelText(data->GetKey()));
}

void PropertyCell::ReportChange()
{
    // Callers store the new value before they come here, since the delegate is handed only the
    // record.
    if (delegate && data)
    {
        delegate->OnPropertyChanged(data);
    }
}

// --- PropertyTextCell ---

PropertyTextCell::PropertyTextCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record, float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    // The row is split at a whole unit and the right half takes the remainder: a width of 401
    // gives a label that ends at 192 and a value from 200 that is 201 wide.
    const float half = std::floor(cellWidth / 2);
    keyLabel->SetSize({half - kTextGap, kLineHeight});
    keyLabel->SetTextAlign(kAlignRight);

    const Rect valueRect(half, 0, cellWidth - half, kLineHeight);
    // Both the field and the box are made up front and held by reference, because only one of them
    // is in the control tree at a time. SetData picks which.
    field = MakeField(valueRect, this);
    field->SetName("field");
    valueBox = MakeRef<UIControl>(valueRect);
    valueBox->SetName("valueBox");
    ControlsFactory::CustomizeUneditablePropertyCell(valueBox.Get());
    valueText = valueBox->AddControl(MakeText({kTextGap, 0, valueRect.dx - 2 * kTextGap, valueRect.dy}, kAlignLeft));

    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [this] { OnTapped(); }});
    // The box lies over half of the row, so it gets the same handler as the row itself.
    valueBox->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [this] { OnTapped(); }});
    SetData(record);
}

void PropertyTextCell::SetData(PropertyCellData* newData)
{
    PropertyCell::SetData(newData);
    if (!data)
    {
        return;
    }

    std::wstring shown;
    switch (data->GetValueType())
    {
    case PropertyCellData::TYPE_FLOAT:
        // Three decimals are shown, so 0.5 reads "0.500".
        shown = Widen(Format("%.3f", data->GetFloat()));
        break;
    case PropertyCellData::TYPE_INT32:
        shown = Widen(Format("%d", data->GetInt()));
        break;
    default:
        shown = Widen(data->GetString());
        break;
    }
    // Both controls get the text, whichever is in the tree, so the swap below needs no further
    // update.
    field->SetText(shown);
    valueText->SetText(shown);

    UIControl* wanted = data->IsEditable() ? static_cast<UIControl*>(field.Get()) : valueBox.Get();
    UIControl* other = data->IsEditable() ? valueBox.Get() : static_cast<UIControl*>(field.Get());
    // A new cell has neither control in the tree yet, so this branch also does the first
    // insertion. When a recycled cell already shows the right one, nothing is moved.
    if (wanted->GetParent() != this)
    {
        // The field gives up the focus while it is still in place; a field outside the tree should
        // not go on receiving keys.
        ReleaseFocusOf(field.Get());
        other->RemoveFromParent();
        AddControl(wanted);
    }
}

void PropertyTextCell::OnTapped()
{
    // The parent tells which of the two controls is in use, in step with the swap in SetData.
    if (valueBox->GetParent() == this)
    {
        HintControl::ShowHint(this, valueText->GetText());
    }
    else if (field->GetParent() == this)
    {
        HintControl::ShowHint(this, field->GetText());
    }
}

void PropertyTextCell::DidAppear()
{
    ReleaseFocusOf(field.Get());
}

void PropertyTextCell::TextFieldShouldReturn(UITextField* textField)
{
    // Nothing is stored here. The text is read in TextFieldLostFocus, the one place that writes an
    // edit to the record.
    ReleaseFocusOf(textField);
}

void PropertyTextCell::TextFieldShouldCancel(UITextField* textField)
{
    // The record's value must be back in the field before the focus goes. In the opposite order
    // TextFieldLostFocus would read the rejected text and store it.
    SetData(data);
    ReleaseFocusOf(textField);
}

void PropertyTextCell::TextFieldLostFocus(UITextField* textField)
{
    if (!data)
    {
        return;
    }
    const std::string text = Narrow(textField->GetText());
    switch (data->GetValueType())
    {
    case PropertyCellData::TYPE_FLOAT:
        // As with the integers, a text without a number, such as "" or "-", is read as 0.
        data->SetFloat(std::strtof(text.c_str(), nullptr));
        break;
    case PropertyCellData::TYPE_INT32:
        data->SetInt(ToInt32(text));
        break;
    case PropertyCellData::TYPE_STRING:
        data->SetString(text);
        break;
    default:
        // Other value types are not edited as text, so neither the record nor the delegate hears
        // of it.
        return;
    }
    ReportChange();
}

// Judges text that is still being typed, so unfinished input such as "", "-" or "1." passes for a
// float. Types other than string, int32 and float accept nothing, not even an empty text.
bool PropertyTextCell::IsAcceptable(PropertyCellData::eValueType type, const std::wstring& text)
{
    if (type == PropertyCellData::TYPE_STRING)
    {
        return true;
    }
    if (type != PropertyCellData::TYPE_FLOAT && type != PropertyCellData::TYPE_INT32)
    {
        return false;
    }
    const std::size_t firstDot = text.find(L'.');
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t character = text[i];
        // A minus may stand only at the start and a dot only where the first one was found. In
        // "1.2.3" the first dot is at 1, so the one at 3 is refused; an int32 refuses "1.5"
        // altogether.
        const bool accepted = IsDigit(character) || (character == L'-' && i == 0) ||
                              (type == PropertyCellData::TYPE_FLOAT && character == L'.' && i == firstDot);
        if (!accepted)
        {
            return false;
        }
    }
    return true;
}

bool PropertyTextCell::TextFieldKeyPressed(UITextField* textField, int replacementLocation, int replacementLength,
                                           std::wstring& replacementText)
{
    // A negative length marks no replacement that could be applied to the text, so such a key
    // passes unfiltered.
    if (replacementLength < 0)
    {
        return true;
    }
    if (!data)
    {
        return false;
    }
    // The whole text as it would read after the change is tested, not just the new characters:
    // whether a "-" or "." is allowed depends on where it lands.
    return IsAcceptable(data->GetValueType(),
                        textField->GetAppliedChanges(replacementLocation, replacementLength, replacementText));
}

// --- PropertyBoolCell ---

PropertyBoolCell::PropertyBoolCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record, float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    const float half = std::floor(cellWidth / 2);
    keyLabel->SetSize({half - kTextGap, kLineHeight});
    keyLabel->SetTextAlign(kAlignRight);
    auto box = MakeRef<UICheckBox>(kCheckBoxSprite, Rect(half, 0, kLineHeight, kLineHeight));
    box->SetDelegate(this);
    box->SetName("checkBox");
    checkBox = AddControl(box);
    SetData(record);
}

void PropertyBoolCell::SetData(PropertyCellData* newData)
{
    PropertyCell::SetData(newData);
    // A record of another type leaves the box as it was; only its label and link change.
    if (data && data->GetValueType() == PropertyCellData::TYPE_BOOL)
    {
        checkBox->SetChecked(data->GetBool(), false);
    }
}

void PropertyBoolCell::ValueChanged(UICheckBox*, bool checked)
{
    if (!data)
    {
        return;
    }
    // The record is updated first, because SetData redraws the box from it and the delegate reads
    // it afterwards.
    data->SetBool(checked);
    SetData(data);
    ReportChange();
}

// --- PropertyComboboxCell ---

PropertyComboboxCell::PropertyComboboxCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record,
                                           float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    const float half = std::floor(cellWidth / 2);
    keyLabel->SetSize({half - kTextGap, kLineHeight});
    keyLabel->SetTextAlign(kAlignRight);
    // These items serve only the first record; SetData replaces them whenever the cell is reused.
    comboBox =
        AddControl(MakeRef<ComboBox>(Rect(half, 0, cellWidth - half, kLineHeight), this, record->GetStringVector()));
    comboBox->SetName("comboBox");
    SetData(record);
}

void PropertyComboboxCell::SetData(PropertyCellData* newData)
{
    PropertyCell::SetData(newData);
    if (data)
    {
        // The items go in before the index, which is a position in this record's own set.
        comboBox->SetNewItemsSet(data->GetStringVector());
        comboBox->SetSelectedIndex(data->GetItemIndex(), false);
    }
}

void PropertyComboboxCell::OnItemSelected(ComboBox* box, const std::string&, int index)
{
    if (!data)
    {
        return;
    }
    // The index is what the record keeps; the item's text is not needed, as it can be found again
    // in the record's items.
    data->SetItemIndex(index);
    box->SetSelectedIndex(index, false);
    ReportChange();
}

// --- PropertySectionCell, PropertyButtonCell, PropertySubsectionCell ---

PropertySectionCell::PropertySectionCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record, float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    ControlsFactory::CustomizePropertySectionCell(this);
    // The record is looked up when the tap comes, so a recycled title toggles the section it shows
    // now. Only the flag changes here; showing or hiding the section's rows is left to whoever
    // receives the report.
    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [this] {
                                         if (data)
                                         {
                                             data->SetIsSectionOpened(!data->GetIsSectionOpened());
                                             ReportChange();
                                         }
                                     }});
    SetData(record);
}

PropertyButtonCell::PropertyButtonCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record, float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    SetData(record);
}

void PropertyButtonCell::SetData(PropertyCellData* newData)
{
    PropertyCell::SetData(newData);
    ControlsFactory::CustomizePropertyButtonCell(this);
    // The handler of the previous record has to go before the next is added, or a recycled button
    // would run both.
    if (!action.IsEmpty())
    {
        RemoveEvent(EVENT_TOUCH_UP_INSIDE, action);
    }
    // This is a copy, kept so that the same message can be removed later. A message changed
    // through the record's GetMessage therefore reaches the button only at the next SetData.
    action = data ? data->GetMessage() : Message();
    if (!action.IsEmpty())
    {
        AddEvent(EVENT_TOUCH_UP_INSIDE, action);
    }
}

PropertySubsectionCell::PropertySubsectionCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record,
                                               float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    // A subsection is a plain title: unlike a section it gets no tap handler and reports nothing.
    ControlsFactory::CustomizePropertySubsectionCell(this);
    SetData(record);
}

// --- PropertySliderCell ---

PropertySliderCell::PropertySliderCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record, float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    const float half = std::floor(cellWidth / 2);
    // The slider's line starts a quarter in, rounded so that the part to its right is whole: 401
    // gives 401 - 300 = 101.
    const float quarterIn = cellWidth - std::floor(3 * cellWidth / 4); // W - 3W/4
    keyLabel->SetSize({half, kLineHeight});

    float margin = 0;
    // The flag of the record the cell is built with decides whether the range is shown; SetData
    // goes by the two pointers.
    if (record->GetBool())
    {
        margin = kRangeTextWidth;
        minText = AddControl(MakeText({quarterIn, kLineHeight, kRangeTextWidth, kLineHeight}, kAlignRight));
        maxText =
            AddControl(MakeText({cellWidth - kRangeTextWidth, kLineHeight, kRangeTextWidth, kLineHeight}, kAlignLeft));
    }

    // The margin is taken off both ends. In a row 400 wide with the range shown, the minimum spans
    // 100 to 180, the track 180 to 320 and the maximum 320 to 400; without it the track runs from
    // 100 to 400.
    auto track = MakeRef<UISliderWithText>(
        Rect(quarterIn + margin, kLineHeight, cellWidth - quarterIn - 2 * margin, kLineHeight));
    // The part below the thumb takes the filled frame and the part above it the empty one; apart
    // from that both are set up alike.
    for (auto [background, frame] : {std::pair{track->GetMinBackground(), kFilledTrackFrame},
                                     std::pair{track->GetMaxBackground(), kEmptyTrackFrame}})
    {
        background->SetSprite(kSliderTrackSprite, frame);
        background->SetDrawType(UIControlBackground::DRAW_STRETCH_HORIZONTAL);
        background->SetLeftRightStretchCap(kTrackCap);
    }
    track->GetThumb()->SetSprite(kSliderThumbSprite, 0);
    track->AddEvent(EVENT_VALUE_CHANGED, {this, [this] { OnSliderValueChanged(); }});
    track->SetName("slider");
    slider = AddControl(track);
    SetData(record);
}

void PropertySliderCell::SetData(PropertyCellData* newData)
{
    PropertyCell::SetData(newData);
    if (!data)
    {
        return;
    }
    // Both are null when the cell was built without the range.
    if (minText && maxText)
    {
        minText->SetText(Widen(Format("%.2f", data->GetSliderMinValue())));
        maxText->SetText(Widen(Format("%.2f", data->GetSliderMaxValue())));
    }
    // The slider reports values set from code as well; showing a record is not an edit.
    showing = true;
    slider->SetMinMaxValue(data->GetSliderMinValue(), data->GetSliderMaxValue());
    slider->SetValue(data->GetSliderValue());
    // Has to be cleared again, or OnSliderValueChanged would ignore every later drag.
    showing = false;
}

void PropertySliderCell::OnSliderValueChanged()
{
    // SetData below sets the slider again, and the event that raises comes back to this method.
    // `showing` stops it here; without it the two would keep calling each other.
    if (showing || !data)
    {
        return;
    }
    data->SetSliderValue(slider->GetValue());
    SetData(data);
    ReportChange();
}

// --- PropertyColorCell ---

PropertyColorCell::PropertyColorCell(PropertyCellDelegate* cellDelegate, PropertyCellData* record, float cellWidth)
    : PropertyCell(cellDelegate, {0, 0, cellWidth, GetHeightForWidth(cellWidth)}, record)
{
    keyLabel->SetSize({cellWidth, kLineHeight});

    constexpr std::pair<const wchar_t*, Color> kLetters[kColorComponents] = {
        {L"R", {1, 0, 0, 1}}, {L"G", {0, 1, 0, 1}}, {L"B", {0, 0, 1, 1}}, {L"A", {0, 0, 0, 1}}};
    for (int i = 0; i < kColorComponents; ++i)
    {
        const float x = kColorFieldsLeft + kColorFieldStep * static_cast<float>(i);
        auto letter = MakeText({x, kLineHeight, 15, kColorLineHeight}, kAlignLeft);
        letter->SetText(kLetters[i].first);
        letter->SetTextColor(kLetters[i].second);
        AddControl(letter);
        fields[static_cast<std::size_t>(i)] = AddControl(MakeField({x + 20, kLineHeight, 50, kColorLineHeight}, this));
        // The field is named after its letter, so the four can be told apart by name.
        fields[static_cast<std::size_t>(i)]->SetName(Narrow(kLetters[i].first));
    }
    auto colorSwatch = MakeRef<UIControl>(kSwatchRect);
    colorSwatch->GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
    colorSwatch->SetName("swatch");
    swatch = AddControl(colorSwatch);
    SetData(record);
}

void PropertyColorCell::SetData(PropertyCellData* newData)
{
    PropertyCell::SetData(newData);
    if (!data || data->GetValueType() != PropertyCellData::TYPE_COLOR)
    {
        return;
    }
    const Color& color = data->GetColor();
    const float components[kColorComponents] = {color.r, color.g, color.b, color.a};
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        // Adding a half before the cut rounds to the nearest whole number: 0.5 becomes 128, and 1
        // gives 255.5 and so 255.
        const int shown = static_cast<int>(components[i] * kComponentScale + 0.5f);
        fields[i]->SetText(Widen(Format("%d", shown)));
    }
    // The swatch is painted opaque, so the colour stays visible even when the alpha is 0.
    swatch->GetBackground()->SetColor({color.r, color.g, color.b, 1});
}

void PropertyColorCell::DidAppear()
{
    // A row comes into view with none of its fields being edited.
    for (UITextField* field : fields)
    {
        ReleaseFocusOf(field);
    }
}

void PropertyColorCell::TextFieldShouldReturn(UITextField* field)
{
    ReleaseFocusOf(field);
}

void PropertyColorCell::TextFieldShouldCancel(UITextField* field)
{
    // Puts all four components back from the record before the focus goes, since
    // TextFieldLostFocus reads every field.
    SetData(data);
    ReleaseFocusOf(field);
}

void PropertyColorCell::TextFieldLostFocus(UITextField*)
{
    if (!data)
    {
        return;
    }
    float components[kColorComponents] = {};
    // All four fields are read, whichever one lost the focus, and the colour is stored as a whole.
    // An empty field counts as 0, and 128 becomes about 0.502, which SetData shows as 128 again.
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        components[i] = static_cast<float>(ToInt32(Narrow(fields[i]->GetText()))) / kComponentScale;
    }
    const Color color(components[0], components[1], components[2], components[3]);
    data->SetColor(color);
    swatch->GetBackground()->SetColor({color.r, color.g, color.b, 1});
    ReportChange();
}

bool PropertyColorCell::IsAcceptable(const std::wstring& text)
{
    // This test comes first for the sake of `stoi` below: at most three digits cannot overflow,
    // and nothing but digits can reach it.
    if (text.size() > kComponentDigits || !std::ranges::all_of(text, IsDigit))
    {
        return false;
    }
    // An empty text is let through so that a field can be cleared while typing, and it must not
    // reach `stoi`, which throws on it. "255" passes and "256" is refused.
    return text.empty() || std::stoi(text) < kComponentLimit;
}

bool PropertyColorCell::TextFieldKeyPressed(UITextField* field, int replacementLocation, int replacementLength,
                                            std::wstring& replacementText)
{
    if (replacementLength < 0)
    {
        return true;
    }
    // The filter is the same for all four components and needs no record, so unlike the text row
    // it does not look at `data`.
    return IsAcceptable(field->GetAppliedChanges(replacementLocation, replacementLength, replacementText));
}
