#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
class Font;
class LayoutDocument;
class Sprite;

/// One key of a layout file with its value. A value of the wrong shape is reported as a content problem that names
/// the file, the line and the key, and reads as something harmless.
class LayoutValue
{
public:
    struct Edges
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    template <class T>
    struct Choice
    {
        std::string_view word;
        T value;
    };

    /// What a colour that cannot be read gives: hard to overlook.
    static constexpr Color kWrongColor{1, 0, 1, 1};

    LayoutValue(const LayoutDocument& document, const YamlNode& node)
        : document(&document)
        , node(&node)
    {
    }

    const LayoutDocument& GetDocument() const { return *document; }
    const YamlNode& GetNode() const { return *node; }
    const std::string& GetKey() const { return node->GetKey(); }
    bool Is(std::string_view word) const { return node->IsString() && node->AsString() == word; }
    void Report(std::string_view problem) const;

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// Two numbers, or one that stands for both.
    Vector2 AsVector2() const;
    Rect AsRect() const;
    Edges AsEdges() const;
    Color AsColor() const;
    int AsAlign() const;
    Font* AsFont() const;
    RefPtr<Sprite> AsSprite() const;
    /// The value as a string key, in the current language.
    std::wstring AsLocalizedText() const;
    std::wstring AsRawText() const;
    /// The entries of a map.
    std::vector<LayoutValue> AsMap() const;

    /// The first choice when the word is none of them.
    template <class T>
    T AsChoice(std::initializer_list<Choice<T>> choices) const
    {
        std::string words;
        for (const Choice<T>& choice : choices)
        {
            if (Is(choice.word))
            {
                return choice.value;
            }
            words.append(words.empty() ? "" : ", ").append(choice.word);
        }
        Report("expected one of " + words);
        return choices.begin()->value;
    }

private:
    /// The numbers of a sequence, or the one of a scalar; none, and a report, unless their count is one of those given.
    std::vector<float> AsNumbers(std::initializer_list<std::size_t> counts, std::string_view expected) const;
    Color ReadColor(int aliasDepth) const;

    const LayoutDocument* document;
    const YamlNode* node;
};
} // namespace Pelma
