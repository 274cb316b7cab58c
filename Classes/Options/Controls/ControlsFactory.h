#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Rect.h"

#include <string>

namespace Pelma
{
class Font;
class UIButton;
class UIControl;
class UIList;
class UIListCell;
class UIScrollBarDelegate;
} // namespace Pelma

/// One plain look for controls that are built in code, chiefly those of the developer dialogs.
class ControlsFactory
{
public:
    /// Two separate fonts, made on first use and kept.
    static Pelma::Font* GetFontLight();
    static Pelma::Font* GetFontDark();

    static Pelma::RefPtr<Pelma::UIButton> CreateButton(const Pelma::Rect& rect, const std::wstring& text,
                                                       bool accented = false);
    static void CustomizeButton(Pelma::UIButton* button, const std::wstring& text, bool accented = false);
    /// Adds the lines of a thin border that the control does not have yet.
    static void AddBorder(Pelma::UIControl* control);

    static void CusomizeBottomLevelControl(Pelma::UIControl* control);
    static void CusomizeListControl(Pelma::UIControl* control);
    static void CustomizeListCell(Pelma::UIListCell* cell, const std::wstring& text);

    static void CustomizePropertyCell(Pelma::UIControl* control, bool active);
    static void CustomizeEditablePropertyCell(Pelma::UIControl* control);
    static void CustomizeUneditablePropertyCell(Pelma::UIControl* control);
    static void CustomizePropertySectionCell(Pelma::UIControl* control);
    static void CustomizePropertySubsectionCell(Pelma::UIControl* control);
    static void CustomizePropertyButtonCell(Pelma::UIListCell* cell);

    /// Adds a bar that only shows the position, unless there is a "ScrollBar" somewhere below the control.
    static void SetScrollbar(Pelma::UIList* list, bool vertical = true);
    static void SetScrollbar(Pelma::UIControl* control, bool vertical, Pelma::UIScrollBarDelegate* delegate);
};
