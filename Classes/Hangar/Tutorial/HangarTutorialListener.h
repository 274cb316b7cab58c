#pragma once

class HangarTutorial;

/// For whatever the tutorial keeps hidden until its lesson has come.
class HangarTutorialListener
{
public:
    /// Also called once when the listener is added.
    virtual void OnCompletedTutorialsChanged(HangarTutorial* tutorial) = 0;

protected:
    ~HangarTutorialListener() = default;
};
