#include "Classes/UICommon/Info/DebugPopup.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/ClientVersion.h"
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
    // TODO(ArenaSoundsController): while the battle screen is loaded, show "Wind: %ls\nShoots: %ls" instead, filled
    // with "triggered" or "stopped" for its controller's AmbientSoundsActive() and BattleSoundsActive().
    ControlBinder(this).SetText("ambientSounds", L"");
}
