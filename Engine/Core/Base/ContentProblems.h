#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace Pelma
{
/// Collects the resources that were asked for and are missing or broken. The game carries on without them; tests fail
/// on them. Thread-safe.
class ContentProblems
{
public:
    /// `kind` is a noun ("sprite", "string", "layout"), `name` what was asked for. Each pair is logged once.
    static void Report(std::string_view kind, std::string_view name);

    /// The problems so far, oldest first, each as "kind: name".
    static Vector<String> GetAll();
    /// Forgets them, so that each can be reported again.
    static void Clear();
};
} // namespace Pelma
