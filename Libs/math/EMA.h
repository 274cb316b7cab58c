#pragma once

#include <cmath>

/// An exponential moving average. The bias is the weight of the old average in each new one.
class EMA
{
public:
    explicit EMA(float bias, float initial = 0.f)
        : bias_(bias)
        , average_(initial)
    {
    }

    /// Returns the new average.
    float sample(float value) { return average_ = (1.f - bias_) * value + bias_ * average_; }

    float average() const { return average_; }
    float bias() const { return bias_; }

    /// The bias at which the last `numSamples` samples make up `weight` of the average.
    static float calculateBiasFromNumSamples(float numSamples, float weight = 0.95f)
    {
        return numSamples == 0.f ? 0.f : std::exp(std::log(1.f - weight) / numSamples);
    }

private:
    float bias_;
    float average_;
};
