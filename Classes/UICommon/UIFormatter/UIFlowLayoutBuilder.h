#pragma once

#include "Classes/UICommon/UIFormatter/TextStyle.h"
#include "Engine/UI/Controls/UIStaticText.h"

/// Sets labels, images and other controls side by side on lines. Nothing wraps: a line ends at `NewLine`.
class UIFlowLayoutBuilder
{
public:
    UIFlowLayoutBuilder();
    virtual ~UIFlowLayoutBuilder() = default;

    /// Mirrors the result: `SetRtl(IsRtlString(text))`.
    void SetRtl(bool rtl) { rightToLeft = rtl; }
    bool IsRtlString(std::wstring_view text) const;
    void SetHorizontalGap(float gap) { horizontalGap = gap; }

    void AddControl(Pelma::UIControl* control);
    /// With its own gap to what stands before it on the line.
    void AddControl(Pelma::UIControl* control, float gap);
    void AddLabel(const std::wstring& text, const TextStyle& style);
    void AddLabel(const std::wstring& text, const std::string& fontPreset);
    void AddImage(const std::string& spritePath, int frame);
    void AddSpace(float width, float height);
    void NewLine();

    /// A control that holds the lines, is as large as they are and takes no input. The builder starts afresh.
    Pelma::RefPtr<Pelma::UIControl> Build();

    static Pelma::RefPtr<Pelma::UIStaticText> CreateLabel(const std::wstring& text, const TextStyle& style);
    static Pelma::RefPtr<Pelma::UIStaticText> CreateLabel(const std::wstring& text, const std::string& fontPreset);
    static Pelma::RefPtr<Pelma::UIControl> CreateImage(const std::string& spritePath, int frame);
    static Pelma::RefPtr<Pelma::UIControl> CreateSpace(float width, float height);

private:
    void Restart();
    void BeginLine();
    void FinishLine();
    void MirrorLines();

    Pelma::RefPtr<Pelma::UIControl> container;
    Pelma::UIControl* line = nullptr; ///< The container's last child.
    float horizontalGap = 3;
    bool rightToLeft = false;
};
