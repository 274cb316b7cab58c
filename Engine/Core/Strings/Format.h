#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <initializer_list>
#include <type_traits>

namespace Pelma
{
/// One argument of `Format`, with its type. Texts are borrowed.
struct FormatArgument
{
    enum class Kind : uint8
    {
        Signed,
        Unsigned,
        Real,
        Text,
        WideText,
        Pointer,
    };

    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    FormatArgument(T value)
        : kind(std::is_unsigned_v<T> ? Kind::Unsigned : Kind::Signed)
        , size(sizeof(T))
        , integer(static_cast<uint64>(value))
    {
    }

    FormatArgument(double value);
    FormatArgument(const char* value);
    FormatArgument(const wchar_t* value);
    FormatArgument(std::string_view value);
    FormatArgument(std::wstring_view value);
    FormatArgument(const String& value);
    FormatArgument(const WideString& value);
    FormatArgument(const void* value);
    FormatArgument(std::nullptr_t);

    /// `FastName`, `FilePath` and whatever else has a `c_str()`.
    template <class T>
        requires requires(const T& value) { value.c_str(); }
    FormatArgument(const T& value)
        : FormatArgument(value.c_str())
    {
    }

    /// Either kind of number as the other; a real is truncated.
    int64 AsInteger() const;
    double AsReal() const;

    Kind kind;
    std::size_t size = 0; // of an integer in bytes, of a text in characters
    union
    {
        uint64 integer;
        double real;
        const char* text;
        const wchar_t* wideText;
    };
};

/// A cursor over the arguments of one call. It lives no longer than that call.
class FormatArguments
{
public:
    FormatArguments(std::initializer_list<FormatArgument> arguments)
        : next(arguments.begin())
        , end(arguments.end())
    {
    }

    /// Null when all are used up.
    const FormatArgument* Take() { return next == end ? nullptr : next++; }
    /// 0 when all are used up.
    int32 TakeInteger();
    double TakeReal();

private:
    const FormatArgument* next;
    const FormatArgument* end;
};

/// Formats with the arguments at the cursor and advances it past those it used.
String FormatVL(std::string_view format, FormatArguments& arguments);
WideString FormatVL(std::wstring_view format, FormatArguments& arguments);

/// printf, made safe. The arguments carry their own types, so length modifiers do not matter; `%s` takes narrow (UTF-8)
/// and wide text, also as `String`, `WideString`, `FastName` or `FilePath`; `%d` takes enumerators. A conversion that
/// is unknown or has no argument left prints as itself. The decimal point is always a full stop.
template <class... Args>
String Format(std::string_view format, const Args&... args)
{
    const std::initializer_list<FormatArgument> list = {FormatArgument(args)...};
    FormatArguments arguments(list);
    return FormatVL(format, arguments);
}

template <class... Args>
WideString Format(std::wstring_view format, const Args&... args)
{
    const std::initializer_list<FormatArgument> list = {FormatArgument(args)...};
    FormatArguments arguments(list);
    return FormatVL(format, arguments);
}
} // namespace Pelma
