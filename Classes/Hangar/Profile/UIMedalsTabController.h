#pragma once

#include "Classes/Hangar/Profile/UIProfileController.h"

#include <map>
#include <string>
#include <vector>

class AchievementDescr;
class UIAchievementGroupHeader;
class UIVerticalBox;

namespace Pelma
{
class UIScrollView;
}

/// The second tab: the record's achievements, either those owned in one grid, or all of them in six groups that open
/// one by one, the missing ones in grey. Other players' profiles show only what they own.
class UIMedalsTabController final : public UIProfileController
{
public:
    struct AchievementListData
    {
        std::string name;
        uint32_t value = 0; ///< 1 for a rare one, of which only those owned are listed
        bool isStep = false;
        bool isSeries = false;
        bool isRare = false;
    };

    /// Owned first; step achievements by how near the next rank is, the rest by weight.
    /// No strict weak order on a mixed list, so it is only used with `SortAchievements`.
    class AchievementComparator
    {
    public:
        explicit AchievementComparator(const AchievementDescr* record)
            : record(record)
        {
        }
        bool operator()(const AchievementListData& a, const AchievementListData& b) const;

    private:
        float ProgressRatio(const std::string& name) const;

        const AchievementDescr* record;
    };

    /// In place and stable, and sound for the comparator above, which `std::sort` is not.
    static void SortAchievements(std::vector<AchievementListData>& list, const AchievementDescr* record);

    explicit UIMedalsTabController(Pelma::UIControl* content);
    ~UIMedalsTabController() override;

    void SetPlayerDossierDescr(DossierDescr* record) override;
    void OnDisappear() override;

    const std::vector<AchievementListData>& GetOwnedAchievements() const { return ownedAchievements; }
    const std::vector<AchievementListData>& GetGroupAchievements(const std::string& key) const;
    /// A grid of the list for the width of the medals view; the caller adds it somewhere.
    Pelma::RefPtr<Pelma::UIControl> CreateContainerWithAchievements(const std::vector<AchievementListData>& list,
                                                                    float itemHeight);
    void Refresh();

private:
    void OnSwitch();
    void OnGroupToggle(Pelma::BaseObject* header);
    void OnAchievementTap(Pelma::BaseObject* caller, void* dbIndex, void* callerData);
    void OnRareAchievementTap(Pelma::BaseObject* caller, void* rareId, void* callerData);
    void FitContainerTo(const Pelma::UIControl* shown);
    void PlaceGroups();

    bool ownedOnly = true;
    Pelma::UIControl* switchControl = nullptr; // in the content
    Pelma::UIScrollView* medalsView = nullptr; // in the content
    Pelma::RefPtr<UIVerticalBox> groupsBox;
    Pelma::RefPtr<UIAchievementGroupHeader> groupHeaderPrototype;
    std::vector<AchievementListData> ownedAchievements;
    std::map<std::string, std::vector<AchievementListData>> groupAchievements;
};
