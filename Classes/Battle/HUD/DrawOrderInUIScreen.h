#pragma once

/// Where a child of the world layer lies in depth: a larger order is farther away, and is drawn first.
class DrawOrderInUIScreen
{
public:
    virtual float Order() const = 0;

protected:
    ~DrawOrderInUIScreen() = default;
};
