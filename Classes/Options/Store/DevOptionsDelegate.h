#pragma once

class DevOptionsDelegate
{
public:
    virtual ~DevOptionsDelegate() = default;

    /// After every `GameOptions::Save`. Registering does not call it.
    virtual void OnDevOptionsChanged() = 0;
};
