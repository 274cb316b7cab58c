#pragma once

#include "Classes/Hangar/Profile/UIProfileController.h"

#include <cstdint>
#include <string>

/// The first tab: nine figures of the record in columns, the player's most notable medals, and the three
/// achievements that the player is closest to.
class UIBriefTabController final : public UIProfileController
{
public:
    /// An achievement on its way, for the row of those coming soon.
    struct ComingSoonMedalData
    {
        int32_t dbIndex = 0;
        std::string name;
        uint32_t value = 0;
        uint32_t current = 0;
        uint32_t target = 0;
        float progress = 0; ///< current / target, or 0 without a target

        /// Nearest first; the lighter of two as near.
        static bool CompareByProgress(const ComingSoonMedalData& a, const ComingSoonMedalData& b);
    };

    explicit UIBriefTabController(Pelma::UIControl* content);

    void SetPlayerDossierDescr(DossierDescr* record) override;

    /// Lighter first; an achievement without a weight comes last.
    static bool CompareByWeight(const std::string& a, const std::string& b);
    /// Series last, and by weight within each kind.
    static bool CompareByTypeAndWeight(const std::string& a, const std::string& b);
    /// The width of each column of figures, from the widths of the whole and of the widest figure, the rating.
    static float ColumnWidth(float statsWidth, float ratingWidth);

private:
    void InitStats();
    void InitNotableMedals();
    void InitComingSoonMedals();
    void LayOutColumns();
    void SetValue(const std::string& name, unsigned value);
    void SetText(const std::string& name, const std::wstring& text);
    void OnAchievementTap(Pelma::BaseObject* caller, void* dbIndex, void* callerData);
};
