#pragma once

#include "Engine/UI/UIControl.h"

#include <string>
#include <vector>

class DossierDescr;

/// Fills the vehicles tab's pane of achievements with those earned in one vehicle, its mark of mastery among them.
class UITankAchievementsController final : public Pelma::BaseObject
{
public:
    struct TankAchievementListData
    {
        std::string name;
        std::wstring title;
        uint32_t value = 0; ///< the count, or a series achievement's current series
        bool showCount = false;
        bool isSeries = false;
    };

    /// The pane is borrowed: the vehicles tab keeps it.
    explicit UITankAchievementsController(Pelma::UIControl* content);

    void SetVehicleDossierDescr(DossierDescr* vehicleRecord);
    const std::vector<TankAchievementListData>& GetAchievements() const { return achievements; }
    void Refresh();

private:
    void OnAchievementTap(Pelma::BaseObject* item);

    Pelma::UIControl* content;
    std::vector<TankAchievementListData> achievements;
    Pelma::RefPtr<DossierDescr> vehicleDossier;
};
