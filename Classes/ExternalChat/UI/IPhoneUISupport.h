#pragma once

/// What the phone's chat view asks of its screen: the header's garage button out of the way during a conversation.
class IPhoneUISupport
{
public:
    virtual void HideGarageButton() = 0;
    virtual void ShowGarageButton() = 0;

protected:
    ~IPhoneUISupport() = default;
};
