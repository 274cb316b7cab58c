#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Ostrel
{

/// Indexed by sequence number, modulo its size, which is a power of two.
template <class T>
class CircularArray
{
public:
    explicit CircularArray(uint32_t size)
        : elements_(size)
        , mask_(size - 1)
    {
    }

    uint32_t size() const { return mask_ + 1; }
    T& operator[](uint32_t index) { return elements_[index & mask_]; }
    const T& operator[](uint32_t index) const { return elements_[index & mask_]; }

    /// Keeps the entries of the size() indices from `start` on.
    void doubleSize(uint32_t start)
    {
        CircularArray larger(2 * size());
        for (uint32_t index = start; index != start + size(); ++index)
        {
            larger[index] = std::move((*this)[index]);
        }
        *this = std::move(larger);
    }

private:
    std::vector<T> elements_;
    uint32_t mask_;
};

} // namespace Ostrel
