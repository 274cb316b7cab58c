#pragma once

#include "Engine/Core/Math/Color.h"

#include <string>

/// The line under the squad: what it is waiting for, or whether its two vehicles go together.
struct SquadHint
{
    struct Member
    {
        bool isReady = false;
        int level = 0; ///< of the vehicle; 0 without one
    };

    static SquadHint For(const Member& player, const Member& teammate, bool playerLeads);

    std::wstring text;
    Pelma::Color textColor;
    Pelma::Color backgroundColor;
};
