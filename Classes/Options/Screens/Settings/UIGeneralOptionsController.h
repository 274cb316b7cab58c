#pragma once

#include "Classes/Options/Screens/Maps/MapsListUI.h"
#include "Classes/Options/Screens/Settings/UIOptionsTabController.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <string>

class HangarContext;

namespace Pelma
{
class UISlider;
class UISpinner;
class UIStaticText;
class UISwitch;
} // namespace Pelma

/// The general page of the settings. Each switch, slider and spinner on it edits the player option named by its parent
/// container, so the page's layout decides what is offered. A few options do more: the volume is heard at once, the
/// dissected joypad turns the left shoot button off, the push mode registers with the platform, and the hand, the
/// equipment side and the joypad rearrange the battle controls when the tab commits.
class UIGeneralOptionsController : public UIOptionsTabController,
                                   public MapsListUIDelegate,
                                   public PushNotificationsBridgeListener,
                                   public Pelma::BaseObject
{
public:
    /// Steps of a slider's range at which a drag makes its sound.
    static constexpr int kSliderSteps = 50;

    explicit UIGeneralOptionsController(Pelma::UIControl* page);

    void ReloadOptions() override;
    void SaveOptions() override;
    void ResetOptions() override;
    Pelma::UIControl* GetView() const override { return page; }

    void SetHangarContext(HangarContext* context);
    /// Applies the hand, the equipment side and the joypad to the battle controls layout.
    void CustomizeBattleControlsLayout();

    void OnRegisteredForPushNotifications() override;
    void OnMapSelected(const std::string& localName) override;

    /// The step of a value: which fiftieth of the slider's range it lies in.
    static int StepOf(const Pelma::UISlider* slider);

protected:
    ~UIGeneralOptionsController() override;

private:
    template <class Control>
    void DoForAllChildrenOfAppropriateType(Pelma::UIControl* root,
                                           void (UIGeneralOptionsController::*action)(Control*, const std::string&));

    void InitSwitch(Pelma::UISwitch* control, const std::string& key);
    void InitSlider(Pelma::UISlider* control, const std::string& key);
    void InitSpinner(Pelma::UISpinner* control, const std::string& key);
    void SyncSwitch(Pelma::UISwitch* control, const std::string& key);
    void SyncSlider(Pelma::UISlider* control, const std::string& key);
    void SyncSpinner(Pelma::UISpinner* control, const std::string& key);
    void SaveSwitch(Pelma::UISwitch* control, const std::string& key);
    void SaveSlider(Pelma::UISlider* control, const std::string& key);
    void SaveSpinner(Pelma::UISpinner* control, const std::string& key);

    void ReadEditState();
    int ShownSpinnerIndex(const std::string& key) const;
    void SetLeftShootSwitchEnabled();

    void OnSpinner(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSliderValueChanged(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSliderCommitChanges(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnIncreaseSliderValue(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnDecreaseSliderValue(Pelma::BaseObject* caller, void* userData, void* callerData);
    void StepSlider(Pelma::UISlider* slider, float direction);
    void OnMapPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnAppResume();
    void OnAppSuspend();

    Pelma::UIControl* page = nullptr; // the dialog holds it
    Pelma::RefPtr<Pelma::UISwitch> leftShootSwitch;
    // What the page changes before the tab commits.
    bool leftHanded = false;
    bool dissectedJoypad = false;
    bool leftShootRememberedOff = false;
    int equipmentAlignment = 1;
    Pelma::RefPtr<Pelma::UIStaticText> mapText;
    std::map<const Pelma::UISlider*, int> sliderSteps;
    Pelma::RefPtr<HangarContext> hangarContext;
};
