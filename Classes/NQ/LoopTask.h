#pragma once

/// Something that NQApp runs once a frame.
class LoopTask
{
public:
    virtual ~LoopTask() = default;

    virtual void doLoop(float frameTime) = 0;
};
