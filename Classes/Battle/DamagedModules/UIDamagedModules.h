#pragma once

#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/UI/UIControl.h"

#include <vector>

class DamagePanelsChangeListener;
class GameOptions;
class VehicleDescr;

/// The state of the player's own vehicle in the bottom HUD: a panel with an icon per device and one with an icon per
/// crew member. An icon changes its frame when its device is damaged or destroyed or its crew member contused; a
/// destroyed device blinks, and while it is repaired a strip of its damaged picture rises over it. A panel is shown
/// only while something on it is hit; placing it among the other bottom controls is left to the listener.
class UIDamagedModules final : public Pelma::BaseObject, public DamagedModulesDelegate, public GameLogicAware
{
public:
    /// Sprite frame and repair insets of a kind's icon.
    struct FrameInfo
    {
        int frame = 0;
        float topInset = 0.0f;    ///< where a finished repair's strip reaches, from the top
        float bottomInset = 0.0f; ///< the strip a repair starts with, at the bottom
    };

    /// A crew member's icon, and the base of the device icons.
    class DamagedEntityControl : public Pelma::UIControl
    {
    public:
        DamagedEntityControl(Pelma::Sprite* sprite, eExtrasTypes kind, int frameOffset);

        virtual void UpdateState(eExtrasTypes kind, const DamagedModule* entry);
        virtual bool IsWatching(eExtrasTypes kind) const { return kind == watchedKind; }

        DamagedModule::eModuleState GetShownState() const { return shownState; }

    protected:
        FrameInfo info;
        int frameOffset;
        eExtrasTypes watchedKind;
        DamagedModule::eModuleState shownState = DamagedModule::MODULE_STATE_NORMAL;
    };

    /// A device's icon: damaged and destroyed frames, the blink and the repair strip.
    class DamagedModuleControl : public DamagedEntityControl
    {
    public:
        DamagedModuleControl(Pelma::Sprite* sprite, eExtrasTypes kind, int damagedOffset, int destroyedOffset);

        void UpdateState(eExtrasTypes kind, const DamagedModule* entry) override;
        virtual void ShowRepairProgress(eExtrasTypes kind, int percentDone, float secondsLeft);

        Pelma::UIControl* GetRepairOverlay() const { return overlay.Get(); }

    protected:
        Pelma::RefPtr<Pelma::UIControl> overlay;
        int destroyedOffset;
    };

    /// The one icon of both tracks: it shows the worse track, and the repair of the one it shows.
    class DamagedChassisControl final : public DamagedModuleControl
    {
    public:
        DamagedChassisControl(Pelma::Sprite* sprite, int damagedOffset, int destroyedOffset);

        void UpdateState(eExtrasTypes kind, const DamagedModule* entry) override;
        bool IsWatching(eExtrasTypes kind) const override;
        void ShowRepairProgress(eExtrasTypes kind, int percentDone, float secondsLeft) override;

    private:
        int lastPercent = 100;
    };

    /// The panels start hidden; the container is added to the parent.
    explicit UIDamagedModules(Pelma::UIControl* parent);

    /// A single listener; a new one replaces the old.
    void AddDamagePanelsChangeListener(DamagePanelsChangeListener* newListener) { listener = newListener; }
    /// Clears the slot when it holds that listener.
    void RemoveDamagePanelsChangeListener(DamagePanelsChangeListener* old);

    /// The battle tutorial hides the panels in some of its steps.
    void SetForcedPanelInvisibility(bool crewHidden, bool devicesHidden);
    void SetAdditionalScale(float scale);
    float GetAdditionalScale() const;

    void OnDevOptionsChanged(const GameOptions* options);

    void DamagedModulesUpdated(const DamagedModule* entry) override;
    void UpdateModuleRepair(const EntityExtra* extra, int percentDone, float secondsLeft) override;

    Pelma::UIControl* GetDevicePanel() const { return devicePanel.Get(); }
    Pelma::UIControl* GetCrewPanel() const { return crewPanel.Get(); }
    const std::vector<Pelma::RefPtr<DamagedModuleControl>>& GetDeviceIcons() const { return deviceIcons; }
    const std::vector<Pelma::RefPtr<DamagedEntityControl>>& GetCrewIcons() const { return crewIcons; }

    /// The crew icons of a vehicle, in its crew's order. Built once: before the damage model replays its entries, so
    /// that a crew member contused earlier is shown.
    void BuildCrewIcons(const VehicleDescr* vehicle);

    /// The kind's frame and insets; zeros for a kind without an icon.
    static const FrameInfo& GetFrameInfo(eExtrasTypes kind);
    /// The minimal alpha of a destroyed device's blink, shared by every panel.
    static float GetBlinkMinAlpha() { return blinkMinAlpha; }

protected:
    ~UIDamagedModules() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void UpdatePanels();
    void OnHidePlayerControls();
    static void LayoutRow(Pelma::UIControl* panel, float scale);
    Pelma::RefPtr<Pelma::UIControl> MakePanel(const char* sprite) const;

    Pelma::RefPtr<Pelma::UIControl> container;
    Pelma::RefPtr<Pelma::UIControl> devicePanel;
    Pelma::RefPtr<Pelma::UIControl> crewPanel;
    Pelma::RefPtr<Pelma::Sprite> crewSprite;
    Pelma::RefPtr<Pelma::Sprite> deviceSprite;
    std::vector<Pelma::RefPtr<DamagedModuleControl>> deviceIcons;
    std::vector<Pelma::RefPtr<DamagedEntityControl>> crewIcons;
    DamagePanelsChangeListener* listener = nullptr;
    bool crewForcedHidden = false;
    bool devicesForcedHidden = false;
    float iconScale = 1.0f;

    static inline float blinkMinAlpha = 0.0f;
};
