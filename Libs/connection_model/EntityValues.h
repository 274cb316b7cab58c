#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/math/Vector3.h"
#include "Libs/network/BasicTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The types that entity definitions build on, beside numbers, strings, vectors and EntityMailBoxRef.

template <class T, std::size_t N>
using FixedSizeSequence = std::array<T, N>;

template <class T>
using ValueOrNull = std::optional<T>;

/// The indices that lead from an entity to a changed value; the first is the property's.
using PropertyPath = std::vector<int32_t>;
