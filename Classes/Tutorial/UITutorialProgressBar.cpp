/*
 * Tracks the current lesson and its finished tasks, and animates that lesson's bar to the matching
 * share of its parent's width. Init supplies the counts that NextTask and NextLesson then advance,
 * and all three end in Refresh, which finds the controls by name and restarts their animations.
 */
#include "Classes/Tutorial/UITutorialProgressBar.h"

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UITutorialProgressBar);

UITutorialProgressBar::UITutorialProgressBar(const Rect& rect)
    : UIControl(rect)
{
}

UIControl* UITutorialProgressBar::FindBar(int lessonIndex) const
{
    return FindByName(Format("progress%d", lessonIndex));
}

UIControl* UITutorialProgressBar::FindFlash(int lessonIndex) const
{
    return FindByName(Format("progress%dAnim", lessonIndex));
}

void UITutorialProgressBar::Init(int newLesson, int newFinishedTasks, int newTaskCount, int lessonCount)
{
    lesson = newLesson;
    finishedTasks = newFinishedTasks;
    taskCount = newTaskCount;
    // Bars of earlier lessons are not touched. From here on only the width is cleared, as the
    // height comes from the layout.
    for (int index = newLesson; index < lessonCount; ++index)
    {
        UIControl* bar = FindBar(index);
        UIControl* flash = FindFlash(index);
        if (bar == nullptr)
        {
            continue;
        }
        const Vector2 empty(0.0f, bar->GetSize().y);
        bar->SetSize(empty);
        if (flash != nullptr)
        {
            flash->SetSize(empty);
        }
    }
    Refresh();
}

void UITutorialProgressBar::NextTask()
{
    // Capped, so that a further call at 3 of 3 stays at 3 and the bar cannot outgrow its parent.
    finishedTasks = std::min(finishedTasks + 1, taskCount);
    Refresh();
}

void UITutorialProgressBar::NextLesson(int newTaskCount)
{
    ++lesson;
    // With no task finished Refresh returns at once, so the new bar stays as it is until the first
    // NextTask.
    finishedTasks = 0;
    taskCount = newTaskCount;
    Refresh();
}

float UITutorialProgressBar::GetTargetWidth(int lessonIndex) const
{
    const UIControl* bar = FindBar(lessonIndex);
    if (bar == nullptr || bar->GetParent() == nullptr || taskCount < 1 || lessonIndex != lesson)
    {
        return 0.0f;
    }
    // For a parent 300 wide and 2 of 3 tasks done, this gives 200. The check above rules out
    // division by zero.
    return bar->GetParent()->GetSize().x * static_cast<float>(finishedTasks) / static_cast<float>(taskCount);
}

void UITutorialProgressBar::Refresh()
{
    if (finishedTasks < 1)
    {
        return;
    }
    UIControl* bar = FindBar(lesson);
    if (bar == nullptr)
    {
        return;
    }
    const Vector2 target(GetTargetWidth(lesson), bar->GetSize().y);
    if (UIControl* flash = FindFlash(lesson))
    {
        flash->StopAnimations();
        flash->SetVisible(true);
        const Color color = flash->GetBackground()->GetColor();
        flash->GetBackground()->SetColor(Color(color.r, color.g, color.b, 0.0f));
        flash->ColorAnimation(Color(color.r, color.g, color.b, 1.0f), FLASH_IN, Interpolation::EaseOut);
        flash->SizeAnimation(target, FLASH_SWEEP, Interpolation::EaseOut);
        flash->ColorAnimation(Color(color.r, color.g, color.b, 0.0f), FLASH_OUT, Interpolation::EaseOut);
        flash->VisibleAnimation(false);
    }
    bar->StopAnimations();
    // The flash fades in for 0.2 s and sweeps for 0.6 s; this wait and the resize, 0.79 s and 0.01
    // s, end at the same 0.8 s.
    bar->WaitAnimation(FILL_DELAY);
    bar->SizeAnimation(target, FILL_SECONDS, Interpolation::EaseOut);
}
