#pragma once

#include "Classes/UICommon/UIFormatter/TextStyle.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/UIControl.h"

/// Makes the control for one part of a rich text from the values at the cursor, and leaves the cursor behind them.
/// A factory of one's own hands the types that it does not know to `UIDefaultTarvoFormat`.
using PartFactory = Pelma::RefPtr<Pelma::UIControl> (*)(std::wstring_view type, Pelma::FormatArguments& arguments);

/// The types and their values: "C" (amount), "Roman" (number), "F.2" (number), "Image" (sprite path, frame),
/// "Label" (text, size, bold), "Space" (width, height), and otherwise a format of `Pelma::Format`, such as "x%d".
Pelma::RefPtr<Pelma::UIControl> UIDefaultTarvoFormat(std::wstring_view type, Pelma::FormatArguments& arguments);

/// Lays out a text with line breaks, putting the named part in the place of each "%(name)".
Pelma::RefPtr<Pelma::UIControl> UIFormat(std::wstring_view text,
                                         const Pelma::Map<std::wstring, Pelma::UIControl*>& parts,
                                         const TextStyle& style);

/// The same from a list of "name:type" entries, each followed by its values. The list ends with the arguments, or at
/// a null. Null when an entry has no colon.
Pelma::RefPtr<Pelma::UIControl> UIFormatV(std::wstring_view text, PartFactory factory, const TextStyle& style,
                                          Pelma::FormatArguments& arguments);
Pelma::RefPtr<Pelma::UIControl> UIFormatV(std::wstring_view text, PartFactory factory,
                                          Pelma::FormatArguments& arguments);

/// The usual form.
///
///     UIFormatParts(L"Sell for %(price)?", &UIDefaultTarvoFormat, TextStyle::Default, "price:C", 1500)
template <class... Args>
Pelma::RefPtr<Pelma::UIControl> UIFormatParts(std::wstring_view text, PartFactory factory, const TextStyle& style,
                                              const Args&... entriesAndValues)
{
    const std::initializer_list<Pelma::FormatArgument> list = {Pelma::FormatArgument(entriesAndValues)...};
    Pelma::FormatArguments arguments(list);
    return UIFormatV(text, factory, style, arguments);
}

/// Empties `text` and gives it a rich child in its style: the string of `key`, with `partText` showing `partValue` in
/// the place of `partName`. Without a `partText` a clone of `text` serves. May be repeated.
void SetFormattedText(Pelma::UIStaticText* text, const std::string& key, Pelma::UIStaticText* partText,
                      const std::wstring& partName, const std::wstring& partValue);
/// The part is the label of this name below `text`.
void SetFormattedText(Pelma::UIStaticText* text, const std::string& key, const std::string& partTextName,
                      const std::wstring& partName, const std::wstring& partValue);
