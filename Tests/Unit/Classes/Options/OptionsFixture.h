#pragma once

#include "Classes/Framework/DeviceKind.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

#include <memory>

/// A fresh tablet. The test fails on any content problem that it leaves behind.
class OptionsFixture : public Testing::EngineTest
{
protected:
    ~OptionsFixture() override
    {
        EXPECT_THAT(Pelma::ContentProblems::GetAll(), testing::IsEmpty());
        SetDeviceKind(eTarvoDevice::Tablet);
    }

    /// Starts the game's settings, after shutting down those of an earlier start.
    void Start()
    {
        options.reset();
        options = std::make_unique<GameOptions>();
    }

    const MapsList maps;
    std::unique_ptr<GameOptions> options;
};
