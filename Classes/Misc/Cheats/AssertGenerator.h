#pragma once

#include "Classes/Misc/Cheats/CheatListener.h"
#include "Engine/Core/Base/Logger.h"

/// Leaves a mark in the log, by which a tester can check that logging works on a device.
class AssertGenerator final : public CheatListener
{
public:
    void OnCheat(Cheat* /*cheat*/) override { Pelma::Logger::Debug("AssertGenerator"); }
};
