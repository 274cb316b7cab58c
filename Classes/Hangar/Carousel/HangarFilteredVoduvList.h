#pragma once

#include "Classes/Hangar/Vehicles/HangarVoduvList.h"

class HangarFilterInterface;

/// The owned vehicles that pass a filter. It holds their indices, so refresh it whenever the owned list has changed.
class HangarFilteredVoduvList final : public Pelma::BaseObject
{
public:
    explicit HangarFilteredVoduvList(HangarVoduvList* owned);

    /// When the filter hides the selected vehicle, this view has no selection and the owned list keeps its own.
    void RefreshWithFilter(const HangarFilterInterface* filter);

    int GetVoduvCount() const { return static_cast<int>(ownedIndices.size()); }
    /// Null outside the view.
    HangarTank* GetTank(int index) const { return owned->GetTank(ToOwnedIndex(index)); }
    bool IsTankLocked(int index) const { return owned->IsTankLocked(ToOwnedIndex(index)); }
    std::int32_t GetTankLockReason(int index) const { return owned->GetTankLockReason(ToOwnedIndex(index)); }

    void SelectTank(int index);
    int GetSelectedTankIndex() const { return selectedIndex; }

private:
    int ToOwnedIndex(int index) const;

    Pelma::RefPtr<HangarVoduvList> owned;
    std::vector<int> ownedIndices;
    int selectedIndex = HangarVoduvList::NO_TANK;
};
