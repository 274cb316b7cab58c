#pragma once

#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/Utils/ScopedSubscriptions.h"

class HangarContext;

namespace Pelma
{
class UIControl;
}

/// A corner of the garage's main view, which the tutorial shows or hides. It lives while that view is active.
class HangarFragment : public HangarTutorialListener
{
protected:
    explicit HangarFragment(HangarContext* hangarContext);
    virtual ~HangarFragment();

    /// Calls `OnCompletedTutorialsChanged` at once, so it belongs at the end of the constructor.
    void FollowTutorial();
    /// With the sound of something that opens. The handler may be empty.
    void OnTap(Pelma::UIControl* control, const Pelma::Message& handler);

    Pelma::RefPtr<HangarContext> hangarContext;
    ScopedSubscriptions subscriptions;
};
