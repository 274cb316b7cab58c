/*
 * Turns a flat run of keyed property records into the rows of a scrolling list and passes the
 * player's edits on to a delegate. A section owns the records after it only through a count, so a
 * closed one is skipped by jumping that many places. The row count, row heights and cells the list
 * asks for all rest on this jump and must agree. Edits go from a cell into its record and on
 * through OnPropertyChanged, while the owner's setters go from record to visible cell.
 */
#include "Classes/Options/Screens/PropertyList/PropertyList.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/Options/Screens/PropertyList/PropertyCells.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

namespace
{
constexpr Color kListColor(0.5f, 0.5f, 0.5f, 0.5f);
constexpr int kUnusedCellWidth = 20;

RefPtr<PropertyCell> CreateCell(PropertyCellDelegate* delegate, PropertyCellData* data, float width)
{
    switch (data->GetCellKind())
    {
    case PropertyCellData::CELL_TEXT:
        return MakeRef<PropertyTextCell>(delegate, data, width);
    case PropertyCellData::CELL_SWITCH:
        return MakeRef<PropertyBoolCell>(delegate, data, width);
    case PropertyCellData::CELL_CHOICE:
        return MakeRef<PropertyComboboxCell>(delegate, data, width);
    case PropertyCellData::CELL_SECTION:
        return MakeRef<PropertySectionCell>(delegate, data, width);
    case PropertyCellData::CELL_BUTTON:
        return MakeRef<PropertyButtonCell>(delegate, data, width);
    case PropertyCellData::CELL_COLOR:
        return MakeRef<PropertyColorCell>(delegate, data, width);
    case PropertyCellData::CELL_SUBSECTION:
        return MakeRef<PropertySubsectionCell>(delegate, data, width);
    case PropertyCellData::CELL_SLIDER:
        return MakeRef<PropertySliderCell>(delegate, data, width);
    case PropertyCellData::CELL_UNSET:
        break;
    }
    return nullptr;
}

// Works from the kind alone, so a row can be measured without a cell. A new kind of another height
// needs its own case, or its row is given one line.
float HeightOf(PropertyCellData::eCellKind kind, float width)
{
    switch (kind)
    {
    case PropertyCellData::CELL_BUTTON:
        return PropertyButtonCell::GetHeightForWidth(width);
    case PropertyCellData::CELL_SLIDER:
        return PropertySliderCell::GetHeightForWidth(width);
    case PropertyCellData::CELL_COLOR:
        return PropertyColorCell::GetHeightForWidth(width);
    default:
        return PropertyCell::kLineHeight;
    }
}

/// How many properties a row stands for: a closed section hides its followers.
std::size_t Span(const PropertyCellData& data)
{
    const bool closedSection = data.GetValueType() == PropertyCellData::TYPE_SECTION && !data.GetIsSectionOpened();
    // The count includes the section itself, so a closed section with two properties has a count
    // of 3 and the walk lands on the record after them. The floor of 1 matters because
    // ElementsCount and PropertyOfRow advance by this value: a step of zero would never end their
    // loops.
    return closedSection ? static_cast<std::size_t>(std::max(data.GetSectionElementsCount(), 1)) : 1;
}
} // namespace

PropertyList::PropertyList(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    InitAfterYaml();
}

PropertyList::~PropertyList()
{
    // A record that dies lets go of its cell.
    properties.clear();
    byKey.clear();
    currentSection = nullptr;
    if (list)
    {
        // Unhooked before the refresh, so that the list does not ask a half-destroyed object for
        // rows.
        list->SetDelegate(nullptr);
        list->Refresh();
    }
}

void PropertyList::LoadFromYamlNode(const LayoutNode&, UIYamlLoader&)
{
    // The constructor has already built a list from the rect it was given; this replaces it with
    // one of the control's present size. Nothing is read from the node here.
    InitAfterYaml();
}

void PropertyList::InitAfterYaml()
{
    GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
    GetBackground()->SetColor(kListColor);
    if (list)
    {
        list->SetDelegate(nullptr);
        RemoveControl(list.Get());
    }
    list = MakeRef<UIList>(Rect(0, 0, GetSize().x, GetSize().y), UIList::ORIENTATION_VERTICAL);
    ControlsFactory::SetScrollbar(list.Get(), true);
    list->SetDelegate(this);
    AddControl(list.Get());
    list->AnchorToParentEdges();
    // Records added earlier stay, but no section is current any more: properties added from here
    // on belong to none until the next AddSection.
    currentSection = nullptr;
}

PropertyCellData* PropertyList::AddNew(PropertyCellData::eValueType type, PropertyCellData::eCellKind kind,
                                       const std::string& key, int editableType)
{
    const auto data = MakeRef<PropertyCellData>(type, kind);
    AddProperty(data.Get(), key, editableType);
    return data.Get();
}

void PropertyList::AddStringProperty(const std::string& key, int editableType)
{
    AddNew(PropertyCellData::TYPE_STRING, PropertyCellData::CELL_TEXT, key, editableType);
}

void PropertyList::AddIntProperty(const std::string& key, int editableType)
{
    AddNew(PropertyCellData::TYPE_INT32, PropertyCellData::CELL_TEXT, key, editableType);
}

void PropertyList::AddFloatProperty(const std::string& key, int editableType)
{
    AddNew(PropertyCellData::TYPE_FLOAT, PropertyCellData::CELL_TEXT, key, editableType);
}

void PropertyList::AddBoolProperty(const std::string& key, int editableType)
{
    AddNew(PropertyCellData::TYPE_BOOL, PropertyCellData::CELL_SWITCH, key, editableType);
}

void PropertyList::AddComboProperty(const std::string& key, const std::vector<std::string>& items, int editableType)
{
    const auto data = MakeRef<PropertyCellData>(PropertyCellData::TYPE_CHOICE, PropertyCellData::CELL_CHOICE);
    data->SetStringVector(items);
    AddProperty(data.Get(), key, editableType);
}

void PropertyList::AddColorProperty(const std::string& key, int editableType)
{
    AddNew(PropertyCellData::TYPE_COLOR, PropertyCellData::CELL_COLOR, key, editableType);
}

void PropertyList::AddSection(const std::string& key, bool opened)
{
    const auto data = MakeRef<PropertyCellData>(PropertyCellData::TYPE_SECTION, PropertyCellData::CELL_SECTION);
    data->SetIsSectionOpened(opened);
    // The section is counted among its own elements.
    currentSection = data.Get();
    // The previous section stops growing here, since AddProperty raises only the count of
    // currentSection. With counts starting at 0, a section and the two properties after it end at
    // 3.
    AddProperty(data.Get(), key, EDITABLE);
}

void PropertyList::AddSliderProperty(const std::string& key, bool showRange)
{
    const auto data = MakeRef<PropertyCellData>(PropertyCellData::TYPE_SLIDER, PropertyCellData::CELL_SLIDER);
    // Placeholder range and value until SetSliderPropertyValue gives the real ones. The record's
    // bool holds the showRange choice, not a value.
    data->SetSliderValue(0, 1, 0.5f);
    data->SetBool(showRange);
    AddProperty(data.Get(), key, EDITABLE);
}

void PropertyList::AddProperty(PropertyCellData* data, const std::string& key, int editableType)
{
    data->SetKey(key);
    data->SetEditable(editableType == EDITABLE);
    data->SetIndex(static_cast<std::int32_t>(properties.size()));
    properties.emplace_back(data);
    // A repeated key takes over the map entry. The older record keeps its row, but GetProperty and
    // the setters no longer reach it.
    byKey[key] = data;
    if (currentSection)
    {
        // Has to come before the refresh: with the count of a closed section one short, the new
        // property would show up as a row below it.
        currentSection->SetSectionElementsCount(currentSection->GetSectionElementsCount() + 1);
    }
    list->Refresh();
}

PropertyCellData* PropertyList::GetProperty(const std::string& key) const
{
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

void PropertyList::Show(PropertyCellData* data)
{
    if (PropertyCell* cell = data->GetCell())
    {
        cell->SetData(data);
    }
}

// Like the setters below, it writes the record first and then has the cell read it again, so a row
// without a cell keeps the new value too. The caller picks the setter that fits the property's
// type.
void PropertyList::SetStringPropertyValue(const std::string& key, const std::string& value)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetString(value);
        Show(data);
    }
}

void PropertyList::SetIntPropertyValue(const std::string& key, std::int32_t value)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetInt(value);
        Show(data);
    }
}

void PropertyList::SetFloatPropertyValue(const std::string& key, float value)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetFloat(value);
        Show(data);
    }
}

void PropertyList::SetBoolPropertyValue(const std::string& key, bool value)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetBool(value);
        Show(data);
    }
}

void PropertyList::SetComboPropertyIndex(const std::string& key, std::int32_t index)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetItemIndex(index);
        Show(data);
    }
}

void PropertyList::SetColorPropertyValue(const std::string& key, const Color& value)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetColor(value);
        Show(data);
    }
}

void PropertyList::SetSliderPropertyValue(const std::string& key, float min, float max, float value)
{
    if (PropertyCellData* data = GetProperty(key))
    {
        data->SetSliderValue(min, max, value);
        Show(data);
    }
}

// Walks from the first record, counting rows and jumping by Span. Take a lone property at 0, a
// closed section at 1 with two properties, and another section, with nothing in it, at 4: row 0
// gives 0, row 1 gives 1, and row 2 gives 4, because 1 + 3 = 4. A negative row or one past the
// last gives nothing.
std::optional<std::size_t> PropertyList::PropertyOfRow(int row) const
{
    std::size_t property = 0;
    for (int shown = 0; property < properties.size(); ++shown)
    {
        if (shown == row)
        {
            return property;
        }
        property += Span(*properties[property]);
    }
    return std::nullopt;
}

int PropertyList::ElementsCount(UIList*)
{
    int rows = 0;
    for (std::size_t property = 0; property < properties.size(); property += Span(*properties[property]))
    {
        ++rows;
    }
    return rows;
}

RefPtr<UIListCell> PropertyList::CellAtIndex(UIList* fromList, int row)
{
    const std::optional<std::size_t> property = PropertyOfRow(row);
    if (!property)
    {
        return nullptr;
    }
    PropertyCellData* data = properties[*property].Get();
    RefPtr<PropertyCell> cell;
    // Cells are recycled by the type name of their kind, and the cast below relies on a cell of
    // that name having the class CreateCell would make.
    if (RefPtr<UIListCell> reusable = fromList->GetReusableCell(PropertyCell::GetTypeName(data->GetCellKind())))
    {
        cell = RefPtr<PropertyCell>(static_cast<PropertyCell*>(reusable.Get()));
        cell->SetData(data);
    }
    else
    {
        cell = CreateCell(this, data, GetSize().x);
    }
    if (!cell)
    {
        return nullptr;
    }
    // Set for new and recycled cells alike, since a recycled one still bears the key of its former
    // row.
    cell->SetName(data->GetKey());
    return cell;
}

int PropertyList::CellWidth(UIList*, int)
{
    return kUnusedCellWidth;
}

int PropertyList::CellHeight(UIList*, int row)
{
    const std::optional<std::size_t> property = PropertyOfRow(row);
    // A row past the end is measured as a text row, one line high.
    const auto kind = property ? properties[*property]->GetCellKind() : PropertyCellData::CELL_TEXT;
    return static_cast<int>(HeightOf(kind, GetSize().x));
}

void PropertyList::OnCellSelected(UIList*, UIListCell*) {}

void PropertyList::OnPropertyChanged(PropertyCellData* data)
{
    if (!delegate)
    {
        return;
    }
    const std::string& key = data->GetKey();
    switch (data->GetValueType())
    {
    case PropertyCellData::TYPE_STRING:
        // Only a text row edits a string; other rows that hold one report nothing.
        if (data->GetCellKind() == PropertyCellData::CELL_TEXT)
        {
            delegate->OnStringPropertyChanged(this, key, data->GetString());
        }
        break;
    case PropertyCellData::TYPE_INT32:
        delegate->OnIntPropertyChanged(this, key, data->GetInt());
        break;
    case PropertyCellData::TYPE_FLOAT:
        delegate->OnFloatPropertyChanged(this, key, data->GetFloat());
        break;
    case PropertyCellData::TYPE_BOOL:
        delegate->OnBoolPropertyChanged(this, key, data->GetBool());
        break;
    case PropertyCellData::TYPE_CHOICE:
    {
        const std::vector<std::string>& items = data->GetStringVector();
        const std::int32_t index = data->GetItemIndex();
        // The index may lie outside the items, for SetComboPropertyIndex does not compare it with
        // them. With 3 items, index 2 passes the third text, while -1 or 3 is still reported but
        // with an empty text.
        const bool known = index >= 0 && static_cast<std::size_t>(index) < items.size();
        delegate->OnComboIndexChanged(this, key, index, known ? items[static_cast<std::size_t>(index)] : std::string());
        break;
    }
    case PropertyCellData::TYPE_COLOR:
        delegate->OnColorPropertyChanged(this, key, data->GetColor());
        break;
    case PropertyCellData::TYPE_SECTION:
        delegate->OnSectionExpanded(this, key, data->GetIsSectionOpened());
        // Opening or closing a section changes what Span returns for it, and so the number of
        // rows; the list has to ask again.
        list->Refresh();
        break;
    case PropertyCellData::TYPE_SLIDER:
        delegate->OnSliderPropertyChanged(this, key, data->GetSliderValue());
        break;
    case PropertyCellData::TYPE_NONE:
        break;
    }
}

RefPtr<PropertyList> CreatePropertyList()
{
    return MakeRef<PropertyList>();
}

// Constructed during static initialization, which lets layouts create the control by name. Nothing
// refers to the object afterwards, hence the attribute.
[[maybe_unused]] static const ObjectRegistrator propertyListRegistrator(
    "PropertyList", []() -> RefPtr<BaseObject> { return CreatePropertyList(); }, typeid(PropertyList));
