/*
 * Chooses the squad line's text and colours from the two members' readiness and vehicle levels,
 * keeping no state between calls. The tests run in order: the player's readiness, the teammate's,
 * then the gap in levels, so the first thing still missing decides the text.
 */
#include "Classes/Hangar/Squad/SquadHint.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
constexpr Color kPlainText{0.6275f, 0.7255f, 0.8f, 1};
constexpr Color kWaiting{0.6f, 0.6f, 0.6f, 1};
constexpr Color kSameLevel{0.6f, 0.8f, 0.2f, 1};
constexpr Color kOneLevelApart{1, 0.82f, 0, 1};
constexpr Color kTooFarApart{1, 0.322f, 0.322f, 1};

constexpr int kHighestLevel = 10;

SquadHint Waiting(std::wstring text)
{
    return {std::move(text), kPlainText, kWaiting};
}

/// Such as "4, 5, 6".
std::wstring ListLevelsAround(int level)
{
    std::wstring list;
    // The range is clamped at both ends: level 1 gives "1, 2" and level 10 gives "9, 10".
    for (int near = std::max(level - 1, 1); near <= std::min(level + 1, kHighestLevel); ++near)
    {
        list += (list.empty() ? L"" : L", ") + std::to_wstring(near);
    }
    return list;
}
} // namespace

SquadHint SquadHint::For(const Member& player, const Member& teammate, bool playerLeads)
{
    if (!player.isReady)
    {
        // Without a known teammate level there is nothing to list, so the plain text is used.
        return Waiting(teammate.level > 0 ? Format(LocalizedString("SQUAD_DIALOG_TIP_NOT_READY_MISMATCH"),
                                                   ListLevelsAround(teammate.level))
                                          : LocalizedString("SQUAD_DIALOG_TIP_NOT_READY_MATCH"));
    }
    if (!teammate.isReady)
    {
        return Waiting(LocalizedString("SQUAD_DIALOG_TIP_WAIT_FOR_TEAMMATE"));
    }

    // There is no warning to give about a vehicle that is not known.
    const int lead = player.level > 0 && teammate.level > 0 ? player.level - teammate.level : 0;
    // Levels 8 and 6 give a lead of 2 and the "high" text; 6 and 8 give -2 and the "low" one. An
    // unknown level gives 0 and passes as equal.
    if (std::abs(lead) > 1)
    {
        return {LocalizedString(lead > 0 ? "SQUAD_DIALOG_TIP_MISMATCH_HIGH" : "SQUAD_DIALOG_TIP_MISMATCH_LOW"),
                kTooFarApart, kTooFarApart};
    }
    const Color color = lead == 0 ? kSameLevel : kOneLevelApart;
    return {LocalizedString(playerLeads ? "SQUAD_DIALOG_TIP_TEAM_READY" : "SQUAD_DIALOG_TIP_TEAM_READY_WAIT"), color,
            color};
}
