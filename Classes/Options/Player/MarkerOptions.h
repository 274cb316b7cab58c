#pragma once

#include "Classes/Options/Player/VehicleTypeSettings.h"
#include "Classes/Options/Store/SectionOptions.h"
#include "Engine/Core/Base/ListenerSet.h"

class MarkerOptionsDelegate
{
public:
    virtual ~MarkerOptionsDelegate() = default;
    virtual void OnMarkerOptionsChanged() = 0;
};

/// What the markers over vehicles show in battle. To change it, edit `currentSettings`, then call `SaveFlags` and
/// `CommitChanges`.
class MarkerOptions final : public SectionOptions
{
public:
    static const VehicleTypeSettings defaultSettings;

    MarkerOptions();

    /// Tells no delegate.
    void ResetToDefault();
    /// Copies `currentSettings` into the stored values.
    void SaveFlags();
    /// Copies the stored values into `currentSettings`.
    void UpdateOurOptions();
    void CommitChanges();
    /// Only the device-kind section holds marker options; any other is ignored.
    void LoadFromMap(const OptionTexts& section, OptionsStoreType type);

    void AddDelegate(MarkerOptionsDelegate* delegate);
    void RemoveDelegate(MarkerOptionsDelegate* delegate);

    VehicleTypeSettings currentSettings;
    eMarkerOptionsMode currentMode = MARKER_MODE_STANDARD; ///< not stored

private:
    Pelma::ListenerSet<MarkerOptionsDelegate> delegates;
};
