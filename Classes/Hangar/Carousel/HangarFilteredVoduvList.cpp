/*
 * Translates between positions in the carousel's filtered view and indices in the owned list. A
 * refresh rebuilds the translation from scratch in owned order, and every lookup then goes through
 * it.
 */
#include "Classes/Hangar/Carousel/HangarFilteredVoduvList.h"

#include "Classes/Hangar/Carousel/HangarFilterInterface.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"

HangarFilteredVoduvList::HangarFilteredVoduvList(HangarVoduvList* owned)
    : owned(owned)
{
}

void HangarFilteredVoduvList::RefreshWithFilter(const HangarFilterInterface* filter)
{
    ownedIndices.clear();
    selectedIndex = HangarVoduvList::NO_TANK;
    for (int index = 0; index < owned->GetCount(); ++index)
    {
        // A vehicle has no descriptor when the loading was cancelled, or when this client does not know its type.
        HangarTank* tank = owned->GetTank(index);
        if (!tank->GetDescriptor() || !filter->AcceptTank(tank))
        {
            continue;
        }
        if (index == owned->GetSelectedIndex())
        {
            // Read before the push below, so the count is the place this vehicle is about to get:
            // if owned 0 and 2 pass and 2 is selected, the view selects 1.
            selectedIndex = GetVoduvCount();
        }
        ownedIndices.push_back(index);
    }
}

void HangarFilteredVoduvList::SelectTank(int index)
{
    selectedIndex = index;
    if (GetTank(index))
    {
        owned->SelectTank(ToOwnedIndex(index));
    }
}

int HangarFilteredVoduvList::ToOwnedIndex(int index) const
{
    return index >= 0 && index < GetVoduvCount() ? ownedIndices[index] : HangarVoduvList::NO_TANK;
}
