#pragma once

#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

namespace Testing
{
/// A real battle given to a real battle screen, with the services that the game keeps for its whole run; the screen is
/// neither loaded nor shown yet, and is unloaded at the end if it was loaded.
class BattleOnScreen : public OwnVehicleBattle
{
public:
    explicit BattleOnScreen(std::uint8_t arenaGuiType = 1)
        : OwnVehicleBattle("ussr:Siskin", false, arenaGuiType)
    {
        sfx.LoadGameSfx();
        battleScreen = Pelma::MakeRef<BattleScreen>();
        battleScreen->SetContext(&Context());
        Context().GetBattle()->OnAvatarIsReady();
    }

    ~BattleOnScreen() override
    {
        if (battleScreen->GetScene() != nullptr)
        {
            battleScreen->UnloadResources();
        }
        TakeProblems();
    }

    GraphicsDetect graphics;
    SfxSystem sfx;
    DestructiblesCache destructiblesCache;
    DestructibleManager destructibles;
    PlayerController player;
    CapturedLog log;
    Pelma::RefPtr<BattleScreen> battleScreen;
};
} // namespace Testing
