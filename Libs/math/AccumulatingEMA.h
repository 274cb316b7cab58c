#pragma once

#include "Libs/math/EMA.h"

#include <utility>

/// Averages how much is counted from one sample() to the next.
template <class T>
class AccumulatingEMA
{
public:
    explicit AccumulatingEMA(float bias, float initial = 0.f)
        : average_(bias, initial)
    {
    }

    void add(T amount) { count_ += amount; }
    void sample() { average_.sample(static_cast<float>(std::exchange(count_, T()))); }
    float average() const { return average_.average(); }

private:
    EMA average_;
    T count_{};
};
