/*
 * Brings an account into the garage and builds the portal and the screens' flow around it.
 */
#include "Tests/Support/Online/GarageScreenTest.h"

#include "Classes/Utils/Url/Url.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

using namespace Pelma;

namespace Testing
{
void GarageScreenTest::SetUp()
{
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    FontManager::Instance()->LoadFontsForLocale("en");
    // A failed assertion leaves `SetUp` with both optionals empty, which `TearDown` can still
    // reset.
    ASSERT_TRUE(EnterHangar());
    ASSERT_TRUE(Url::Initialize());
    portal.emplace(nullptr);
    flow.emplace();
}

void GarageScreenTest::TearDown()
{
    flow.reset();
    portal.reset();
}
} // namespace Testing
