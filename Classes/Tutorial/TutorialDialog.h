#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/UI/UIControl.h"

#include <cstdint>
#include <memory>
#include <string>

class AnimatedTaskSwitch;
class TutorialController;

/// The battle tutorial's panel over the HUD: the task and its description, the lessons' progress bar, an arrow at
/// the screen's edge towards a target out of view, and room for what a step shows over a dimmed battle.
class TutorialDialog final : public Pelma::UIControl
{
public:
    /// How much of the screen the dim covers: none of it, all of it, all below the progress bar, or all below the
    /// task panel.
    enum eCustomContentMode : std::int32_t
    {
        CONTENT_MODE_NONE = 0,
        CONTENT_MODE_FULLSCREEN = 1,
        CONTENT_MODE_PROGRESS_BAR = 2,
        CONTENT_MODE_PROGRESS_BAR_AND_TASK = 3,
    };

    static constexpr char LAYOUT[] = "TutorialControls.yaml";
    static constexpr float FADE_SECONDS = 0.3f;
    /// The panels' ink, at rest, and dimmed; the dim itself when hidden and shown.
    static constexpr Pelma::Color INK_HIDDEN{0.0627f, 0.0745f, 0.0941f, 0.0f};
    static constexpr Pelma::Color INK_AT_REST{0.0627f, 0.0745f, 0.0941f, 0.6f};
    static constexpr Pelma::Color INK_DIMMED{0.0627f, 0.0745f, 0.0941f, 0.85f};

    TutorialDialog(const Pelma::Rect& rect, TutorialController* controller);

    /// Nothing when both keys are those shown already.
    void SetTask(const std::string& taskKey, const std::string& descriptionKey, const Pelma::Color& taskColor);
    void HideArrow();
    /// `distance` from the screen's edge, in UI units.
    void ShowLeftArrow(float distance);
    void ShowRightArrow(float distance);
    void ShowCustomContent(Pelma::UIControl* control);
    /// Fades the control out and takes it away.
    void HideCustomContent(Pelma::UIControl* control);
    /// `keepInputs` lets fingers that are down go on acting on the battle under the dim.
    void ShowCustomContentOverlay(eCustomContentMode mode, bool keepInputs);
    void HideCustomContentOverlay();

    eCustomContentMode GetOverlayMode() const { return overlayMode; }
    const std::string& GetTaskKey() const { return taskKey; }
    const std::string& GetDescriptionKey() const { return descriptionKey; }
    /// The task panel now shown, or null before the first task.
    Pelma::UIControl* GetCurrentTaskPanel() const { return currentTaskPanel; }

protected:
    ~TutorialDialog() override;

private:
    eCustomContentMode overlayMode = CONTENT_MODE_NONE;
    TutorialController* controller;
    std::string taskKey;
    std::string descriptionKey;
    std::unique_ptr<AnimatedTaskSwitch> taskSwitch;
    Pelma::UIControl* currentTaskPanel = nullptr; // owned by the control tree
};
