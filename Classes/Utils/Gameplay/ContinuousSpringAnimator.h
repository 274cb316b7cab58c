#pragma once

/// Makes a value follow a moving target with no jump in speed, and arrive at rest.
struct ContinuousSpringAnimator
{
    static constexpr float DEFAULT_EPSILON_TO_STOP_ANIMATION = 0.01f;
    static constexpr float DEFAULT_EPSILON_TO_SKIP_FREQUENCY_RECALCULATION = 0.1f;
    /// The longest step of the integration, in seconds.
    static constexpr float MAX_DELTA_TIME_FOR_SMOOTH_ANIMATION = 0.03f;
    /// Critical damping: the quickest approach that does not swing.
    static constexpr float DAMPING_MULTIPLIER_FOR_BOUNDARY_CASE = 2.0f;

    void SetCurrentValue(float value) { current = value; }
    void SetEndValue(float value);
    void Reset() { velocity = 0.0f; }

    /// One of these two must come before `Update`, to give it a frequency.
    void SetFrequencyLimits(float lowest, float highest);
    /// With a `distance` above 0, the period is that of a jump so long, and longer jumps take longer in proportion.
    void SetPeriod(float seconds, float distance);

    /// False when the value has arrived.
    bool Update(float timeElapsed);

    float epsilonToStop = DEFAULT_EPSILON_TO_STOP_ANIMATION;
    /// A target that moves by no more than this keeps the frequency.
    float epsilonToSkipFrequencyRecalculation = DEFAULT_EPSILON_TO_SKIP_FREQUENCY_RECALCULATION;
    float current = 0.0f;
    float end = 0.0f;
    float centre = 0.0f; ///< of the present undamped swing
    float velocity = 0.0f;
    bool damped = false; ///< always, and not only while it moves away from the target
    float frequency = 0.0f;
    float period = 0.0f;
    float referenceDistance = 0.0f;
    float minFrequency = 0.1f;
    float maxFrequency = 100.0f; ///< 0 or less lets `SetEndValue` choose any

private:
    void ClampFrequency();
    void Step(float seconds);
};
