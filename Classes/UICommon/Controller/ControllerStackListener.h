/*
 * Lets a screen follow its page stack through direct calls, made while the stack is changing.
 */
#pragma once

class ControllerStackListener
{
public:
    virtual ~ControllerStackListener() = default;

    virtual void OnPushController() = 0;
    virtual void OnPopController() = 0;
    virtual void OnActivateController() = 0;
};
