#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include "Engine/Core/Math/Rect.h"

#include <cstdint>

class UIEquipmentItemControl;

namespace Pelma
{
class AnimatedObject;
}

/// Shows the player's vehicle with its damaged crew or modules pulsing, brings the kit that cures them in large over
/// the picture and flies it into its slot on the consumables bar, waits until the player has used it, and shows the
/// part healed.
class TutorialDamagedModulesUberStep final : public TutorialStep
{
public:
    static constexpr char LAYOUT[] = "TutorialDamagedModules.yaml";
    static constexpr char SLOT_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/EquipmentKeys";
    static constexpr char GLOW_SPRITE[] = "~res:/Gfx/UI/Tutorial/glow_equipmentKeys";
    /// The kit's picture as it flies from the tip to its slot.
    static constexpr char FLYING_ICON_NAME[] = "flyingKit";
    static constexpr int SLOT_FRAME = 1;
    static constexpr int ICON_SLOT_FRAME = 2;
    static constexpr float SLOT_SIZE = 63.0f;
    static constexpr float ICON_SIZE = 48.0f;
    /// The kit is first shown this much larger than its slot.
    static constexpr float START_ENLARGEMENT = 1.25f;
    static constexpr float ICON_FADE_IN = 0.2f;
    static constexpr float ICON_REST = 0.7f;
    static constexpr float GLOW_FADE_OUT = 0.2f;
    static constexpr float FLIGHT_SECONDS = 0.5f;
    /// The step ends this long after the cure was seen.
    static constexpr float HEALED_SECONDS = 2.0f;

    TutorialDamagedModulesUberStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    /// The arrow stays.
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;

    /// The share of the way from the start to the slot at this share of the flight's time.
    static float FlightShare(float progress);
    Pelma::UIControl* GetFlyingIcon() const { return flyingIcon.Get(); }
    Pelma::UIControl* GetTip() const { return tip.Get(); }
    Pelma::UIControl* GetPartPicture() const { return partPicture; }
    const Pelma::Rect& GetSlotRect() const { return slotRect; }
    const Pelma::Rect& GetStartRect() const { return startRect; }

protected:
    ~TutorialDamagedModulesUberStep() override;

private:
    Pelma::RefPtr<Pelma::UIControl> CreateItemSlotControl() const;
    Pelma::RefPtr<Pelma::UIControl> CreateItemControl(const UIEquipmentItemControl* slot) const;
    UIEquipmentItemControl* GetSlot() const;
    void ScheduleControlAnimation();
    void OnControlAnimationFinished();
    static void StartPartAnimation(Pelma::UIControl* picture);
    /// The healed picture is two frames after the damaged one.
    static void SwitchPartFrameToHealed(Pelma::UIControl* picture);
    void ShowHealed();

    Pelma::Rect startRect;
    Pelma::Rect slotRect;
    float flightProgress = 0.0f;
    Pelma::RefPtr<Pelma::UIControl> flyingIcon;
    Pelma::RefPtr<Pelma::UIControl> glow;
    Pelma::RefPtr<Pelma::UIControl> slotFrame;
    Pelma::RefPtr<Pelma::UIControl> tip;
    Pelma::UIControl* partPicture = nullptr; // owned by the tip
    std::int32_t kind = 0;
    float remaining = HEALED_SECONDS;
    bool finishing = false;
    /// Last, so that it goes first and its animations never outlive the values they move.
    Pelma::RefPtr<Pelma::AnimatedObject> animations;
};
