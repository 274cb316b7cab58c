#pragma once

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Online/AccountTest.h"

#include <optional>

namespace Testing
{
/// `AccountTest` in the garage, with what a garage screen needs around it: the interface at 1024 x 768 with its
/// fonts, the links, the portal and the screens' flow. A fixture that derives from it checks `HasFatalFailure()`
/// after calling `SetUp`.
class GarageScreenTest : public AccountTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Pelma::RenderServices render;
    Pelma::UIControlSystem controls;
    UISounds sounds; // silent: no sound system is loaded
    // The flow's busy overlay covers a screen while a request is out; its login manager needs the portal.
    std::optional<KVXService> portal;
    std::optional<ScreensFlow> flow;
};
} // namespace Testing
