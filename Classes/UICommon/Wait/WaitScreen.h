#pragma once

#include "Engine/UI/Screens/UILoadingTransition.h"

/// The screen that can stand in while another one loads.
class WaitScreen final : public Pelma::UILoadingTransition
{
public:
    /// The one instance, made when there is none. It lives for as long as somebody keeps the handle.
    static Pelma::RefPtr<WaitScreen> Instance();

    void LoadResources() override;
    void UnloadResources() override;
};
