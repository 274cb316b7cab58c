/*
 * Turns the text of YAML nodes into typed values for the layout code. The readers share one
 * pattern: parse strictly, report a misfit with file, line and key, and return a fallback so that
 * loading can go on. Numbers pass through ParseNumber, and lists of them through AsNumbers;
 * colours and fonts may first be resolved through names defined in the document. A value holds
 * just pointers to its document and node, so both must outlive it.
 */
#include "Engine/UI/Layout/LayoutValue.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/UI/Layout/LayoutDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace Pelma
{
namespace
{
/// A colour that is still a name after this many others is taken to name itself.
constexpr int kMaxColorAliases = 8;

/// The whole text must be the number.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base)
{
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // from_chars stops at the first character it cannot use, so "12px" is caught by the end check.
    // Overflow sets the error. The last test is for floats, where "inf" and "nan" would parse.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number)))
    {
        return std::nullopt;
    }
    return number;
}

std::optional<Color> ParseHexColor(std::string_view digits)
{
    std::optional<std::uint32_t> bits = ParseNumber<std::uint32_t>(digits, 16);
    // The length matters because it decides whether there is an alpha: "FFF" is a valid number but
    // no colour.
    if (!bits || (digits.size() != 6 && digits.size() != 8))
    {
        return std::nullopt;
    }
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF, which gives the channels 1, 0.502,
    // 0 and 1.
    const std::uint32_t rgba = digits.size() == 6 ? *bits << 8 | 0xFF : *bits;
    const auto channel = [=](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}
} // namespace

void LayoutValue::Report(std::string_view problem) const
{
    ContentProblems::Report("layout",
                            Format("%s:%d: %s: %s", document->GetPath().c_str(), node->GetLine(), GetKey(), problem));
}

const std::string& LayoutValue::AsString() const
{
    if (!node->IsString())
    {
        Report("expected a text");
    }
    return node->AsString();
}

bool LayoutValue::AsBool() const
{
    // "false" comes first so that an unknown word reads as false. Words such as "yes" or "1" are
    // reported.
    return AsChoice<bool>({{"false", false}, {"true", true}});
}

int LayoutValue::AsInt() const
{
    // "1.5" is refused rather than cut to 1, because the text is not used up.
    const std::optional<int> number = ParseNumber<int>(node->AsString());
    if (!number)
    {
        Report("expected a whole number");
    }
    return number.value_or(0);
}

std::vector<float> LayoutValue::AsNumbers(std::initializer_list<std::size_t> counts, std::string_view expected) const
{
    std::vector<float> numbers;
    // A map is refused from the start; otherwise its entries would be read like the items of a
    // list.
    bool valid = !node->IsMap();
    const auto read = [&](const YamlNode& item) {
        const std::optional<float> number = ParseNumber<float>(item.AsString());
        valid = valid && number;
        numbers.push_back(number.value_or(0));
    };
    if (node->IsString())
    {
        read(*node);
    }
    std::for_each(node->begin(), node->end(), read);

    // It is all or nothing: one bad item or a wrong count empties the result, so callers need to
    // test only for emptiness before they index.
    if (!valid || std::find(counts.begin(), counts.end(), numbers.size()) == counts.end())
    {
        Report(Format("expected %s", expected));
        numbers.clear();
    }
    return numbers;
}

float LayoutValue::AsFloat() const
{
    const std::vector<float> numbers = AsNumbers({1}, "a number");
    return numbers.empty() ? 0 : numbers[0];
}

Vector2 LayoutValue::AsVector2() const
{
    const std::vector<float> numbers = AsNumbers({1, 2}, "[x, y]");
    // With one number, front and back are the same element, so 5 gives (5, 5).
    return numbers.empty() ? Vector2() : Vector2(numbers.front(), numbers.back());
}

Rect LayoutValue::AsRect() const
{
    const std::vector<float> numbers = AsNumbers({4}, "[x, y, width, height]");
    return numbers.empty() ? Rect() : Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

LayoutValue::Edges LayoutValue::AsEdges() const
{
    const std::vector<float> numbers = AsNumbers({1, 2, 4}, "one, two or four numbers");
    // The index wraps around: [10, 4] gives left 10, top 4, right 10 and bottom 4, and a single
    // number serves all four sides.
    const auto at = [&](std::size_t index) { return numbers.empty() ? 0 : numbers[index % numbers.size()]; };
    return {at(0), at(1), at(2), at(3)};
}

Color LayoutValue::AsColor() const
{
    return ReadColor(0);
}

Color LayoutValue::ReadColor(int aliasDepth) const
{
    if (!node->IsString())
    {
        const std::vector<float> numbers = AsNumbers({3, 4}, "[r, g, b, a]");
        // Channels in a list are taken as they stand, unlike hex digits, which are divided by 255.
        // The alpha is 1 when left out.
        return numbers.empty() ? kWrongColor
                               : Color(numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1);
    }

    std::string_view name = node->AsString();
    std::optional<float> percent = 100;
    // "accent 50%" splits into the name "accent" and the number 50. An unreadable number leaves
    // percent empty, which makes the whole colour unknown.
    if (const std::size_t space = name.find(' '); space != std::string_view::npos && name.ends_with('%'))
    {
        percent = ParseNumber<float>(name.substr(space + 1, name.size() - space - 2));
        name = name.substr(0, space);
    }

    std::optional<Color> color;
    if (name.starts_with('#'))
    {
        color = ParseHexColor(name.substr(1));
    }
    else if (const auto named = document->FindColor(name); named && aliasDepth < kMaxColorAliases)
    {
        color = named->ReadColor(aliasDepth + 1);
    }

    if (!color || !percent)
    {
        Report(Format("unknown colour \"%s\"", node->AsString()));
        return kWrongColor;
    }
    // The percentage scales the alpha already there: 50% of a colour with alpha 0.8 gives 0.4, and
    // percentages along a chain of names multiply.
    return color->WithAlpha(color->a * *percent / 100);
}

int LayoutValue::AsAlign() const
{
    constexpr Choice<int> kWords[] = {{"left", ALIGN_LEFT}, {"right", ALIGN_RIGHT},   {"justify", ALIGN_HJUSTIFY},
                                      {"top", ALIGN_TOP},   {"bottom", ALIGN_BOTTOM}, {"center", 0}};
    int bits = 0;
    std::istringstream words(AsString());
    for (std::string word; words >> word;)
    {
        const auto* known = std::find_if(std::begin(kWords), std::end(kWords),
                                         [&](const Choice<int>& choice) { return choice.word == word; });
        if (known == std::end(kWords))
        {
            Report(Format("unknown alignment \"%s\"", word));
            continue;
        }
        bits |= known->value;
    }
    // An axis without a word is centred, so "left" also means vertically centred. "center" adds no
    // bits and merely leaves both axes to this rule.
    bits |= bits & (ALIGN_LEFT | ALIGN_RIGHT | ALIGN_HJUSTIFY) ? 0 : ALIGN_HCENTER;
    bits |= bits & (ALIGN_TOP | ALIGN_BOTTOM) ? 0 : ALIGN_VCENTER;
    return bits;
}

Font* LayoutValue::AsFont() const
{
    std::string preset = AsString();

    // "bold 25" is looked up as "bold %d", and the size put into the name that is found.
    const std::size_t sizeStart = preset.find_last_not_of("0123456789") + 1;
    // For "bold 25" the size starts at index 5. A text of digits alone gives index 0, because npos
    // + 1 wraps to zero. If the document has no such name, the text goes to the font manager
    // unchanged.
    if (const auto shortName = document->FindFont(preset.substr(0, sizeStart) + "%d"))
    {
        preset = Format(shortName->AsString(), ParseNumber<int>(preset.substr(sizeStart)).value_or(0));
    }

    Font* font = FontManager::Instance()->GetFont(preset);
    if (!font)
    {
        Report(Format("unknown font \"%s\"", node->AsString()));
    }
    return font;
}

RefPtr<Sprite> LayoutValue::AsSprite() const
{
    const std::string& name = AsString();
    // Null without a report: "none" is a deliberate choice, unlike a missing file.
    if (name == "none")
    {
        return nullptr;
    }

    const FilePath path(name.starts_with('~') ? name : "~res:/Gfx/" + name);
    RefPtr<Sprite> sprite = Sprite::Exists(path) ? Sprite::Create(path) : nullptr;
    if (!sprite)
    {
        Report(Format("missing sprite \"%s\"", name));
    }
    return sprite;
}

std::wstring LayoutValue::AsLocalizedText() const
{
    const std::wstring key = AsRawText();
    const std::optional<std::wstring> text = LocalizationSystem::FindLocalizedString(key);
    if (!text && !key.empty())
    {
        Report(Format("unknown string \"%s\"", node->AsString()));
    }
    // An unknown key is shown as its own text, so the gap is visible on screen.
    return text.value_or(key);
}

std::wstring LayoutValue::AsRawText() const
{
    // Called for its report on a value that is no text; the result is not needed.
    AsString();
    return node->AsWString();
}

std::vector<LayoutValue> LayoutValue::AsMap() const
{
    std::vector<LayoutValue> entries;
    if (node->IsMap())
    {
        for (const YamlNode& entry : *node)
        {
            // An entry points at the document's nodes and not into this vector, so copies of it
            // outlast the vector.
            entries.emplace_back(*document, entry);
        }
    }
    else if (!Is(""))
    {
        Report("expected a map of keys");
    }
    return entries;
}
} // namespace Pelma
