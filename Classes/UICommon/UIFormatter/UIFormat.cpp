/*
 * Turns a text with named placeholders into a control that mixes labels with other controls.
 * UIFormatV reads the argument list, has the factory make a control for each entry and passes them
 * by name to UIFormat. That function walks the text from left to right, giving plain runs and
 * parts to a UIFlowLayoutBuilder in reading order. SetFormattedText uses the same path to replace
 * a label's string with a rich child, and can do so repeatedly because it finds and removes its
 * former result by name.
 */
#include "Classes/UICommon/UIFormatter/UIFormat.h"

#include "Classes/UICommon/UIFormatter/UIFlowLayoutBuilder.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <utility>

using namespace Pelma;

namespace
{
constexpr int kNumberFontSize = 25;
constexpr int kTextFontSize = 21;
constexpr std::wstring_view kPlaceholderStart = L"%(";

using Parts = Map<std::wstring, UIControl*>;

/// A stop or a comma right after a part belongs to it, and stands against it with no gap: its mark against the part's
/// edge, over the blank that its label keeps beside the text for overhanging glyphs.
constexpr std::wstring_view kClosingPunctuation = L".,;:!?";

void AddRun(UIFlowLayoutBuilder& builder, std::wstring_view run, const TextStyle& style, bool closesPart)
{
    // An empty run, as between two adjacent placeholders, must not become a label, since even that
    // would add a gap to the line.
    if (run.empty())
    {
        return;
    }
    // Only the first character decides, and the whole run moves with it: "? Yes" after a part is
    // one label set close to it.
    if (closesPart && kClosingPunctuation.find(run.front()) != kClosingPunctuation.npos)
    {
        const RefPtr<UIStaticText> label = UIFlowLayoutBuilder::CreateLabel(std::wstring(run), style);
        // The gap depends on the finished label, which is why it is made here and not by AddLabel.
        // An offset of 4 gives a gap of -2.
        builder.AddControl(label.Get(), -label->GetTextSpriteOffset().x / 2);
        return;
    }
    builder.AddLabel(std::wstring(run), style);
}

/// Adds text that holds no placeholders; `afterPart` when it follows one on the same line.
void AddLines(UIFlowLayoutBuilder& builder, std::wstring_view text, const TextStyle& style, bool afterPart = false)
{
    for (std::size_t end = text.find(L'\n'); end != text.npos; end = text.find(L'\n'))
    {
        // Only the first run can touch the part. In "? Yes\nNo" the exchange clears the flag after
        // "? Yes", so "No" starts its line as an ordinary run.
        AddRun(builder, text.substr(0, end), style, std::exchange(afterPart, false));
        builder.NewLine();
        text.remove_prefix(end + 1);
    }
    AddRun(builder, text, style, afterPart);
}

void AddPart(UIFlowLayoutBuilder& builder, const Parts& parts, std::wstring_view name)
{
    const auto found = parts.find(std::wstring(name));
    if (UIControl* part = found != parts.end() ? found->second : nullptr)
    {
        // A control can stand in one place only, so a part that already has a parent is cloned.
        // This lets a name occur twice in a text: the first use takes the part itself, the second
        // a copy. An unknown name adds nothing.
        builder.AddControl(part->GetParent() ? part->Clone().Get() : part);
    }
}
} // namespace

RefPtr<UIControl> UIDefaultTarvoFormat(std::wstring_view type, FormatArguments& arguments)
{
    if (type == L"C" || type == L"Roman" || type.starts_with(L"F."))
    {
        return UIFlowLayoutBuilder::CreateLabel(DefaultTarvoFormat(type, arguments),
                                                GetFontPresetName(kNumberFontSize, true));
    }
    if (type.starts_with(L"Image"))
    {
        // The path must be read before the frame, as both move the same cursor. C++ leaves the
        // order of evaluation of call arguments open, so the values are read in separate
        // statements, here and in the branches below.
        const std::string path = FormatVL("%s", arguments);
        return UIFlowLayoutBuilder::CreateImage(path, arguments.TakeInteger());
    }
    if (type.starts_with(L"Label"))
    {
        const std::wstring text = FormatVL(L"%ls", arguments);
        const int size = arguments.TakeInteger();
        const bool bold = arguments.TakeInteger() != 0;
        return UIFlowLayoutBuilder::CreateLabel(text, GetFontPresetName(size, bold));
    }
    if (type.starts_with(L"Space"))
    {
        const int width = arguments.TakeInteger();
        const int height = arguments.TakeInteger();
        return UIFlowLayoutBuilder::CreateSpace(static_cast<float>(width), static_cast<float>(height));
    }
    // The type itself is the format here: "x%d" with the value 5 shows "x5".
    return UIFlowLayoutBuilder::CreateLabel(FormatVL(type, arguments), GetFontPresetName(kTextFontSize, false));
}

RefPtr<UIControl> UIFormat(std::wstring_view text, const Parts& parts, const TextStyle& style)
{
    UIFlowLayoutBuilder builder;
    builder.SetRtl(builder.IsRtlString(text));

    bool afterPart = false;
    for (std::size_t start = text.find(kPlaceholderStart); start != text.npos; start = text.find(kPlaceholderStart))
    {
        AddLines(builder, text.substr(0, start), style, afterPart);
        afterPart = false;
        text.remove_prefix(start + kPlaceholderStart.size());

        const std::size_t end = text.find(L')');
        if (end == text.npos)
        {
            // A placeholder that is never closed loses its "%(" and the rest is shown as text:
            // "Pay %(price" gives the runs "Pay " and "price".
            break;
        }
        AddPart(builder, parts, text.substr(0, end));
        afterPart = true;
        text.remove_prefix(end + 1);
    }
    AddLines(builder, text, style, afterPart);
    return builder.Build();
}

RefPtr<UIControl> UIFormatV(std::wstring_view text, PartFactory factory, const TextStyle& style,
                            FormatArguments& arguments)
{
    // Owns the parts until UIFormat has placed them, because the map holds bare pointers.
    UIControl::Children madeParts;
    Parts parts;
    // The factory has to consume exactly the values of its entry. A value left over would be taken
    // for the next entry, and one that is not text would end the list early.
    for (const FormatArgument* argument = arguments.Take(); argument && argument->kind == FormatArgument::Kind::Text;
         argument = arguments.Take())
    {
        const std::string_view entry(argument->text, argument->size);
        // The first colon separates the two, so "price:C" gives the name "price" and the type "C",
        // and a type may contain further colons.
        const std::size_t colon = entry.find(':');
        if (colon == entry.npos)
        {
            return nullptr;
        }

        const std::string name(entry.substr(0, colon));
        if (const RefPtr<UIControl> part = factory(StringToWString(entry.substr(colon + 1)), arguments))
        {
            part->SetName(name);
            // When a name is repeated, the first part keeps it.
            parts.try_emplace(StringToWString(name), part.Get());
            madeParts.push_back(part);
        }
    }
    return UIFormat(text, parts, style);
}

RefPtr<UIControl> UIFormatV(std::wstring_view text, PartFactory factory, FormatArguments& arguments)
{
    return UIFormatV(text, factory, TextStyle::Default, arguments);
}

void SetFormattedText(UIStaticText* text, const std::string& key, UIStaticText* partText, const std::wstring& partName,
                      const std::wstring& partValue)
{
    if (!text)
    {
        return;
    }

    // A former result may hold the part, and must not get into a clone of the text.
    RefPtr<UIStaticText> part(partText);
    const std::string generatedName = text->GetName() + "_generated";
    if (UIControl* former = text->FindByName(generatedName, false))
    {
        former->RemoveFromParent();
    }
    if (!part)
    {
        part = text->CloneAs<UIStaticText>();
    }

    // While it has a parent, UIFormat would place a clone and leave the part itself where it was.
    part->RemoveFromParent();
    // Anchors would pull the part out of its place in the line.
    using Anchor = UIControl::Anchor;
    for (const Anchor anchor :
         {Anchor::Left, Anchor::HCenter, Anchor::Right, Anchor::Top, Anchor::VCenter, Anchor::Bottom})
    {
        part->SetAnchorEnabled(anchor, false);
    }
    part->SetText(partValue, {-1, 0});
    // The layout goes by a control's size, so the width is fitted to the new value before UIFormat
    // runs. The height stays as it was.
    part->SetSize({part->GetTextSize().x, part->GetSize().y});

    const RefPtr<UIControl> generated =
        UIFormat(LocalizedString(key), {{partName, part.Get()}}, TextStyle::CreateFromStaticText(text));
    generated->SetName(generatedName);
    // The label stays as parent and source of the style, but its own string must not be drawn
    // under the child.
    text->SetText(L"");
    text->AddControl(generated);
}

void SetFormattedText(UIStaticText* text, const std::string& key, const std::string& partTextName,
                      const std::wstring& partName, const std::wstring& partValue)
{
    // The search comes before the former result is detached, since after an earlier call the part
    // may be inside it.
    SetFormattedText(text, key, text ? text->FindByName<UIStaticText>(partTextName) : nullptr, partName, partValue);
}
