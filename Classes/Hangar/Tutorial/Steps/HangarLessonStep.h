#pragma once

#include "Classes/Hangar/Tutorial/HangarAction.h"
#include "Classes/Hangar/Tutorial/HangarPredicate.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/BaseTypes.h"

#include <functional>
#include <string>

class HangarLessonCompositeStep;
class HangarTutorial;
class UIHangarTutorialLayer;

namespace Pelma
{
class UIControl;
}

/// One step of a lesson's tree. It begins when its parent reaches it, and ends by calling `Finish`, within that call
/// or later on an action or a frame. Steps find the controls they act on by path from the current screen.
class HangarLessonStep : public Pelma::BaseObject
{
public:
    /// Names the controls of a path's "$callFunction" segment.
    using ControlPathGenerator = std::function<std::string(HangarTutorial*)>;

    static constexpr char LIST_ACTIVE_CELL[] = "$listActiveCell";
    static constexpr char CALL_FUNCTION[] = "$callFunction";

    explicit HangarLessonStep(HangarTutorial* tutorial);
    ~HangarLessonStep() override;

    /// Checked by the parent when it reaches the step: a step whose predicate is false is passed over.
    virtual HangarLessonCompositeStep* SetPredicate(HangarPredicate newPredicate);
    HangarPredicate GetPredicate() const { return predicate; }

    virtual void Start() {}
    virtual void HandleAction(HangarAction /*action*/) {}
    virtual void Update(float /*timeElapsed*/) {}
    virtual void Reset() { finished = false; }
    virtual void Finish() { finished = true; }
    bool IsFinished() const { return finished; }

    const std::string& GetLabel() const { return label; }
    void SetLabel(const std::string& newLabel) { label = newLabel; }
    void SetParent(HangarLessonCompositeStep* newParent) { parent = newParent; }
    HangarLessonCompositeStep* GetParent() const { return parent; }
    void SetControlPathGenerator(ControlPathGenerator generator) { controlPathGenerator = std::move(generator); }
    void SetWithShadow(bool shadow) { withShadow = shadow; }
    HangarTutorial* GetTutorial() const { return tutorial; }

    UIHangarTutorialLayer* GetUILayer() const;
    /// From the current screen.
    Pelma::UIControl* GetControlByPath(const std::string& path) const;
    /// Segments separated by "/". A lone name gives the last of the controls so named, depth first; a longer path is
    /// first asked of the engine whole, then segment by segment, through every candidate of the first.
    Pelma::UIControl* GetControlByPath(Pelma::UIControl* root, const std::string& path) const;
    void GetControlsByName(Pelma::UIControl* root, const std::string& name,
                           Pelma::Vector<Pelma::UIControl*>& out) const;
    /// Into the crash reports, for a layout that lacks what a lesson points at.
    static void ReportUnknownControl(const std::string& path);
    /// Whether the player can see the control: it and every control above it are visible. A step that would frame or
    /// wait on a hidden control (a button that its dialog has put away) takes it for missing.
    static bool IsShown(const Pelma::UIControl* control);

protected:
    bool IsPredicateTrue(HangarPredicate condition) const;

    bool withShadow = false;

private:
    ControlPathGenerator controlPathGenerator;
    HangarLessonCompositeStep* parent = nullptr; // owns this
    HangarTutorial* tutorial;                    // owns the lesson
    bool finished = false;
    std::string label;
    HangarPredicate predicate = HangarPredicate(0);
};
