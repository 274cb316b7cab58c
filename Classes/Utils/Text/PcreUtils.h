#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <memory>

struct pcre2_real_code_8;

namespace PcreUtils
{
/// A range of bytes in the subject; (-1, 0) for a group that took no part in the match.
struct MatchResult
{
    std::string_view In(std::string_view subject) const { return offset < 0 ? "" : subject.substr(offset, length); }
    bool operator==(const MatchResult&) const = default;

    Pelma::int32 offset = -1;
    Pelma::int32 length = 0;
};

/// How a faulty expression is logged, with the compiler's message and the offset at which it gave up.
inline constexpr std::string_view kCompileError = "Error compiling regular expression: %s in %i pos.\n";
/// The shorter line that the word filters have always logged.
inline constexpr std::string_view kFilterCompileError = "Error compiling re: %s in %i pos.\n";

/// A compiled regular expression: caseless, multi-line, over UTF-8, with Unicode classes and any kind of newline.
class Pattern
{
public:
    /// A faulty expression is logged with `compileError`, and gives a pattern that is false and matches nothing.
    explicit Pattern(std::string_view expression, std::string_view compileError = kCompileError);

    /// Spends time now to match faster later; for patterns that run often.
    void Study();

    explicit operator bool() const { return code != nullptr; }
    const pcre2_real_code_8* GetCode() const { return code.get(); }

private:
    std::unique_ptr<pcre2_real_code_8, void (*)(pcre2_real_code_8*)> code;
};

/// Appends every match, each as its whole range followed by those of its groups (nine at most).
/// True when `results` is not empty afterwards.
bool Match(const Pattern& pattern, std::string_view subject, Pelma::Vector<MatchResult>& results);
} // namespace PcreUtils
