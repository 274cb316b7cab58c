#pragma once

#include "Classes/Hangar/News/NewsNotificationCell.h"

#include <cstdint>

/// The row of a finished battle: outcome, map, time, vehicle, the credits and experience it brought, and a mark of
/// double experience. A tap opens its full results. Made from layouts as "NewsNotificationBattleCell".
class NewsNotificationBattleCell final : public NewsNotificationCell
{
public:
    using NewsNotificationCell::NewsNotificationCell;

    void FindControls() override;
    void SetSysMessage(const SystemMessages::SysMessage* message) override;
    void SetDetails(const std::wstring& mapName, long time, const std::wstring& vehicleName);
    void LoadFromYamlNodeCompleted() override;

    /// Lays the container's children out in a row in reading order; a text takes the width of what it says.
    static void AlignChilds(Pelma::UIControl* container);

private:
    void UpdateAlginsForArabic();
    void OnSeeBattleResults();

    Pelma::UIStaticText* incomeXp = nullptr;
    Pelma::UIStaticText* xpX2 = nullptr;
    Pelma::UIStaticText* incomeCredits = nullptr;
    Pelma::UIStaticText* result = nullptr;
    Pelma::UIStaticText* tank = nullptr;
    std::uint64_t arenaUniqueId = 0;
};
