#pragma once

#include "Classes/Framework/Screens/NavigatedScreen.h"

namespace Pelma
{
class UIPackage;
}

/// A screen on the way to the garage: it stands before the shared key art and shows the game's version.
class KeyArtScreen : public NavigatedScreen
{
public:
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;

protected:
    /// Enough for a screen at which the player only types or waits.
    static constexpr int kIdleFps = 30;

    /// Adds the "Screen" of a file in UI/Screens/Login. The result holds the file's other controls.
    Pelma::RefPtr<Pelma::UIPackage> LoadScreen(const std::string& fileName);
};
