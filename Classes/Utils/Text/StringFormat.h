#pragma once

#include "Engine/Core/Strings/Format.h"

/// Turns the value or values at the cursor into text as `spec` says, and leaves the cursor behind them.
using ValueFormatter = Pelma::WideString (*)(std::wstring_view spec, Pelma::FormatArguments& arguments);

/// The specs: "C" or "Currency" (an integer in digit groups), "Roman" (I to X), "F.2" (a number with that many
/// decimals), "Localized" (a string key), and otherwise a format of `Pelma::Format`, such as "%d" or "%ls".
Pelma::WideString DefaultTarvoFormat(std::wstring_view spec, Pelma::FormatArguments& arguments);

/// Fills each "%(name)". An unknown name stays as it is; a "%(" that is never closed leaves the whole format so.
Pelma::WideString StringFormat(std::wstring_view format,
                               const Pelma::Map<Pelma::WideString, Pelma::WideString>& values);

/// The same from a list of "name:spec" entries, each followed by its values. An entry without a colon leaves the
/// format unfilled.
Pelma::WideString StringFormat(std::wstring_view format, ValueFormatter formatter, Pelma::FormatArguments& arguments);

/// The usual form. The list ends with the arguments, or at a null.
///
///     StringFormat(L"%(new) / %(total)", "new:Currency", 1500, "total:%d", 20000)
template <class... Args>
Pelma::WideString StringFormat(std::wstring_view format, const Args&... entriesAndValues)
{
    const std::initializer_list<Pelma::FormatArgument> list = {Pelma::FormatArgument(entriesAndValues)...};
    Pelma::FormatArguments arguments(list);
    return StringFormat(format, &DefaultTarvoFormat, arguments);
}
