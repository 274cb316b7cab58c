#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"
#include "Libs/entity_defs/DataTypes.h"

#include <array>
#include <functional>
#include <vector>

class UIHorizontalBox;

namespace Pelma
{
class Sprite;
}

/// Over another vehicle's marker: its timed consumables while they run, each with a bar that drains as the effect runs
/// out. It also tells its owner which one-shot consumable the vehicle has just used.
class UIActiveEquip final : public Pelma::UIControl
{
public:
    /// The states of a consumable that the server reports.
    enum eState : std::uint8_t
    {
        STATE_STOPPED = 1,
        STATE_USED = 3,
        STATE_FIRST_PHASE = 4,
        STATE_SECOND_PHASE = 5,
        STATE_USED_ALWAYS = 255
    };
    /// Frames of the icons sprite.
    static constexpr int kAfterburnFrame = 0;
    static constexpr int kBerserkFrame = 1;
    /// A one-shot consumable shows for this long.
    static constexpr float kOneShotSeconds = 2.0f;

    /// `serverTime` gives the battle's present time in server seconds.
    UIActiveEquip(const Pelma::Rect& rect, std::function<double()> serverTime);

    /// Returns the type of the last one-shot consumable that this list reports as newly used, or 0.
    int ShowActiveEquip(const std::vector<EquipmentStateInfo>& equipment);
    /// The icon of a timed consumable with `remaining` of `duration` seconds left, its bar at `frame`. Returns 0 for a
    /// timed type, shown or not, and 1 for any other, which is a one-shot consumable.
    int ShowControl(int type, int frame, float remaining, float duration);

    UIHorizontalBox* GetIconRow() const { return iconRow.Get(); }
    /// Null while the type shows none.
    Pelma::UIControl* FindHolder(int type) const;

private:
    ~UIActiveEquip() override;

    static bool IsTimed(int type);
    void RemoveHolder(int type);
    float DurationOf(int type) const;

    Pelma::RefPtr<UIHorizontalBox> iconRow;
    Pelma::RefPtr<Pelma::Sprite> icons;
    std::vector<EquipmentStateInfo> previous;
    /// By the place of the extra in its run, 1 to 10.
    std::array<float, 11> berserkDurations{};
    std::array<float, 11> afterburnDurations{};
    Pelma::Vector2 fullSize;
    std::function<double()> serverTime;
};
