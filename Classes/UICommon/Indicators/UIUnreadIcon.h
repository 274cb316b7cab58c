#pragma once

#include "Engine/UI/Controls/UIStaticText.h"

/// A badge with a count. It is not drawn while the count is 0.
class UIUnreadIcon : public Pelma::UIStaticText
{
public:
    static const Pelma::Color GREEN_COLOR;
    static const Pelma::Color RED_COLOR;
    static const Pelma::Color SQUAD_UNREAD_ICON_COLOR;
    static const Pelma::Color NEWS_UNREAD_ICON_COLOR;

    explicit UIUnreadIcon(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void SetCount(int newCount);
    /// -1 before the first `SetCount`.
    int GetCount() const { return count; }
    void SetIconColor(const Pelma::Color& color) { GetBackground()->SetColor(color); }

    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    int count = -1;
};
