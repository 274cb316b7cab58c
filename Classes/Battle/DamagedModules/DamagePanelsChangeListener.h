#pragma once

namespace Pelma
{
class UIControl;
}

/// Places the two damage panels on screen. The panels only ever add themselves to their container; taking one off
/// the screen, animated or not, is the listener's task.
class DamagePanelsChangeListener
{
public:
    virtual void PlaceDamagedParts(Pelma::UIControl* devicePanel, Pelma::UIControl* crewPanel) = 0;
    virtual void PlaceDamagedCrew(Pelma::UIControl* devicePanel, Pelma::UIControl* crewPanel) = 0;
    virtual void RemoveDamagedParts(Pelma::UIControl* devicePanel, Pelma::UIControl* crewPanel) = 0;
    virtual void RemoveDamagedCrew(Pelma::UIControl* devicePanel, Pelma::UIControl* crewPanel) = 0;

protected:
    ~DamagePanelsChangeListener() = default;
};
