/*
 * Lays out headers, bars and number rows in one or more columns inside a scroll view. Each Add
 * method takes a row from the pool of its kind, fills it and hands it to Append, which places it
 * at the current height of its column and adds the row's height to that column. Clear resets the
 * counters and heights but keeps the row objects, so the next fill uses them again. RecalcSize
 * moves an invisible spacer below the tallest column before the content size is worked out.
 */
#include "Classes/Hangar/Params/UIHangarParamsTable.h"

#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIHangarParamsTable);

namespace
{
/// On either side of each column, when there are several.
constexpr float kColumnMargin = 30;
constexpr float kPadding = 10;
constexpr float kIndent = 30;
constexpr float kArrowGap = 5;
// Applies to number rows, in the unit shown: a change of 0.005 is hidden, one of 0.02 is not.
constexpr float kSmallestChange = 0.01f;

constexpr int kBetterArrowFrame = 0;
constexpr int kWorseArrowFrame = 1;

// Adding a half before the cast rounds to the nearest: 30 on a scale from 10 to 50 gives 50.5 and
// so 50. The test against 1 sends negative results to 0, and also the NaN that comes from equal
// bounds with a value on them.
int ToPercent(float value, float min, float max)
{
    const float percent = (value - min) * (100 / (max - min)) + 0.5f;
    return percent >= 1 ? static_cast<int>(std::min(percent, 100.0f)) : 0;
}

void SetX(UIControl* control, float x)
{
    control->SetPosition({x, control->GetPosition().y});
}

void HideChange(const ControlBinder& row)
{
    row.SetVisible("deltaValue", false);
    row.SetVisible("deltaValueUpDown", false);
}

/// Puts the size of a change and its arrow to the left of `right`, and returns where that text begins.
float ShowChange(const ControlBinder& row, float right, const std::wstring& text, bool better, bool higherIsBetter)
{
    UIControl* arrow = row.Get("deltaValueUpDown");
    const float arrowLeft = right - arrow->GetSize().x;
    arrow->SetVisible(true);
    SetX(arrow, arrowLeft);
    arrow->SetSpriteFrame(better ? kBetterArrowFrame : kWorseArrowFrame);
    // Its colour tells whether the change is good; it points the way the figure goes.
    arrow->GetBackground()->SetModification(higherIsBetter ? ESM_NONE : ESM_VFLIP);

    auto* label = row.Get<UIStaticText>("deltaValue");
    label->SetVisible(true);
    SetX(label, arrowLeft - label->GetSize().x);
    label->SetText(text);
    label->SetTextColor(better ? UIHangarParamsTable::GREEN_COLOR : UIHangarParamsTable::RED_COLOR);
    // Counts back from the arrow by the width of the text, not of the label's box, which fits text
    // aligned to the right.
    return arrowLeft - label->GetTextSize().x;
}

/// A name that does not fit before `right` wraps, and the row grows with it.
void ShowName(UIControl* row, float left, float right, float lineHeight)
{
    auto* name = ControlBinder(row).Get<UIStaticText>("name");
    // The width goes in before the text, so that the line count below is taken for this width.
    name->SetRect({left, 0, right - left - kPadding, lineHeight});
    name->SetText(LocalizedString(row->GetName()));

    // At least one line is counted, so the row never gets lower than `lineHeight`. Two lines of 20
    // make it 40 high.
    const float height = lineHeight * static_cast<float>(std::max(name->GetLineCount(), 1));
    name->SetSize({name->GetSize().x, height});
    row->SetSize({row->GetSize().x, height});
}
} // namespace

// A `columnCount` of 0 or less still makes one column. The size of `columnHeights` is the column
// count from here on.
UIHangarParamsTable::UIHangarParamsTable(const Rect& rect, int columnCount)
    : UIControl(rect)
    , columnHeights(std::max(columnCount, 1))
{
    SetInputEnabled(false, false);
    GetBackground()->SetColorInheritType(UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);

    const ControlBinder ui = ControlBinder::Load(this, "HangarParamsTable.yaml");
    headers.prototype = ui.Get("HeaderPrototype");
    bars.prototype = ui.Get("BarParamPrototype");
    numbers.prototype = ui.Get("NumberParamPrototype");
    // The prototypes leave the tree and are kept by the pools' references; the rows shown are
    // clones of them.
    for (const RowPool* pool : {&headers, &bars, &numbers})
    {
        pool->prototype->RemoveFromParent();
    }

    bottomSpacer = MakeRef<UIControl>(Rect(0, 0, rect.dx, numbers.prototype->GetSize().y));
    bottomSpacer->SetVisible(false);
    bottomSpacer->SetInputEnabled(false);
    BindScrollView();
}

// Looks the controls up by name to renew the plain `scrollView` pointer, which is why CopyDataFrom
// calls it as well as the constructor. Clear comes last, as it needs both that pointer and
// `bottomSpacer`.
void UIHangarParamsTable::BindScrollView()
{
    const ControlBinder ui(this);
    scrollView = ui.Get<UIScrollView>("scroll");
    auto* scrollBar = ui.Get<UIScrollBar>("scrollBar");
    scrollBar->SetOrientation(UIScrollBar::ORIENTATION_VERTICAL);
    scrollBar->SetDelegate(scrollView);
    Clear();
}

// Changes the prototype alone. Rows already cloned into the pool keep their colour, even when they
// are used again after Clear.
void UIHangarParamsTable::SetParamNameColor(const Color& color)
{
    ControlBinder(numbers.prototype.Get()).Get<UIStaticText>("name")->SetTextColor(color);
}

void UIHangarParamsTable::Clear()
{
    // The pooled rows live on, so a row pointer obtained before this call may soon show another
    // figure.
    headers.used = bars.used = numbers.used = 0;
    std::ranges::fill(columnHeights, 0.0f);
    changes.clear();

    scrollView->RemoveAllControls();
    // The spacer was removed with the rows, so it goes back in, at the top until RecalcSize moves
    // it.
    bottomSpacer->SetPosition({});
    scrollView->AddControl(bottomSpacer);
}

void UIHangarParamsTable::AddHeader(const std::string& key, int column)
{
    UIControl* row = TakeRow(headers, key);
    ControlBinder(row).SetText("title", LocalizedString(key));
    Append(row, column);
}

void UIHangarParamsTable::AddParamGroupTitle(const std::string& key, int column)
{
    UIControl* row = TakeRow(numbers, key);
    // A group title is a number row without its value. AddNumberRow makes the value visible again,
    // because it may be given this same row after a Clear.
    ControlBinder(row).SetVisible("value", false);
    ShowName(row, kPadding, row->GetSize().x, numbers.prototype->GetSize().y);
    Append(row, column);
}

void UIHangarParamsTable::AddBarParam(const std::string& key, float current, float reference, float compared,
                                      float potential, float min, float max, int iconFrame, int column)
{
    UIControl* row = TakeRow(bars, key);
    const ControlBinder ui(row);
    ui.SetText("name", LocalizedString(key));
    ui.Get("icon")->SetSpriteFrame(iconFrame);

    const auto onBar = [min, max](float value) { return static_cast<float>(ToPercent(value, min, max)); };
    ui.Get<UIHangarTankBaseParamBar>("progressBar")
        ->SetValue(onBar(current), onBar(reference), onBar(compared), onBar(potential));

    const int percent = ToPercent(compared, min, max);
    auto* value = ui.Get<UIStaticText>("value");
    value->SetText(Format(L"%d%%", percent));

    // Both sides are rounded before the subtraction, so the change agrees with the percentages:
    // 50.4 and 54.6 become 50 and 55, a change of 5. A difference lost in rounding shows no arrow.
    const int change = percent - ToPercent(current, min, max);
    changes.push_back({row, change, true});
    if (change == 0)
    {
        HideChange(ui);
    }
    else
    {
        // Measured in the coordinates of the parent of `value`: a right edge at 300 and a text 40
        // wide give 260.
        const float textLeft = value->GetRect().GetRight() - value->GetTextSize().x;
        ShowChange(ui, textLeft, Format(L"%d", std::abs(change)), change > 0, true);
    }
    Append(row, column);
}

std::vector<UIControl*> UIHangarParamsTable::GetBarRows() const
{
    std::vector<UIControl*> rows;
    // Rows from `used` onwards are left from an earlier fill and are not part of the table now.
    for (std::size_t index = 0; index < bars.used; ++index)
    {
        rows.push_back(bars.rows[index].Get());
    }
    return rows;
}

std::vector<UIControl*> UIHangarParamsTable::GetRows() const
{
    std::vector<UIControl*> rows;
    for (const RowPool* pool : {&headers, &bars, &numbers})
    {
        for (std::size_t index = 0; index < pool->used; ++index)
        {
            rows.push_back(pool->rows[index].Get());
        }
    }
    return rows;
}

void UIHangarParamsTable::AddNumberParam(const std::string& key, float current, float compared, int precision,
                                         bool higherIsBetter, bool indented, int column)
{
    AddNumberRow(key, ConversionUtils::FormatNumber(compared, precision), compared - current, precision, higherIsBetter,
                 indented, column);
}

void UIHangarParamsTable::AddNumberRange(const std::string& key, float current, float compared, float spread,
                                         int column)
{
    // A `compared` of 200 with a `spread` of 0.25 reads "150 - 250". The change is taken between
    // the middle values.
    const std::wstring range = Format(L"%.0f - %.0f", (1 - spread) * compared, (1 + spread) * compared);
    AddNumberRow(key, range, compared - current, 0, true, false, column);
}

void UIHangarParamsTable::AddNumberRow(const std::string& key, const std::wstring& text, float change, int precision,
                                       bool higherIsBetter, bool indented, int column)
{
    UIControl* row = TakeRow(numbers, key);
    const ControlBinder ui(row);
    // Kept in whole units, cut towards zero: 2.7 is stored as 2, while the row shows the change
    // from the full value.
    changes.push_back({row, static_cast<int>(change), higherIsBetter});

    auto* value = ui.Get<UIStaticText>("value");
    value->SetVisible(true);
    value->SetText(text);

    // Within `value`, whose children show the change.
    float textLeft = value->GetSize().x - value->GetTextSize().x;
    if (std::abs(change) > kSmallestChange)
    {
        // A change is good when its direction is the wanted one: a drop with `higherIsBetter`
        // false compares false with false, which gives true.
        textLeft = ShowChange(ui, textLeft - kArrowGap, ConversionUtils::FormatNumber(std::abs(change), precision),
                              (change > 0) == higherIsBetter, higherIsBetter);
    }
    else
    {
        HideChange(ui);
    }

    // Adding the position of `value` turns `textLeft` into the row's coordinates, so the name ends
    // before the figures begin.
    ShowName(row, indented ? kIndent : kPadding, value->GetPosition().x + textLeft, numbers.prototype->GetSize().y);
    Append(row, column);
}

void UIHangarParamsTable::RecalcSize()
{
    bottomSpacer->SetPosition({0, std::ranges::max(columnHeights)});
    scrollView->RecalculateContentSize();
}

RefPtr<UIControl> UIHangarParamsTable::Clone()
{
    return CloneInto(MakeRef<UIHangarParamsTable>(GetRect(), GetColumnCount()));
}

void UIHangarParamsTable::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    BindScrollView();
}

// Two columns in a width of 600 have 300 each, less 30 on both sides, which leaves rows of 240. A
// single column has no margins.
float UIHangarParamsTable::GetRowWidth() const
{
    const float width = GetSize().x;
    return GetColumnCount() == 1 ? width : width / static_cast<float>(GetColumnCount()) - 2 * kColumnMargin;
}

/// The anchors of the prototype fit the row's parts to its width.
UIControl* UIHangarParamsTable::TakeRow(RowPool& pool, const std::string& key)
{
    if (pool.used == pool.rows.size())
    {
        pool.rows.push_back(pool.prototype->Clone());
    }
    UIControl* row = pool.rows[pool.used++].Get();
    row->SetName(key);
    // The height is set again because ShowName may have stretched this row in an earlier use.
    row->SetSize({GetRowWidth(), pool.prototype->GetSize().y});
    return row;
}

void UIHangarParamsTable::Append(UIControl* row, int column)
{
    const float margin = GetColumnCount() == 1 ? 0 : kColumnMargin;
    // `at` throws for a column that the table does not have.
    float& height = columnHeights.at(column);
    // With rows of 240 and margins of 30, column 1 starts at 1 * (240 + 60) + 30 = 330.
    row->SetPosition({static_cast<float>(column) * (GetRowWidth() + 2 * margin) + margin, height});
    height += row->GetSize().y;
    scrollView->AddControl(row);
}
