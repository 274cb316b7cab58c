#pragma once

/// A progress that runs from 0 at the start of a stage to 1 at its end.
class CooldownInfoInterface
{
public:
    virtual float GetCooldownProgress() const = 0;
    /// Seconds: the full length of the running stage.
    virtual float GetCooldownTime() const = 0;

protected:
    ~CooldownInfoInterface() = default;
};
