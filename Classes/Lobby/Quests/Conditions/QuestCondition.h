#pragma once

#include "Engine/Core/Base/BaseObject.h"

class Tank;

namespace QuestsStructs
{
struct QuestProgress;
}

/// A node of the tree that says which vehicles a quest takes and how far the player has come. A tree never changes
/// once it is built.
class QuestCondition : public Pelma::BaseObject
{
public:
    struct ProgressInfo
    {
        int32_t current; ///< never above what is required
        int32_t required;
    };

    virtual bool CanAcceptVehicle(const Tank* /*tank*/) const { return true; }
    /// True when it has appended something.
    virtual bool CollectProgressInfo(const QuestsStructs::QuestProgress& /*progress*/,
                                     std::vector<ProgressInfo>& /*entries*/) const
    {
        return false;
    }
};
