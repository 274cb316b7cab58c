#pragma once

#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Engine/Core/Base/Message.h"

#include <array>

class HangarContext;
class HangarTank;

namespace Pelma
{
class UIControl;
}

/// Shows the selected vehicle's shells, equipment and devices in the garage.
class UIHangarTankInventoryController final : public Pelma::BaseObject, public HangarTutorialListener
{
public:
    /// The tags of the sections, which are also the tabs of the inventory screen.
    enum eSection
    {
        SECTION_EQUIPMENT = 0,
        SECTION_AMMO = 1,
        SECTION_DEVICES = 2,
    };

    /// `root` holds "tankInventory".
    UIHangarTankInventoryController(Pelma::UIControl* root, HangarContext* hangarContext);
    ~UIHangarTankInventoryController() override;

    /// Null hides the panel. It does not watch the vehicle: call this again after a change.
    void RefreshInterfaceForTank(HangarTank* newTank);
    void RefreshInterface();

    /// The caller is the section and the caller data its `eSection`.
    void SetInventoryPressedMessage(const Pelma::Message& message) { inventoryPressedMessage = message; }

    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

private:
    static constexpr int kSlotCount = 3;

    struct Section
    {
        Pelma::UIControl* control = nullptr;
        std::array<Pelma::UIControl*, kSlotCount> slots = {};
    };

    Section BindSection(const char* name, eSection tag);
    void RefreshEquipments(bool disabled);
    void RefreshDevices(bool disabled);
    void RefreshAmmo(bool disabled);
    void RefreshGlow();
    void RefreshVisibility();
    void AnimateFadeUpDown();
    void OnAnimateFadeUpDownEnd();
    void StopGlow();
    void OnSlotTouchUpInside(Pelma::BaseObject* caller);

    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<HangarTank> hangarTank;
    Pelma::Message inventoryPressedMessage;

    Pelma::RefPtr<Pelma::UIControl> panel;
    // Below `panel`.
    Pelma::UIControl* glow;
    Section ammoSection;
    Section equipmentSection;
    Section devicesSection;
};
