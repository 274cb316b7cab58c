#pragma once

#include "Engine/UI/Screens/UIScreen.h"

/// One page of the gallery under a header. A tap on any of the page's buttons is noted as "tap <name>".
class GalleryScreen final : public Pelma::UIScreen
{
public:
    explicit GalleryScreen(std::string page);

    void LoadResources() override;
    void UnloadResources() override { RemoveAllControls(); }
    bool SystemProcessInput(Pelma::UIEvent* event) override;
};
