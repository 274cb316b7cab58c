#pragma once

#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>
#include <map>
#include <vector>

class ArenaVehicleInfo;

namespace Pelma
{
class Sprite;
}

/// Over another vehicle's marker: which of its devices are damaged or destroyed. Icons fade in and out, and those that
/// a repair has just mended fade out in green.
class UIEnemyDamagedModules final : public UIHorizontalBox
{
public:
    enum eIconState
    {
        ICON_HIDDEN = 0,
        ICON_FADING_IN = 1,
        ICON_SHOWN = 2,
        ICON_FADING_OUT = 3
    };
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kRepairedFadeSeconds = 3.0f;

    UIEnemyDamagedModules(const ArenaVehicleInfo* vehicle, const Pelma::Rect& rect, float gap,
                          eHorGrowDirection horizontalGrowth, eVerGrowDirection verticalGrowth, eFillDirection fill,
                          eVerAlignment alignment, bool usePivotX, bool usePivotY);

    /// Device indices of the vehicle's descriptor; an index that it does not have is passed over.
    void ShowDamageInfo(const std::vector<std::uint8_t>& critical, const std::vector<std::uint8_t>& destroyed,
                        int vehicleId);
    /// The owner used a repair: what is fading out now fades out in green.
    void ShowExtra();
    void Show(int kind);
    void Hide(int kind, bool repaired);

    eIconState GetState(int kind) const;
    /// Null for a kind without an icon.
    Pelma::UIControl* GetIcon(int kind) const;
    Pelma::Sprite* GetDamagedSprite() const { return damagedSprite.Get(); }
    Pelma::Sprite* GetBrokenSprite() const { return brokenSprite.Get(); }

    /// Whether the owner's column holds the row.
    bool shown = false;

private:
    ~UIEnemyDamagedModules() override;

    void ShowModules(const std::vector<std::uint8_t>& devices, Pelma::Sprite* sprite, std::uint32_t& mask);
    void OnAnimationEnd(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::RefPtr<Pelma::Sprite> damagedSprite;
    Pelma::RefPtr<Pelma::Sprite> brokenSprite;
    std::map<int, Pelma::RefPtr<Pelma::UIControl>> icons;
    std::map<int, int> states;
    const ArenaVehicleInfo* vehicleInfo = nullptr;
};
