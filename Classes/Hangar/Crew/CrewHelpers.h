#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Engine/Core/Base/RefPtr.h"

class AvatarDescr;
class ConfiguredSkill;
class Crew;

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
} // namespace CrewHelpers
