#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Engine/Core/Base/RefPtr.h"

#include "Classes/Common/Items/ItemCompactDescr.h"

class AvatarDescr;
class ConfiguredSkill;
class Crew;
class HangarContext;
class UICrewProgressAchievementDialog;
class UISkillTrainedDialog;

/// What the garage, the crew pages and the tutorial ask about the account's crews.
namespace CrewHelpers
{
/// Whether every class and each of its skills are at the top level. A class without skills is; without crew
/// definitions nothing is.
bool IsClassFullyTrained(const AvatarDescr& avatar, Tank::eTankClass tankClass);

/// False while some class holds crew experience that can go nowhere: it trains no skill and still has one to learn.
bool IsAllXpDistributed(const AvatarDescr& avatar);

/// Null for an invalid id, an id outside its class's list, or no crew definitions.
Pelma::RefPtr<ConfiguredSkill> CreateConfiguredSkill(const AvatarDescr* avatar, const Crew* crew, const SkillID& id);

/// The congratulation on a level that the account's crews reached in this skill; null when none is to be shown: no
/// crew definitions, an unknown skill, or nothing to recommend while the class still has skills to learn.
Pelma::RefPtr<UISkillTrainedDialog> CreateSkillTrainedDialog(HangarContext* context, const SkillID& trained);
/// The congratulation on the full mastery of this vehicle's crew; null as above.
Pelma::RefPtr<UICrewProgressAchievementDialog> CreateMasteryAchievementDialog(HangarContext* context,
                                                                              const ItemCompactDescr& vehicle);
/// Recommends the skill as it will be at its next level. The id must be valid and the crew must exist.
void SetDialogRecommendedSkill(UICrewProgressAchievementDialog* dialog, const AvatarDescr& avatar, const Crew* crew,
                               const SkillID& id);
} // namespace CrewHelpers
