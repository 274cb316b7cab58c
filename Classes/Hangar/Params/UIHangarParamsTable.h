#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIScrollView;
}

/// A scrolling table of figures, each of which can show how it would change. Fill it between `Clear` and `RecalcSize`.
/// Every `key` is a string key, and also the name of its row.
class UIHangarParamsTable final : public Pelma::UIControl
{
public:
    /// One for each bar row and each number row.
    struct BarInfo
    {
        Pelma::UIControl* row;
        int change;
        bool higherIsBetter;
    };

    static constexpr Pelma::Color RED_COLOR{1, 0, 0};
    static constexpr Pelma::Color GREEN_COLOR{0, 1, 0};

    explicit UIHangarParamsTable(const Pelma::Rect& rect = {}, int columnCount = 1);

    int GetColumnCount() const { return static_cast<int>(columnHeights.size()); }
    /// For the number rows that are made from now on.
    void SetParamNameColor(const Pelma::Color& color);

    void Clear();
    void AddHeader(const std::string& key, int column);
    void AddParamGroupTitle(const std::string& key, int column);
    /// The values are shown as percentages of the way from `min` to `max`.
    void AddBarParam(const std::string& key, float current, float reference, float compared, float potential, float min,
                     float max, int iconFrame, int column);
    void AddNumberParam(const std::string& key, float current, float compared, int precision, bool higherIsBetter,
                        bool indented, int column);
    /// `spread` is the fraction by which the value may fall to either side.
    void AddNumberRange(const std::string& key, float current, float compared, float spread, int column);
    void RecalcSize();

    const std::vector<BarInfo>& GetChanges() const { return changes; }
    /// Those made by `AddBarParam` since the last `Clear`, in order.
    std::vector<Pelma::UIControl*> GetBarRows() const;
    /// Every row made since the last `Clear`: headers, bars and figures.
    std::vector<Pelma::UIControl*> GetRows() const;

    /// The copy has no rows.
    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    /// The rows of one kind. They are used again after `Clear`.
    struct RowPool
    {
        Pelma::RefPtr<Pelma::UIControl> prototype;
        Children rows;
        std::size_t used = 0;
    };

    void BindScrollView();
    float GetRowWidth() const;
    Pelma::UIControl* TakeRow(RowPool& pool, const std::string& key);
    void Append(Pelma::UIControl* row, int column);
    void AddNumberRow(const std::string& key, const std::wstring& text, float change, int precision,
                      bool higherIsBetter, bool indented, int column);

    Pelma::UIScrollView* scrollView = nullptr; // a child
    Pelma::RefPtr<Pelma::UIControl> bottomSpacer;
    RowPool headers;
    RowPool bars;
    RowPool numbers;
    std::vector<float> columnHeights;
    std::vector<BarInfo> changes;
};
