#pragma once

#include "Engine/UI/UIControl.h"

#include <cstdint>

/// How far the player has come in the battle tutorial: a bar for each lesson, "progress<i>" with the flash
/// "progress<i>Anim" over it, the current one filled by the share of its tasks done. Its layout gives the bars' full
/// length as the width of their parents.
class UITutorialProgressBar final : public Pelma::UIControl
{
public:
    static constexpr float FLASH_IN = 0.2f;
    static constexpr float FLASH_SWEEP = 0.6f;
    static constexpr float FLASH_OUT = 0.2f;
    /// The bar jumps to its new length as the flash begins to fade.
    static constexpr float FILL_DELAY = 0.79f;
    static constexpr float FILL_SECONDS = 0.01f;

    explicit UITutorialProgressBar(const Pelma::Rect& rect = Pelma::Rect());

    /// Empties the bars of `lesson` and those after it.
    void Init(int lesson, int finishedTasks, int taskCount, int lessonCount);
    void NextTask();
    void NextLesson(int taskCount);
    void Refresh();

    int GetLesson() const { return lesson; }
    int GetFinishedTasks() const { return finishedTasks; }
    int GetTaskCount() const { return taskCount; }
    /// The length that lesson's bar is heading for.
    float GetTargetWidth(int lessonIndex) const;

private:
    Pelma::UIControl* FindBar(int lessonIndex) const;
    Pelma::UIControl* FindFlash(int lessonIndex) const;

    std::int32_t lesson = 0;
    std::int32_t finishedTasks = 0;
    std::int32_t taskCount = 0;
};
