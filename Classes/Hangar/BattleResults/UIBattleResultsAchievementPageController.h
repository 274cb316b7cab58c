#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"

#include <string>
#include <vector>

class BattleResultAchievementDescr;
class UIAchievementItem;

namespace Pelma
{
class BaseObject;
class UIScrollView;
} // namespace Pelma

namespace BattleResultsStructs
{
struct PersonalInfo;
}

/// The medals of a battle, and below them the account's goals that it brought closer, nearest first.
class UIBattleResultsAchievementPageController final : public UIBattleResultsPageController
{
public:
    struct AchievementProgressData
    {
        std::string name;
        float progress = 0.0f; ///< the current value over the goal

        /// Nearer the goal comes first.
        bool operator<(const AchievementProgressData& other) const { return progress > other.progress; }
    };

    UIBattleResultsAchievementPageController(BattleResultsScreen* screen, Pelma::UIControl* control);
    ~UIBattleResultsAchievementPageController() override;

    void Init() override;
    void Deinit() override;
    void Refresh() override;

    static void ExtractAchievementsProgress(const BattleResultsStructs::PersonalInfo& personal,
                                            std::vector<AchievementProgressData>& out);
    /// Lays the items out in rows that wrap at the view's width.
    static void FillAchievementContainer(Pelma::UIScrollView* view, const std::vector<UIAchievementItem*>& items);

private:
    void InitBattleMedals();
    void InitProgressMedals();
    using MedalTap = void (UIBattleResultsAchievementPageController::*)(Pelma::BaseObject*, void*, void*);
    /// Fills the panel's view with the medals, each opening its info when tapped; `showCounts` adds their series and
    /// counts.
    void ShowMedals(const char* panelName, const std::vector<std::string>& names,
                    const BattleResultAchievementDescr* after, const BattleResultAchievementDescr* before,
                    bool showCounts, MedalTap onTap);

    void OnShowVehicleMedalInfo(Pelma::BaseObject* sender, void* dbIndex, void* callerData);
    void OnShowAccountMedalInfo(Pelma::BaseObject* sender, void* dbIndex, void* callerData);
    void OnShowMedalInfo(int32_t dbIndex, const BattleResultAchievementDescr* current,
                         const BattleResultAchievementDescr* previous);

    Pelma::RefPtr<UIAchievementItem> itemPrototype;
    std::vector<AchievementProgressData> progressList;
};
