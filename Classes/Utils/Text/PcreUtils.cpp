/*
 * Wraps PCRE2 for 8-bit text. Pattern owns the compiled code and frees it, Study optionally adds
 * machine code, and Match walks a subject from one match to the next, appending byte ranges. An
 * expression that fails to compile leaves a null code, which Study and Match test before use.
 */
#include "Classes/Utils/Text/PcreUtils.h"

#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Base/Logger.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

using namespace Pelma;

namespace PcreUtils
{
namespace
{
constexpr uint32 kOptions = PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_UTF | PCRE2_UCP;
/// The whole match and nine groups.
constexpr uint32 kMaxRanges = 10;

// An empty view may hold a null pointer, so an empty literal stands in for it.
PCRE2_SPTR BytesOf(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

pcre2_code* Compile(std::string_view expression, std::string_view compileError)
{
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_ANY);
    pcre2_set_bsr(context, PCRE2_BSR_UNICODE);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(BytesOf(expression), expression.size(), kOptions, &error, &errorOffset, context);
    pcre2_compile_context_free(context);

    if (code == nullptr)
    {
        PCRE2_UCHAR message[256] = {};
        pcre2_get_error_message(error, message, sizeof(message));
        Logger::Error(compileError, reinterpret_cast<const char*>(message), errorOffset);
    }
    return code;
}

MatchResult ToResult(PCRE2_SIZE start, PCRE2_SIZE end)
{
    // An unset group has no real offsets to subtract, so it becomes the default result.
    return start == PCRE2_UNSET ? MatchResult()
                                : MatchResult{static_cast<int32>(start), static_cast<int32>(end - start)};
}
} // namespace

Pattern::Pattern(std::string_view expression, std::string_view compileError)
    : code(Compile(expression, compileError), pcre2_code_free)
{
}

void Pattern::Study()
{
    if (code)
    {
        // The outcome can be ignored: without machine code, pcre2_match interprets the pattern.
        pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
    }
}

bool Match(const Pattern& pattern, std::string_view subject, Vector<MatchResult>& results)
{
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create(kMaxRanges, nullptr), pcre2_match_data_free);
    const PCRE2_SIZE* ranges = pcre2_get_ovector_pointer(data.get());

    for (std::size_t from = 0; pattern && from <= subject.size();)
    {
        const int count =
            pcre2_match(pattern.GetCode(), BytesOf(subject), subject.size(), from, 0, data.get(), nullptr);
        // Negative means no match or an error, such as malformed UTF-8; 0 means that more groups
        // were set than the ranges can hold. Either ends the search.
        if (count <= 0)
        {
            break;
        }
        // The count ends at the last group that was set, so matches can add different numbers of
        // entries. For "(a)|(b)", an "a" adds two, while a "b" adds three, the middle one being
        // (-1, 0).
        for (int i = 0; i < count; ++i)
        {
            results.push_back(ToResult(ranges[2 * i], ranges[2 * i + 1]));
        }

        from = ranges[1];
        if (ranges[0] == ranges[1])
        {
            // An empty match would be found again at the same place forever. Stepping over a whole
            // code point keeps the start on a character boundary, and at the end of the subject
            // the step of 1 ends the loop.
            from += UnicodeUtils::CodePointAt(subject, static_cast<int32>(from)).first;
        }
    }
    return !results.empty();
}
} // namespace PcreUtils
