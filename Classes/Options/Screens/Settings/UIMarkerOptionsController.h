/*
 * Holds the state of the markers tab and the steps that keep it consistent. The current type and
 * mode select the slot of workingCopy that the switches show, and a change of either saves the
 * switches to the old slot first. One timer defers the rebuild of the preview and the other drives
 * the fire, each reaching the controller by its own route. The page is borrowed and must stay
 * alive while the controller is used.
 */
#pragma once

#include "Classes/Options/Player/VehicleTypeSettings.h"
#include "Classes/Options/Screens/Settings/UIOptionsTabController.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/RefPtr.h"

#include <string>

class UITabSwitcher;
class VehicleDescr;
class VehicleUIObjectMarker;

namespace Pelma
{
class UISpinner;
class UISwitch;
} // namespace Pelma

/// The markers tab: which rows the marker over a vehicle shows, for each type (enemy, ally, dead) and mode (standard,
/// alternate), on a working copy with a live preview, and three buttons that play effects on the preview.
class UIMarkerOptionsController : public UIOptionsTabController,
                                  public TimerListener,
                                  public UITabSwitcherDelegate,
                                  public Pelma::BaseObject
{
public:
    /// The vehicle of the preview: the roster's Wrangler.
    static constexpr int kPreviewNation = 2;
    // Goes with kPreviewNation to pick one vehicle, so the two must change together.
    static constexpr int kPreviewVehicleId = 15;
    static constexpr float kFireTickSeconds = 1;

    explicit UIMarkerOptionsController(Pelma::UIControl* page);

    void ReloadOptions() override;
    void SaveOptions() override;
    void ResetOptions() override;
    Pelma::UIControl* GetView() const override { return page; }

    void SetCurrentMarkerOptionsType(eMarkerOptionsType type);
    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;
    void RefreshPreview();
    void OnTimer(Timer* timer) override;

    // Null when the preview's vehicle could not be created.
    VehicleUIObjectMarker* GetPreview() const { return preview.Get(); }
    // May hold edits that SaveOptions has not yet stored.
    const VehicleTypeSettings& GetWorkingCopy() const { return workingCopy; }
    eMarkerOptionsType GetCurrentType() const { return currentType; }
    eMarkerOptionsMode GetCurrentMode() const { return currentMode; }

protected:
    ~UIMarkerOptionsController() override;

private:
    template <class Control>
    void ForEach(void (UIMarkerOptionsController::*action)(Control*, const std::string&));

    void InitSwitch(Pelma::UISwitch* control, const std::string& key);
    void SyncSwitch(Pelma::UISwitch* control, const std::string& key);
    void SaveSwitch(Pelma::UISwitch* control, const std::string& key);
    void InitSpinner(Pelma::UISpinner* control, const std::string& key);
    void ScheduleRefresh();
    void SetPreviewHealth(int health, bool animate);

    void OnHitButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnAmmoButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnFireButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnFireTickEvent(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnModeChanged(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSwitchChanged(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::UIControl* page = nullptr; // the dialog holds it
    // Taken from the preview's vehicle, and 0 without one; refills and the fire's first amount
    // start from it.
    int maxHealth = 0;
    UITabSwitcher* typeSwitcher = nullptr; // part of the page
    Pelma::RefPtr<VehicleDescr> previewVehicle;
    Pelma::RefPtr<VehicleUIObjectMarker> preview;
    // The constructor gives the preview the own team to match this value, so the two must change
    // together.
    eMarkerOptionsType currentType = MARKER_TYPE_ALLY;
    eMarkerOptionsMode currentMode = MARKER_MODE_STANDARD;
    VehicleTypeSettings workingCopy;
    // Calls OnTimer as its listener, once for a batch of changes.
    Timer refreshTimer;
    // Calls OnFireTickEvent, with the amount still to be halved in its user data.
    Timer fireTimer;
};
