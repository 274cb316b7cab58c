#pragma once

#include "Libs/math/StatWithRatesOfChange.h"

/// A statistic that lists itself in its owner's container, so that the owner ticks all of them in one loop.
/// Declare the container before the statistics.
template <class T>
class IntrusiveStatWithRatesOfChange : public StatWithRatesOfChange<T>
{
public:
    using Container = std::vector<IntrusiveStatWithRatesOfChange*>;

    explicit IntrusiveStatWithRatesOfChange(Container& container)
        : container_(container)
    {
        container_.push_back(this);
    }
    ~IntrusiveStatWithRatesOfChange() { std::erase(container_, this); }

    IntrusiveStatWithRatesOfChange(const IntrusiveStatWithRatesOfChange&) = delete;
    IntrusiveStatWithRatesOfChange& operator=(const IntrusiveStatWithRatesOfChange&) = delete;

private:
    Container& container_;
};
