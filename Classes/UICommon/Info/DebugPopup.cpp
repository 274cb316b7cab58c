/*
 * Fills in the version and build texts when the popup's resources load, and refreshes a line about
 * the arena's sounds once a second while the popup is up. The timer runs from WillAppear to
 * DidDisappear, so it does not touch the text of a popup that has gone.
 */
#include "Classes/UICommon/Info/DebugPopup.h"

#include "Classes/Battle/Logic/ArenaSoundsController.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/ClientVersion.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

namespace
{
constexpr float kSoundsRefreshSeconds = 1;
} // namespace

DebugPopup::DebugPopup()
{
    SetName("DebugPopup");
    UIControl::SetInputEnabled(false);
}

void DebugPopup::LoadResources()
{
    const ControlBinder ui = ControlBinder::Load(this, "DebugPopup.yaml");
    ui.SetText("versionText", StringToWString(kClientVersion));
    ui.SetText("buildInfoText", ReadBuildLine());
}

void DebugPopup::UnloadResources()
{
    RemoveAllControls();
}

void DebugPopup::WillAppear()
{
    timer.Start(kSoundsRefreshSeconds, true, {this, &DebugPopup::OnAmbientSoundsTimer});
}

void DebugPopup::DidDisappear()
{
    timer.Stop();
}

void DebugPopup::OnAmbientSoundsTimer()
{
    const BattleScreen* battleScreen = Screens::GetBattleScreen();
    // The battle screen can exist before it has loaded, so its sound controller is asked for only
    // afterwards.
    const ArenaSoundsController* sounds =
        battleScreen != nullptr && battleScreen->IsLoaded() ? battleScreen->GetArenaSoundsController() : nullptr;
    if (sounds == nullptr)
    {
        // Clears the line outside a battle, so that the states of the last one do not linger.
        ControlBinder(this).SetText("ambientSounds", L"");
        return;
    }
    // Returns wide strings, as the %ls in the format needs.
    const auto state = [](bool playing) { return playing ? L"triggered" : L"stopped"; };
    ControlBinder(this).SetText("ambientSounds",
                                Pelma::Format(L"Wind: %ls\nShoots: %ls", state(sounds->AmbientSoundsActive()),
                                              state(sounds->BattleSoundsActive())));
}
