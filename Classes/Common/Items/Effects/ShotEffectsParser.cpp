/*
 * Builds one effect group for each child of the root and fills it as the nested elements end.
 * Start tags open a group or a hit, and `hit` then tells which record the children of a "tarvo"
 * element belong to until the hit's end tag clears it. Sound events become ids through a hook on
 * the way.
 */
#include "Classes/Common/Items/Effects/ShotEffectsParser.h"

#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Common/Items/Lookup.h"

namespace
{
bool IsHitKind(std::string_view element)
{
    constexpr const char* HIT_KINDS[] = {"groundHit",     "sandHit",  "snowHit",          "armorRicochet",
                                         "armorResisted", "armorHit", "armorCriticalHit", "woodHit",
                                         "stoneHit",      "metalHit", "shallowWaterHit",  "deepWaterHit"};
    return IndexOfName(HIT_KINDS, element, -1) >= 0;
}

uint32_t AddSound(const std::string& event)
{
    const auto& addSound = ItemHooks::Get().addSound;
    // Without a hook the id is 0, the same as for no sound.
    return addSound ? addSound(event) : 0;
}
} // namespace

void ShotEffectsParser::OnStart(const std::string& element)
{
    if (GetDepth() == 1)
    {
        const auto group = Pelma::MakeRef<ShotEffectDict>();
        group->name = element;
        // Taken before the push, so it equals the position in the list. A list that already holds
        // 4 groups gives the next one index 4.
        group->index = static_cast<int32_t>(groups.size());
        groups.push_back(group);
    }
    else if (GetDepth() > 1 && IsHitKind(element))
    {
        // Assigning `{}` resets a hit kind that is repeated within the group. The pointer stays
        // valid because map nodes do not move when others are added.
        hit = &(groups.back()->hits[element] = {});
    }
}

void ShotEffectsParser::OnEnd(const std::string& element)
{
    // Ends of the root and of the groups carry no fields, and for a file without groups `back()`
    // would have no element.
    if (GetDepth() < 2)
    {
        return;
    }
    ShotEffectDict& group = *groups.back();
    // Accepted at any depth inside the group, whatever its parent.
    if (Take(element, "targetImpulse", group.targetImpulse))
    {
        return;
    }
    if (IsHitKind(element))
    {
        hit = nullptr;
    }
    else if (GetParentName() == "waterParams")
    {
        Take(element, "shallowWaterDepth", group.shallowWaterDepth) ||
            Take(element, "rippleDiameter", group.rippleDiameter);
    }
    else if (hit && GetParentName() == "tarvo")
    {
        ParseHitElement(element);
    }
}

void ShotEffectsParser::ParseHitElement(const std::string& element) const
{
    if (element == "sound")
    {
        // One sound for everyone: a "soundPC" read earlier is cleared, while one read later is
        // kept.
        hit->soundNPC = AddSound(GetString());
        hit->soundPC = 0;
    }
    else if (element == "soundPC" || element == "soundNPC")
    {
        (element == "soundPC" ? hit->soundPC : hit->soundNPC) = AddSound(GetString());
    }
    else
    {
        Take(element, "effect", hit->effect) || Take(element, "objectEffect", hit->objectEffect);
    }
}
