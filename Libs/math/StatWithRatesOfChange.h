#pragma once

#include "Libs/cstdzr/Debug.h"
#include "Libs/math/EMA.h"

#include <vector>

/// A running total, with any number of moving averages of its growth per second.
template <class T>
class StatWithRatesOfChange
{
public:
    void add(T amount) { total_ += amount; }
    void subtract(T amount) { total_ -= amount; }
    void operator+=(T amount) { add(amount); }
    void operator-=(T amount) { subtract(amount); }
    void operator++() { add(1); }
    void operator++(int) { add(1); }

    T total() const { return total_; }
    void setTotal(T total) { total_ = total; }

    /// Adds an average in which the last `numSamples` ticks carry 95 % of the weight.
    void monitorRateOfChange(float numSamples) { averages_.emplace_back(EMA::calculateBiasFromNumSamples(numSamples)); }

    /// Averages are numbered in the order they were added.
    float getRateOfChange(size_t index = 0) const
    {
        return index < averages_.size() ? averages_[index].average() : 0.f;
    }

    void tick(double deltaTime)
    {
        if (!ZR_VERIFY_DEV(deltaTime > 0.f))
        {
            return;
        }

        const double rate = static_cast<T>(total_ - previousTotal_) / deltaTime;
        previousTotal_ = total_;
        for (EMA& average : averages_)
        {
            average.sample(static_cast<float>(rate));
        }
    }

private:
    T total_{};
    T previousTotal_{};
    std::vector<EMA> averages_;
};
