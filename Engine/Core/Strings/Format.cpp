/*
 * Expands printf-like formats into narrow or wide text with one template for both. FormatVL runs a
 * Formatter, which copies plain characters and, at each '%', reads a Conversion and takes its
 * argument from the cursor. Texts and characters are padded here, while numbers go to snprintf
 * through a format rebuilt to suit the value really passed. The argument's own kind decides how
 * its value is read, whatever the format claims. The cursor belongs to the caller and stays
 * advanced after the call.
 */
#include "Engine/Core/Strings/Format.h"

#include "Engine/Core/Strings/UTF8Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Pelma
{
namespace
{
using Kind = FormatArgument::Kind;

/// Formats are often translations; a slip in one must not ask for gigabytes of padding.
constexpr int kMaxField = 4096;
// printf treats a negative precision as none given, so this value can be passed on as it is.
constexpr int kNoPrecision = -1;

// One parsed conversion. A negative width, which only "*" can give, means left alignment, and a
// type of 0 means that no known letter followed.
struct Conversion
{
    String flags;
    int width = 0;
    int precision = kNoPrecision;
    char type = 0;
};

template <class Char>
bool IsOneOf(Char character, std::string_view set)
{
    // The range check comes before the narrowing cast: the wide character 0x125 would otherwise be
    // cut to 0x25 and pass for '%'. It also rejects 0, which Accept uses for "no match".
    return character > 0 && character < 0x7F && set.find(static_cast<char>(character)) != std::string_view::npos;
}

bool IsText(const FormatArgument& argument)
{
    return argument.kind == Kind::Text || argument.kind == Kind::WideText;
}

/// A negative `int` shows 32 bits, as in printf.
uint64 AsBits(const FormatArgument& argument)
{
    const auto bits = static_cast<uint64>(argument.AsInteger());
    // An int of -1 under %x gives ffffffff, while an int64 of -1 gives sixteen f's.
    return argument.kind == Kind::Signed && argument.size <= sizeof(uint32) ? static_cast<uint32>(bits) : bits;
}

// Width and precision are passed through "*.*", so only the flags and the type are spliced into
// the format. The type must include the length modifier that fits T. For "%05d" and 42 the format
// is "%0*.*lld" with 5 and -1, which gives "00042".
template <class T>
String Print(const Conversion& conversion, const String& type, T value)
{
    const String format = "%" + conversion.flags + "*.*" + type;
    // The first call only measures. The second may write size() + 1 characters, because its
    // closing zero falls on the string's own terminator.
    String result(std::snprintf(nullptr, 0, format.c_str(), conversion.width, conversion.precision, value), '\0');
    std::snprintf(result.data(), result.size() + 1, format.c_str(), conversion.width, conversion.precision, value);
    return result;
}

// Prints an argument that is not text. The letter is tried first and the kind after it, so a
// mismatch converts the value: 2.7 under %d prints 2, and an integer under %f is printed as a
// real.
String PrintNumber(const Conversion& conversion, const FormatArgument& argument)
{
    const char type = conversion.type;
    if (IsOneOf(type, "fFeEgGaA"))
    {
        return Print(conversion, {type}, argument.AsReal());
    }
    if (IsOneOf(type, "uxXo"))
    {
        return Print(conversion, String("ll") + type, static_cast<unsigned long long>(AsBits(argument)));
    }
    if (type == 'p')
    {
        // A fresh Conversion drops the flags, width and precision of the format, so they cannot
        // put padding between "0x" and the digits.
        return "0x" + Print(Conversion(), "llx", static_cast<unsigned long long>(argument.integer));
    }
    if (argument.kind == Kind::Real && IsOneOf(type, "sS"))
    {
        return Print(conversion, "g", argument.real);
    }
    // Comes before the signed case so that large unsigned values keep their sign: 4000000000 under
    // %d prints as 4000000000, and a uint64 above the int64 range does not turn negative.
    if (argument.kind == Kind::Unsigned)
    {
        return Print(conversion, "llu", static_cast<unsigned long long>(argument.integer));
    }
    return Print(conversion, "lld", static_cast<long long>(argument.AsInteger()));
}

// The kind tells which member of the union holds the text, so call this for the two text kinds
// only.
template <class Char>
std::basic_string<Char> AsText(const FormatArgument& argument)
{
    if constexpr (std::is_same_v<Char, char>)
    {
        return argument.kind == Kind::Text ? String(argument.text, argument.size)
                                           : UTF8Utils::EncodeToUTF8({argument.wideText, argument.size});
    }
    else
    {
        return argument.kind == Kind::Text ? UTF8Utils::EncodeToWideString(argument.text, argument.size)
                                           : WideString(argument.wideText, argument.size);
    }
}

/// Walks one format and builds its result.
template <class Char>
class Formatter
{
public:
    using Text = std::basic_string<Char>;

    Formatter(std::basic_string_view<Char> format, FormatArguments& arguments)
        : format(format)
        , arguments(arguments)
    {
    }

    // Good for one call, since the result is moved out. A conversion that fails is copied from its
    // '%' up to where reading stopped: "%5q" yields "%5", and the 'q' follows as plain text.
    Text Run()
    {
        while (position < format.size())
        {
            const std::size_t start = position++;
            if (format[start] != '%' || Accept("%"))
            {
                result += format[start];
            }
            else if (!Convert())
            {
                result += format.substr(start, position - start);
            }
        }
        return std::move(result);
    }

private:
    /// Takes the next character if it is in the set; 0 otherwise.
    char Accept(std::string_view set)
    {
        return position < format.size() && IsOneOf(format[position], set) ? static_cast<char>(format[position++]) : 0;
    }

    int ReadField()
    {
        if (Accept("*"))
        {
            const FormatArgument* argument = arguments.Take();
            // Clamped while still 64 bits wide, so a huge argument cannot wrap in the cast to int.
            // A negative value is kept, and a missing argument counts as 0.
            return argument ? static_cast<int>(std::clamp<int64>(argument->AsInteger(), -kMaxField, kMaxField)) : 0;
        }
        int value = 0;
        while (const char digit = Accept("0123456789"))
        {
            // Capping at each digit also keeps the product from overflowing: "99999" goes 9, 99,
            // 999, 4096, 4096.
            value = std::min(value * 10 + (digit - '0'), kMaxField);
        }
        return value;
    }

    Conversion ReadConversion()
    {
        Conversion conversion;
        while (const char flag = Accept("-+ #0"))
        {
            conversion.flags += flag;
        }
        conversion.width = ReadField();
        if (Accept("."))
        {
            // A point without digits gives a precision of 0, as in printf, which differs from
            // having no point.
            conversion.precision = ReadField();
        }
        // Length modifiers are skipped, since each argument knows its own size.
        while (Accept("hlLzjt"))
        {
        }
        conversion.type = Accept("diuxXofFeEgGaAcsSp");
        return conversion;
    }

    bool Convert()
    {
        const Conversion conversion = ReadConversion();
        // An unknown letter takes no argument, so the conversions after it still get theirs.
        // Arguments already used by "*" remain used.
        const FormatArgument* argument = conversion.type ? arguments.Take() : nullptr;
        if (argument == nullptr)
        {
            return false;
        }

        // A text prints as text under any letter but 'p', so "%d" with a string shows the string.
        if (IsText(*argument) && conversion.type != 'p')
        {
            const Text text = AsText<Char>(*argument);
            // Precision counts characters of the output type, which are bytes in narrow text.
            AppendPadded(conversion, conversion.precision < 0 ? text : text.substr(0, conversion.precision));
        }
        else if (conversion.type == 'c')
        {
            const auto wide = static_cast<wchar_t>(argument->AsInteger());
            // A one-byte argument is copied as a raw byte, so a byte of UTF-8 text passes through
            // unchanged; going through uint8 keeps it from being sign-extended in wide text. A
            // larger one is a wide character and is encoded for narrow output.
            AppendPadded(conversion, argument->size == 1 ? Text(1, static_cast<Char>(static_cast<uint8>(wide)))
                                                         : AsText<Char>(std::wstring_view(&wide, 1)));
        }
        else
        {
            const String number = PrintNumber(conversion, *argument);
            result.append(number.begin(), number.end());
        }
        return true;
    }

    void AppendPadded(const Conversion& conversion, const Text& text)
    {
        const auto width = static_cast<std::size_t>(std::abs(conversion.width));
        // The inner min keeps the unsigned subtraction from wrapping: width 8 and 5 characters
        // give 3 spaces, width 3 gives none.
        const Text padding(width - std::min(width, text.size()), ' ');
        const bool alignLeft = conversion.width < 0 || conversion.flags.find('-') != String::npos;
        result += alignLeft ? text + padding : padding + text;
    }

    std::basic_string_view<Char> format;
    FormatArguments& arguments;
    std::size_t position = 0;
    Text result;
};
} // namespace

FormatArgument::FormatArgument(double value)
    : kind(Kind::Real)
    , real(value)
{
}

FormatArgument::FormatArgument(const char* value)
    : FormatArgument(std::string_view(value ? value : "(null)"))
{
}

FormatArgument::FormatArgument(const wchar_t* value)
    : FormatArgument(std::wstring_view(value ? value : L"(null)"))
{
}

FormatArgument::FormatArgument(std::string_view value)
    : kind(Kind::Text)
    , size(value.size())
    , text(value.empty() ? "" : value.data())
{
}

FormatArgument::FormatArgument(std::wstring_view value)
    : kind(Kind::WideText)
    , size(value.size())
    , wideText(value.empty() ? L"" : value.data())
{
}

FormatArgument::FormatArgument(const String& value)
    : FormatArgument(std::string_view(value))
{
}

FormatArgument::FormatArgument(const WideString& value)
    : FormatArgument(std::wstring_view(value))
{
}

FormatArgument::FormatArgument(const void* value)
    : kind(Kind::Pointer)
    , integer(reinterpret_cast<std::uintptr_t>(value))
{
}

FormatArgument::FormatArgument(std::nullptr_t)
    : kind(Kind::Pointer)
    , integer(0)
{
}

int64 FormatArgument::AsInteger() const
{
    constexpr double kLimit = 9.2e18;
    if (kind == Kind::Real)
    {
        // A cast from a double outside the int64 range is undefined, hence the limit just below
        // 2^63: 1e300 becomes 9200000000000000000. NaN is tested first because clamp would let it
        // through.
        return std::isnan(real) ? 0 : static_cast<int64>(std::clamp(real, -kLimit, kLimit));
    }
    return static_cast<int64>(integer);
}

double FormatArgument::AsReal() const
{
    if (kind == Kind::Real)
    {
        return real;
    }
    // Signed values are stored as uint64 bits, so they must go back through int64; otherwise -1
    // would become about 1.8e19.
    return kind == Kind::Signed ? static_cast<double>(AsInteger()) : static_cast<double>(integer);
}

int32 FormatArguments::TakeInteger()
{
    const FormatArgument* argument = Take();
    return argument ? static_cast<int32>(argument->AsInteger()) : 0;
}

double FormatArguments::TakeReal()
{
    const FormatArgument* argument = Take();
    return argument ? argument->AsReal() : 0.0;
}

String FormatVL(std::string_view format, FormatArguments& arguments)
{
    return Formatter<char>(format, arguments).Run();
}

WideString FormatVL(std::wstring_view format, FormatArguments& arguments)
{
    return Formatter<wchar_t>(format, arguments).Run();
}
} // namespace Pelma
