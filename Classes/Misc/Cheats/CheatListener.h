#pragma once

class Cheat;

class CheatListener
{
public:
    virtual ~CheatListener() = default;

    /// The sequence has been completed, which has turned the cheat on or off.
    virtual void OnCheat(Cheat* cheat) = 0;
};
