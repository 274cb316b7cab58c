/*
 * Builds a container of lines, each line a control that grows to the right as items are added.
 * Items get their horizontal place at once, but their vertical one only when the line is finished
 * and its full height is known. Finishing a line also enlarges the container, whose height is
 * where the next line begins. Build finishes the last line, mirrors the items if asked, hands the
 * container over and starts a new one; the gap and the direction carry over.
 */
#include "Classes/UICommon/UIFormatter/UIFlowLayoutBuilder.h"

#include "Classes/UICommon/UIFormatter/FontNames.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/Text/BiDiHelper.h"
#include "Engine/Render/Text/FontManager.h"

#include <algorithm>

using namespace Pelma;

namespace
{
Font* FindFont(const std::string& preset)
{
    if (Font* font = FontManager::Instance()->GetFont(preset))
    {
        return font;
    }
    Logger::Warning("Font preset not found: %s", preset);
    return FontManager::Instance()->GetFont(TextStyle::DefaultFontPreset);
}
} // namespace

UIFlowLayoutBuilder::UIFlowLayoutBuilder()
{
    Restart();
}

bool UIFlowLayoutBuilder::IsRtlString(std::wstring_view text) const
{
    return TextBlock::IsBiDiSupportEnabled() && BiDiHelper::IsRtlString(text);
}

void UIFlowLayoutBuilder::AddControl(UIControl* control)
{
    AddControl(control, horizontalGap);
}

void UIFlowLayoutBuilder::AddControl(UIControl* control, float gap)
{
    const float x = line->GetSize().x + (line->GetChildren().empty() ? 0 : gap);
    control->SetPosition({x, 0});
    line->SetSize({x + control->GetSize().x, std::max(line->GetSize().y, control->GetSize().y)});
    line->AddControl(control);
}

void UIFlowLayoutBuilder::AddLabel(const std::wstring& text, const TextStyle& style)
{
    AddControl(CreateLabel(text, style).Get());
}

void UIFlowLayoutBuilder::AddLabel(const std::wstring& text, const std::string& fontPreset)
{
    AddControl(CreateLabel(text, fontPreset).Get());
}

void UIFlowLayoutBuilder::AddImage(const std::string& spritePath, int frame)
{
    AddControl(CreateImage(spritePath, frame).Get());
}

void UIFlowLayoutBuilder::AddSpace(float width, float height)
{
    AddControl(CreateSpace(width, height).Get());
}

void UIFlowLayoutBuilder::NewLine()
{
    FinishLine();
    BeginLine();
}

RefPtr<UIControl> UIFlowLayoutBuilder::Build()
{
    FinishLine();
    container->SetInputEnabled(false, true);
    // Mirroring needs the final container width, so it has to wait until the last line is
    // finished.
    if (rightToLeft)
    {
        MirrorLines();
    }

    // This reference keeps the result alive when Restart replaces the container.
    const RefPtr<UIControl> built = container;
    Restart();
    return built;
}

RefPtr<UIStaticText> UIFlowLayoutBuilder::CreateLabel(const std::wstring& text, const TextStyle& style)
{
    const RefPtr<UIStaticText> label = MakeRef<UIStaticText>();
    if (Font* preset = FindFont(style.fontPreset))
    {
        // The label gets a clone of the preset's font, and the name is recorded so that
        // GetFontName can still tell the preset. It is the requested name even when FindFont fell
        // back on the default.
        const RefPtr<Font> font = preset->Clone();
        SetFontName(font.Get(), style.fontPreset);
        label->SetFont(font.Get());
    }

    label->SetTextColor(style.textColor);
    label->SetShadowColor(style.shadowColor);
    label->SetShadowOffset(style.shadowOffset);
    label->SetText(text, {-1, -1});
    label->SetSize(label->GetTextSize() + label->GetTextSpriteOffset());
    return label;
}

RefPtr<UIStaticText> UIFlowLayoutBuilder::CreateLabel(const std::wstring& text, const std::string& fontPreset)
{
    TextStyle style;
    style.fontPreset = fontPreset;
    return CreateLabel(text, style);
}

RefPtr<UIControl> UIFlowLayoutBuilder::CreateImage(const std::string& spritePath, int frame)
{
    const RefPtr<UIControl> image = MakeRef<UIControl>();
    image->SetSprite(FilePath(spritePath), frame);
    image->SetSizeFromBg(false);
    return image;
}

RefPtr<UIControl> UIFlowLayoutBuilder::CreateSpace(float width, float height)
{
    return MakeRef<UIControl>(Rect(0, 0, width, height));
}

void UIFlowLayoutBuilder::Restart()
{
    container = MakeRef<UIControl>();
    BeginLine();
}

void UIFlowLayoutBuilder::BeginLine()
{
    // Relies on FinishLine having added the previous line's height; otherwise the lines would
    // overlap.
    line = container->AddControl(MakeRef<UIControl>(Rect(0, container->GetSize().y, 0, 0)));
}

void UIFlowLayoutBuilder::FinishLine()
{
    const Vector2 lineSize = line->GetSize();
    for (const RefPtr<UIControl>& item : line->GetChildren())
    {
        item->SetPosition({item->GetPosition().x, (lineSize.y - item->GetSize().y) / 2});
    }
    // A line without items has no height, so two NewLine calls in a row leave no blank space.
    container->SetSize({std::max(container->GetSize().x, lineSize.x), container->GetSize().y + lineSize.y});
}

void UIFlowLayoutBuilder::MirrorLines()
{
    for (const RefPtr<UIControl>& builtLine : container->GetChildren())
    {
        for (const RefPtr<UIControl>& item : builtLine->GetChildren())
        {
            const Vector2 place = item->GetPosition();
            // In a container 200 wide, an item 50 wide at x 10 moves to 140. Measuring from the
            // container and not from the line makes shorter lines end at the right edge.
            item->SetPosition({container->GetSize().x - place.x - item->GetSize().x, place.y});
        }
    }
}
