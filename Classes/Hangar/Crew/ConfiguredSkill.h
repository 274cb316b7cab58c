#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Files/FilePath.h"

#include <string>

class AvatarDescr;
class Skill;

/// One skill as the account's crews have it: its level, what its next level costs and the crew experience waiting in
/// its class, with its three descriptions filled in for the level shown.
///
/// Neither the definition nor the descriptor is owned; the caller keeps both alive as long as this object.
class ConfiguredSkill : public Pelma::BaseObject
{
public:
    static constexpr int32_t MAX_LEVEL = 5;

    ConfiguredSkill(const Skill* skill, const AvatarDescr* avatar);

    /// The override when one is set, otherwise the crew's level.
    virtual int32_t GetLevel() const;
    /// The experience from the crew's level to the next; an override does not change it.
    virtual int32_t GetCost() const;
    /// Shared by all skills of the class.
    virtual int32_t GetUndistributedXP() const;
    /// Undistributed experience over the cost, unclamped; 0 when the level costs nothing.
    virtual float GetProgress() const;
    /// Whether this is the skill that its class trains.
    virtual bool IsActive() const;

    SkillID GetID() const;
    const std::string& GetName() const;
    const std::string& GetUserString() const;
    const Pelma::WideString& GetEffectDescr() const { return effectText; }
    const Pelma::WideString& GetFeatureDescr() const { return featureText; }
    const Pelma::WideString& GetTipDescr() const { return tipText; }
    const Pelma::FilePath& GetIcon() const;

    /// Shows the skill at another level (-1 for the crew's), such as the next one, and describes it there.
    void OverrideLevel(int32_t level);
    /// Fills the descriptions again for `GetLevel()`.
    void GenerateLocalizationStrings();

protected:
    ~ConfiguredSkill() override;

    const Skill* skill = nullptr;
    const AvatarDescr* avatar = nullptr;

private:
    Pelma::WideString effectText;
    Pelma::WideString featureText;
    Pelma::WideString tipText;
    int32_t levelOverride = -1;
};

/// A skill on the distribution page: experience handed to it raises a level of its own, which nothing sends until the
/// player confirms.
class DistributionConfiguredSkill : public ConfiguredSkill
{
public:
    /// Starts at the crew's level with nothing assigned.
    DistributionConfiguredSkill(const Skill* skill, const AvatarDescr* avatar);

    int32_t GetLevel() const override { return distributionLevel; }
    /// What the distribution level costs.
    int32_t GetCost() const override;
    int32_t GetUndistributedXP() const override { return assignedXP; }
    /// Active while experience is assigned to it.
    bool IsActive() const override { return assignedXP > 0; }

    /// Takes the experience and turns as much of it into levels as they cost; at the top level nothing is left over.
    virtual void AddUndistributedXp(int32_t amount);

    /// Back to the crew's level with nothing assigned.
    void Reset();

private:
    int32_t distributionLevel = 0;
    int32_t assignedXP = 0;
};
