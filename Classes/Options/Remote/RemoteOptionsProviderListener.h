#pragma once

#include "Classes/Options/Store/OptionsStoreType.h"

class RemoteOptionsProviderListener
{
public:
    virtual ~RemoteOptionsProviderListener() = default;

    /// Empty when the server keeps nothing for this player.
    virtual void OnOptionsLoadComplete(const OptionSections& sections) = 0;
};
