#pragma once

#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyVehicleInteractionPanel.h"

#include <string>

// The five panels of the efficiency tab. Each says by `IsDataPresent` whether the player had that dealing with a
// vehicle; its row in the list shows the same as a mark.

/// Damage that others dealt thanks to the player: by spotting (radio) and by breaking tracks.
class UIEfficiencyAssistPanel final : public UIEfficiencyVehicleInteractionPanel
{
public:
    using UIEfficiencyVehicleInteractionPanel::UIEfficiencyVehicleInteractionPanel;
    static bool IsDataPresent(const BattleResultsStructs::VehInteractionDetails& details);
    bool NeedShowPanel(const BattleResultsStructs::VehInteractionDetails& details) const override;
    void InitContent(const BattleResultsStructs::VehInteractionDetails& details) override;
};

/// The player spotted the vehicle; the layout says so.
class UIEfficiencySpotPanel final : public UIEfficiencyVehicleInteractionPanel
{
public:
    using UIEfficiencyVehicleInteractionPanel::UIEfficiencyVehicleInteractionPanel;
    static bool IsDataPresent(const BattleResultsStructs::VehInteractionDetails& details);
    bool NeedShowPanel(const BattleResultsStructs::VehInteractionDetails& details) const override;
    void InitContent(const BattleResultsStructs::VehInteractionDetails& details) override;
};

class UIEfficiencyDamagePanel final : public UIEfficiencyVehicleInteractionPanel
{
public:
    using UIEfficiencyVehicleInteractionPanel::UIEfficiencyVehicleInteractionPanel;
    static bool IsDataPresent(const BattleResultsStructs::VehInteractionDetails& details);
    bool NeedShowPanel(const BattleResultsStructs::VehInteractionDetails& details) const override;
    void InitContent(const BattleResultsStructs::VehInteractionDetails& details) override;
};

/// The player destroyed the vehicle, and how.
class UIEfficiencyKillPanel final : public UIEfficiencyVehicleInteractionPanel
{
public:
    using UIEfficiencyVehicleInteractionPanel::UIEfficiencyVehicleInteractionPanel;
    static bool IsDataPresent(const BattleResultsStructs::VehInteractionDetails& details);
    /// Empty for a vehicle that the player did not destroy.
    static std::string KillTextKey(int8_t deathReason);
    bool NeedShowPanel(const BattleResultsStructs::VehInteractionDetails& details) const override;
    void InitContent(const BattleResultsStructs::VehInteractionDetails& details) override;
};

/// The devices and crew members of the vehicle that the player damaged, destroyed or injured.
class UIEfficiencyCriticalPanel final : public UIEfficiencyVehicleInteractionPanel
{
public:
    /// The radio has no icon.
    static constexpr int kNoIcon = -1;
    static constexpr int kDeviceCount = 8;
    static constexpr int kCrewCount = 5;

    using UIEfficiencyVehicleInteractionPanel::UIEfficiencyVehicleInteractionPanel;
    static bool IsDataPresent(const BattleResultsStructs::VehInteractionDetails& details);
    /// The frame of a device's icon, by its index, in its worst state; `kNoIcon` for the radio.
    static int DeviceFrame(int device, const BattleResultsStructs::VehInteractionDetails& details);
    static int CrewFrame(int member, const BattleResultsStructs::VehInteractionDetails& details);
    bool NeedShowPanel(const BattleResultsStructs::VehInteractionDetails& details) const override;
    void InitSize(const Pelma::Vector2& size) override;
    void InitContent(const BattleResultsStructs::VehInteractionDetails& details) override;
};
