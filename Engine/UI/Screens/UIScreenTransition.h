#pragma once

#include "Engine/UI/Screens/UIScreen.h"

namespace Pelma
{
/// Stands in for the current screen during a switch, with a picture of the old screen and one of the new.
/// This class just shows the first and then the second; a subclass draws something better. It may be reused.
class UIScreenTransition : public UIScreen
{
public:
    void SetDuration(float seconds) { duration = seconds; }

    void Update(float timeElapsed) override;
    void Draw(const UIGeometricData& geometry) override;

protected:
    ~UIScreenTransition() override = default;

    /// From 0 to 1 over the duration.
    float GetProgress() const { return progress; }
    /// Each covers the full virtual screen. Null when there was no screen or no render target. The new screen is
    /// pictured in the first frame that reaches the screen, and is null before.
    Sprite* GetPreviousScreenImage() const { return previousImage.Get(); }
    Sprite* GetNextScreenImage();
    /// Draws one of the two pictures over the whole screen; null draws nothing.
    static void DrawScreenImage(Sprite* image, const Color& color = Color::White);

private:
    friend class UIControlSystem;

    /// The old screen, if any, is still shown.
    virtual void OnLeavingScreen(UIScreen* previous);
    /// The old screen is gone. Gets `next` loaded.
    virtual void Start(UIScreen* next);
    /// Whether the new screen may be shown now.
    virtual bool IsFinished() const { return progress >= 1; }
    virtual void End();
    /// Whether the transition is a screen in its own right, whose coming and going listeners hear of.
    virtual bool CountsAsScreen() const { return false; }

    float duration = 0.3f;
    float progress = 0;
    RefPtr<Sprite> previousImage;
    RefPtr<Sprite> nextImage;
    RefPtr<UIScreen> unpictured;
};
} // namespace Pelma
