#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <functional>

namespace Pelma
{
/// An interned name: copied, compared for equality and hashed as a pointer, ordered by its text.
/// May be made before `main` and on any thread. Interned texts are never freed.
class FastName
{
public:
    FastName() = default;
    explicit FastName(std::string_view name);

    /// False for the default name, which equals the name of the empty text.
    bool IsValid() const { return text != nullptr; }
    const char* c_str() const { return text ? text->c_str() : ""; }
    const String& GetString() const;
    /// `String::npos` when absent.
    std::size_t find(std::string_view part, std::size_t from = 0) const { return GetString().find(part, from); }

    bool operator==(const FastName&) const = default;
    bool operator<(const FastName& other) const { return GetString() < other.GetString(); }

private:
    const String* text = nullptr;
};
} // namespace Pelma

template <>
struct std::hash<Pelma::FastName>
{
    std::size_t operator()(const Pelma::FastName& name) const noexcept
    {
        return name.IsValid() ? std::hash<const void*>()(name.c_str()) : 0;
    }
};
