#pragma once

#include "Classes/Lobby/LobbyBaseScreen.h"

/// A lobby screen whose whole layout is the control "Screen" of one package, with a "Header" and a "Content".
class LobbyBaseNewUIScreen : public LobbyBaseScreen
{
protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;
    Pelma::UIControl* GetContentControl() const override;
    /// By default an empty frame, for controllers that bring their own controls.
    virtual Pelma::FilePath GetScreenFile() const;
};
