/*
 * Starts a group at each child of the root and fills it from the children of its "tarvo" element.
 */
#include "Classes/Common/Items/Effects/GunEffectsParser.h"

void GunEffectsParser::OnStart(const std::string& element)
{
    if (GetDepth() == 1)
    {
        current = Pelma::MakeRef<GunEffectDict>();
        current->name = element;
        // A repeated name is not entered, but `current` still takes its fields, which keeps the
        // first group unchanged.
        groups.emplace(element, current);
    }
}

void GunEffectsParser::OnEnd(const std::string& element)
{
    if (current && GetParentName() == "tarvo")
    {
        Take(element, "soundPC", current->soundPC) || Take(element, "soundNPC", current->soundNPC) ||
            Take(element, "soundCannonade", current->soundCannonade) || Take(element, "effect", current->effect);
    }
}
