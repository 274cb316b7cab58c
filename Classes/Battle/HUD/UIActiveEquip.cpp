/*
 * Turns the list of consumable states reported for a vehicle into a centred row of draining icons,
 * and picks out one-shot consumables that have just been used. ShowActiveEquip drives it: for a
 * timed type it drops the old holder, works out the seconds left from the server clock and lets
 * ShowControl build a new one. A one-shot type gets no icon here; its type goes back to the
 * caller. The holder's tag is the extra's type, which is how FindHolder and RemoveHolder find it,
 * and the last list is kept to tell a new use from one already reported.
 */
#include "Classes/Battle/HUD/UIActiveEquip.h"

#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Engine/Render/2D/Sprite.h"

#include <algorithm>

namespace
{
/// The berserk extras 107 to 116 and the afterburn extras 118 to 127 count from 1 in their tables.
constexpr int BERSERK_BASE = EXTRA_BERSERK - 1;
constexpr int AFTERBURN_BASE = EXTRA_AFTERBURN - 1;

bool IsBerserk(int type)
{
    return EntityExtra::IsExtraTypeBerserk(static_cast<eExtrasTypes>(type));
}

bool IsAfterburn(int type)
{
    return EntityExtra::IsExtraTypeAfterburn(static_cast<eExtrasTypes>(type));
}
} // namespace

UIActiveEquip::UIActiveEquip(const Pelma::Rect& rect, std::function<double()> clock)
    : UIControl(rect)
    , fullSize(rect.dx, rect.dy)
    , serverTime(std::move(clock))
{
    SetName("UIActiveEquip");
    SetInputEnabled(false);
    iconRow = Pelma::MakeRef<UIHorizontalBox>(Pelma::Rect(rect.dx / 2.0f, 0.0f, 0.0f, 0.0f), 0.0f, UIBox::GROW_HCENTER,
                                              UIBox::GROW_DOWN, UIBox::FILL_IN_ORDER, UIHorizontalBox::ALIGNMENT_CENTER,
                                              true, true);
    iconRow->SetInputEnabled(false);
    AddControl(iconRow.Get());
    icons = Pelma::Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/EquipSmallIcons");

    // Each kind of timed consumable has one definition, which stands for every extra of its run.
    if (const VehicleCache* cache = VehicleCache::Instance())
    {
        for (const auto& [id, equipment] : cache->GetEquipments())
        {
            if (equipment->tarvoId == Equipment::Afterburning)
            {
                // Filling starts at 1 because places in the run count from 1; slot 0 stays unused.
                // Without a cache or a matching definition the durations stay 0, and ShowControl
                // then adds no icon.
                std::fill(afterburnDurations.begin() + 1, afterburnDurations.end(), equipment->durationSeconds);
            }
            else if (equipment->tarvoId == Equipment::Berserk)
            {
                std::fill(berserkDurations.begin() + 1, berserkDurations.end(), equipment->accelerated.duration);
            }
        }
    }
}

UIActiveEquip::~UIActiveEquip() = default;

bool UIActiveEquip::IsTimed(int type)
{
    return IsBerserk(type) || IsAfterburn(type);
}

// Call it for a timed type: whatever is not berserk is taken as afterburn, and another type would
// index outside the array. Berserk type 107 gives 107 - 106 = 1, the first place, and 116 gives
// 10, the last.
float UIActiveEquip::DurationOf(int type) const
{
    if (IsBerserk(type))
    {
        return berserkDurations[static_cast<size_t>(type - BERSERK_BASE)];
    }
    return afterburnDurations[static_cast<size_t>(type - AFTERBURN_BASE)];
}

Pelma::UIControl* UIActiveEquip::FindHolder(int type) const
{
    for (const auto& holder : iconRow->GetChildren())
    {
        if (holder->GetTag() == type)
        {
            return holder.Get();
        }
    }
    return nullptr;
}

void UIActiveEquip::RemoveHolder(int type)
{
    if (Pelma::UIControl* holder = FindHolder(type))
    {
        iconRow->RemoveControl(holder);
    }
}

int UIActiveEquip::ShowActiveEquip(const std::vector<EquipmentStateInfo>& equipment)
{
    int result = 0;
    for (const EquipmentStateInfo& entry : equipment)
    {
        const int type = entry.extraType;
        int shown = 0;
        if (IsTimed(type))
        {
            // The old holder goes whatever the new state is, so a stopped effect loses its icon
            // and a running one is rebuilt rather than shown twice.
            RemoveHolder(type);
            const float duration = DurationOf(type);
            const double now = serverTime ? serverTime() : 0.0;
            // The state's time counts as the start of the effect: started at 100 with a duration
            // of 15, at 105 it has 100 + 15 - 105 = 10 seconds left.
            const auto remaining = static_cast<float>(static_cast<double>(entry.stateTime) + duration - now);
            if (entry.state == STATE_SECOND_PHASE || entry.state == STATE_FIRST_PHASE)
            {
                shown = ShowControl(type, entry.state, remaining, duration);
            }
        }
        else if (entry.state == STATE_USED)
        {
            // A use that stays in the reports counts once: it is new only if the previous list did
            // not have the same type as used.
            const bool reported = std::any_of(previous.begin(), previous.end(), [type](const EquipmentStateInfo& old) {
                return old.extraType == type && old.state == STATE_USED;
            });
            shown = reported ? 0 : ShowControl(type, STATE_USED, kOneShotSeconds, kOneShotSeconds);
        }
        else if (entry.state == STATE_STOPPED)
        {
            RemoveHolder(type);
        }
        else if (entry.state == STATE_USED_ALWAYS)
        {
            shown = ShowControl(type, STATE_USED, kOneShotSeconds, kOneShotSeconds);
        }
        if (shown != 0)
        {
            // With several new uses in one list, the last one wins.
            result = type;
        }
    }
    // Stored after the loop, which still compares against the older list.
    previous = equipment;
    iconRow->Invalidate();
    // An empty row takes no room; the full size returns with the first icon.
    SetSize(iconRow->GetChildren().empty() ? Pelma::Vector2() : fullSize);
    return result;
}

int UIActiveEquip::ShowControl(int type, int frame, float remaining, float duration)
{
    if (!IsTimed(type))
    {
        return 1;
    }
    if (remaining <= 0.0f || duration <= 0.0f)
    {
        return 0;
    }
    // A clock behind the start time would give more than the full duration, and a bar taller than
    // its icon.
    remaining = std::min(remaining, duration);
    const Pelma::Vector2 size = icons ? icons->GetSize() : Pelma::Vector2(24.0f, 24.0f);
    const float w = size.x;
    const float h = size.y;
    auto holder = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, w, h));
    holder->SetTag(type);
    holder->SetInputEnabled(false);
    auto bar = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, w, h));
    bar->SetName("bar");
    bar->SetInputEnabled(false);
    bar->SetSprite(icons.Get(), frame);
    bar->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    // The bar's height is the share of time left, set against the bottom edge. With 5 of 20
    // seconds left and a height of 24 it is 6 high and starts at 18, then shrinks to nothing at
    // the bottom in those 5 seconds.
    const float left = remaining * h / duration;
    bar->SetRect(Pelma::Rect(0.0f, h - left, w, left));
    bar->RectAnimation(Pelma::Rect(0.0f, h, w, 0.0f), remaining);
    holder->AddControl(bar.Get());
    // Added after the bar, as a second child of the same size.
    auto icon = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, w, h));
    icon->SetInputEnabled(false);
    icon->SetSprite(icons.Get(), IsBerserk(type) ? kBerserkFrame : kAfterburnFrame);
    holder->AddControl(icon.Get());
    iconRow->AddControl(holder.Get());
    return 0;
}
