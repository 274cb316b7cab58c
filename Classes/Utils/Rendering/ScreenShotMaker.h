#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Render/Gpu/TextureInvalidater.h"

#include <memory>

namespace Pelma
{
class Sprite;
class UIControl;
} // namespace Pelma

/// Keeps a soft, colour-fringed picture of a full-screen control, as the backdrop of dialogs. The picture is taken
/// once, and again only when it is invalidated or the GPU has lost it.
class ScreenShotMaker final : public Pelma::TextureInvalidater
{
public:
    /// Retains the control. Null gives a black picture.
    explicit ScreenShotMaker(Pelma::UIControl* control);
    ~ScreenShotMaker() override;
    ScreenShotMaker(const ScreenShotMaker&) = delete;
    ScreenShotMaker& operator=(const ScreenShotMaker&) = delete;

    /// Always the same sprite; null while no off-screen target could be made. If the picture has to be taken anew,
    /// `recreateTexture` gives it a new texture too.
    Pelma::Sprite* GetScreenshot(bool recreateTexture);

    /// The control has changed: the next `GetScreenshot` takes the picture anew.
    void Invalidate() { dirty = true; }

    void InvalidateTexture(Pelma::Texture* texture) override;
    void AddTexture(Pelma::Texture* /*texture*/) override {}
    void RemoveTexture(Pelma::Texture* /*texture*/) override {}

private:
    Pelma::RefPtr<Pelma::Texture> DrawControl() const;
    bool CreateTexture();
    void LetGoOfTexture();

    Pelma::RefPtr<Pelma::UIControl> control;
    Pelma::RefPtr<Pelma::Sprite> sprite;
    bool dirty = true;
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(); ///< Queued jobs watch it.
};
