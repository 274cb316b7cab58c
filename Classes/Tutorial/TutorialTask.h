#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TutorialController;
class TutorialStep;

namespace Pelma
{
class KeyedArchive;
}

/// One task of a lesson: the descriptions of its steps, under "step 1", "step 2", ..., and the condition under which
/// it is played at all. Steps are made afresh from their description whenever the driver comes to them.
class TutorialTask final : public Pelma::BaseObject
{
public:
    /// When the task is played.
    enum eCondition : std::int32_t
    {
        CONDITION_ALWAYS = 0,
        /// A module is damaged and a repair kit is at hand.
        CONDITION_HAS_DAMAGED_MODULE = 1,
        /// A crew member is contused and a first-aid kit is at hand.
        CONDITION_HAS_CONTUSED_TANKMAN = 2,
    };

    explicit TutorialTask(const Pelma::KeyedArchive* archive);

    static eCondition ParseCondition(std::string_view text);

    int GetStepsCount() const { return static_cast<int>(steps.size()); }
    eCondition GetCondition() const { return condition; }
    bool IsActual(const TutorialController* controller) const;
    /// Null for an index outside the task and for a type that no step class has.
    Pelma::RefPtr<TutorialStep> CreateStep(TutorialController* controller, int index) const;
    /// Null outside the task.
    Pelma::KeyedArchive* GetStepArchive(int index) const;

private:
    eCondition condition = CONDITION_ALWAYS;
    std::vector<Pelma::RefPtr<Pelma::KeyedArchive>> steps;
};
