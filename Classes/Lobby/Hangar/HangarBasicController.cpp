/*
 * Holds what the garage's pages have in common: the four control groups, which of them are
 * visible, and the choice of hangar scene. Construction looks the groups up in the screen and
 * loads the squad dialog if it is not there yet. Activation then brings the scene up to date where
 * a standard one is shown.
 */
#include "Classes/Lobby/Hangar/HangarBasicController.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Squad/SquadDialog.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

namespace
{
/// The first of the garage's controllers puts the panel in the place that the layout has marked; the others find it.
SquadDialog* FindOrLoadSquadDialog(UIControl* screen)
{
    // The marker is there only until the first call. The temporary holder has the screen's
    // rectangle for the panel to be loaded into; the panel then moves to the marker's depth in the
    // screen, and the marker goes.
    if (UIControl* marker = screen->FindByName("squadDialogAggregator"))
    {
        const auto holder = MakeRef<UIControl>(screen->GetRect());
        auto* panel = ControlBinder::Load(holder.Get(), "SquadDialog.yaml").Get<SquadDialog>("squadDialog");
        screen->InsertChildBelow(panel, marker);
        panel->UpdateLayout();
        marker->RemoveFromParent();
    }
    return ControlBinder(screen).Get<SquadDialog>("squadDialog");
}
} // namespace

HangarBasicController::HangarBasicController(LobbyBaseScreen* screen, UIHangarLayout* layout)
    : LobbyBaseController(screen)
    , layout(layout)
{
    const ControlBinder ui(screen);
    groups[CONTROLS_MAIN] = ui.Get("mainControls");
    groups[CONTROLS_SQUAD] = FindOrLoadSquadDialog(screen);
    groups[CONTROLS_TANK_INFO] = ui.Get("tankInfo");
    groups[CONTROLS_MENU] = ui.Get("hangarMenu");
}

HangarBasicController::~HangarBasicController() = default;

void HangarBasicController::Activate(UIControl* /*content*/)
{
    UpdateStandardHangar();
}

UIHangar3DView* HangarBasicController::GetHangarView() const
{
    return layout->GetHangarScene();
}

SquadDialog* HangarBasicController::GetSquadDialog() const
{
    // The cast holds because the constructor fills this slot with the squad dialog.
    return static_cast<SquadDialog*>(GetControls(CONTROLS_SQUAD));
}

// With main and menu shown, adding squad shows three groups, removing menu leaves main, and
// setting tank info leaves tank info alone. Until the first call the groups keep the visibility
// they had before.
void HangarBasicController::SetupVisibleControls(eSetupMode mode, std::initializer_list<eControls> listed)
{
    if (mode == SETUP_SET)
    {
        visibleControls.reset();
    }
    for (const eControls group : listed)
    {
        visibleControls[group] = mode != SETUP_REMOVE;
    }
    for (std::size_t group = 0; group < groups.size(); ++group)
    {
        groups[group]->SetVisible(visibleControls[group]);
    }
}

bool HangarBasicController::IsHangarSceneSupportDynamicSwitch() const
{
    return HangarContext::IsStandardHangarScene(GetHangarView()->GetHangarScenePath());
}

void HangarBasicController::UpdateHangarType()
{
    const bool isPremium = GetHangarContext()->GetAccountRepository()->GetStatsData()->IsPremiumAccount();
    CrashReportHelper::Instance()->SetCurrentMap(isPremium ? L"HANGAR_PREMIUM" : L"HANGAR_BASE");
    GetHangarView()->SetHangarScene(GetHangarContext()->GetHangarScenePath().GetStringValue());
}

void HangarBasicController::UpdateStandardHangar()
{
    if (IsHangarSceneSupportDynamicSwitch())
    {
        UpdateHangarType();
    }
}
