#pragma once

#include "Classes/Hangar/Carousel/HangarFilterInterface.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <set>

class HangarContext;

/// The player's choice of vehicles, remembered for each account. With no nation chosen all pass, and so with classes
/// and levels. The setters do not save.
class HangarFilter final : public Pelma::BaseObject, public HangarFilterInterface
{
public:
    /// Starts as the account's stored filter.
    explicit HangarFilter(HangarContext* context);

    void Load();
    void Save() const;

    bool AcceptTank(HangarTank* tank) const override;

    bool IsNationEnabled(unsigned nation) const { return criteria.nations.contains(nation); }
    bool IsClassEnabled(unsigned tankClass) const { return criteria.classes.contains(tankClass); }
    bool IsLevelEnabled(unsigned level) const { return criteria.levels.contains(level); }
    void SetNationEnabled(unsigned nation, bool enabled);
    void SetClassEnabled(unsigned tankClass, bool enabled);
    void SetLevelEnabled(unsigned level, bool enabled);

    bool IsFavorite() const { return criteria.favorite; }
    void SetFavorite(bool only) { criteria.favorite = only; }
    /// Only vehicles that have not had today's experience bonus yet.
    bool IsMultiplyXP() const { return criteria.multiplyXP; }
    void SetMultiplyXP(bool only) { criteria.multiplyXP = only; }
    /// Only fully trained crews. For the tutorial; it is never stored.
    void SetMaxMastery(bool only) { criteria.maxMastery = only; }

    bool IsEmpty() const { return criteria == Criteria(); }
    void Clear() { criteria = {}; }

private:
    struct Criteria
    {
        bool operator==(const Criteria&) const = default;

        std::set<unsigned> nations;
        std::set<unsigned> classes;
        std::set<unsigned> levels;
        bool favorite = false;
        bool multiplyXP = false;
        bool maxMastery = false;
    };

    Criteria criteria;
    Pelma::RefPtr<HangarContext> context;
};
