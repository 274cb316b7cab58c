/*
 * Holds what lesson steps share: the test of a predicate, access to the tutorial's layer, and the
 * search for controls. A search begins at the current screen or a given root, splits the path at
 * its first slash and calls itself for the rest below each candidate. GetControlsByName supplies
 * the candidates and gives two special names their own meaning. A path that leads nowhere gives
 * null.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Screens/UIScreenManager.h"

using namespace Pelma;

HangarLessonStep::HangarLessonStep(HangarTutorial* tutorial)
    : tutorial(tutorial)
{
}

HangarLessonStep::~HangarLessonStep() = default;

HangarLessonCompositeStep* HangarLessonStep::SetPredicate(HangarPredicate newPredicate)
{
    predicate = newPredicate;
    return nullptr;
}

bool HangarLessonStep::IsPredicateTrue(HangarPredicate condition) const
{
    // Zero stands for no condition and counts as true, so a loop step without a predicate starts
    // another round each time.
    return condition == 0 || tutorial->GetPredicate(condition);
}

UIHangarTutorialLayer* HangarLessonStep::GetUILayer() const
{
    return tutorial->GetUILayer();
}

void HangarLessonStep::ReportUnknownControl(const std::string& path)
{
    CrashReportHelper::Instance()->SetHangarTutorialUnknownControl(UTF8Utils::EncodeToWideString(path));
}

// Null gives true, since there is no chain to walk, so a missing control has to be ruled out
// first.
bool HangarLessonStep::IsShown(const UIControl* control)
{
    for (; control != nullptr; control = control->GetParent())
    {
        if (!control->GetVisible())
        {
            return false;
        }
    }
    return true;
}

UIControl* HangarLessonStep::GetControlByPath(const std::string& path) const
{
    UIScreenManager* screens = UIScreenManager::Instance();
    UIControl* screen = screens ? screens->GetScreen() : nullptr;
    return screen ? GetControlByPath(screen, path) : nullptr;
}

void HangarLessonStep::GetControlsByName(UIControl* root, const std::string& name, Vector<UIControl*>& out) const
{
    out.clear();
    if (name == LIST_ACTIVE_CELL)
    {
        // Stays the list itself when no visible cell is selected, so the rest of a path is then
        // searched in the whole list.
        UIControl* chosen = root;
        if (auto* list = dynamic_cast<UIList*>(root))
        {
            for (UIListCell* cell : list->GetVisibleCells())
            {
                if (cell->GetSelected())
                {
                    chosen = cell;
                    break;
                }
            }
        }
        out.push_back(chosen);
        return;
    }
    // The generator's result is taken as one name; a slash in it is not split.
    const std::string wanted = name == CALL_FUNCTION && controlPathGenerator ? controlPathGenerator(tutorial) : name;
    TutorialUtils::FindControlsByNameRecursive(root, wanted, out);
}

UIControl* HangarLessonStep::GetControlByPath(UIControl* root, const std::string& path) const
{
    Vector<UIControl*> candidates;
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos)
    {
        GetControlsByName(root, path, candidates);
        return candidates.empty() ? nullptr : candidates.back();
    }
    if (UIControl* whole = root->FindByPath(path))
    {
        return whole;
    }
    GetControlsByName(root, path.substr(0, slash), candidates);
    const std::string rest = path.substr(slash + 1);
    for (UIControl* candidate : candidates)
    {
        // Say "a/b" fails as a whole and two controls are named "a": if the first has no "b" below
        // it, the second is tried.
        if (UIControl* found = GetControlByPath(candidate, rest))
        {
            return found;
        }
    }
    return nullptr;
}
