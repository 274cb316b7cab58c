#pragma once

#include "Libs/pickle/Val.h"

#include <array>

/// A quest's condition as the server sends it: the condition's name, then the row of what it holds.
template <class... Entries>
OC::Val Entry(const char* name, const Entries&... entries)
{
    return OC::Tup{name, OC::Arr::from(std::array<OC::Val, sizeof...(entries)>{entries...})};
}
