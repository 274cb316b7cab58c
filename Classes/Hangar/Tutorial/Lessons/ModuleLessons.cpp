/*
 * Builds the step trees that walk the player through researching and fitting a turret and a gun,
 * and then getting the next vehicle. The constructors only append steps in order; nothing is
 * tapped or awaited until the lesson is played, so the order of the calls is the order of play.
 * Shared helpers add the common stretches, each ending in a wait for the game action that proves
 * the stretch is done. Predicates choose the branches that fit what the account already has. A
 * lesson is marked completed as soon as its real work is over, before the closing hints.
 */
#include "Classes/Hangar/Tutorial/Lessons/SequentialLessons.h"

#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonModuleSteps.h"

using namespace Pelma;
using namespace TutorialIds;

// The lessons on the module tree: the turret, the gun and the next vehicle.

namespace
{
// These name the bare bool arguments of the step calls; a leading ! passes the opposite, so
// !kAnimated is false.
constexpr bool kAnimated = true;
constexpr bool kAllowDrag = true;
constexpr bool kWithShadow = true;
constexpr int kAnySide = UIHangarTutorialLayer::SIDE_ANY;
// Waited before WaitTap is reached, so a tap in the first two seconds does not dismiss a text that
// nobody has read yet.
constexpr float kReadingSeconds = 2;

constexpr char kModulesButton[] = "mainControls/modulesContainer/modulesTreeButton";
constexpr char kResearchButton[] = "ModuleInfo/StateControl/ResearchPanel/ResearchButton";
constexpr char kInstallButton[] = "ModuleInfo/StateControl/InstallPanel/InstallButton";
constexpr char kDialogResearch[] = "DialogControl/buttons/researchButton";
constexpr char kBackToGarage[] = "Header/menuButton";
constexpr char kParams[] = "ModulesTree/ModuleInfo/ParamsControl";

std::wstring Widen(const std::string& key)
{
    // Widens char by char without decoding, so it suits plain ASCII text keys only; a multi-byte
    // character would become several wrong wide ones.
    return {key.begin(), key.end()};
}

/// Into the module tree from the garage.
void OpenModulesTree(HangarLessonCompositeStep* sequence)
{
    // The tap alone does not end this stretch: the steps added next address controls of the module
    // tree, so the sequence holds until the tree reports itself shown.
    sequence->HighlightButton(kModulesButton, "", -2, -2, -2, -2)
        ->WaitTapControl(kModulesButton, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_MODULES_TREE_SHOWN);
}

/// How the overlay rises above the research's confirmation once the research button is tapped.
enum class Confirmation
{
    /// A frame later, when the confirmation is up.
    AfterAFrame,
    /// At once, and then a frame passes before its button is lit.
    AtOnce,
};

/// The research of the selected module, through its confirmation.
void Research(HangarLessonCompositeStep* sequence, Confirmation confirmation)
{
    sequence->HighlightButton(kResearchButton, "", -2, -2, -2, -2)->WaitTapControl(kResearchButton, kAllowDrag);
    // Decided while the tree is built, not during play: each caller gets one of the two orders
    // fixed into its steps.
    if (confirmation == Confirmation::AfterAFrame)
    {
        sequence->WaitUpdate()->HideUI()->BringUIFront();
    }
    else
    {
        sequence->HideUI()->BringUIFront()->WaitUpdate();
    }
    // Both orders meet here with the overlay in front and at least one frame passed since the tap,
    // so the confirmation's own button can be framed.
    sequence->HighlightButton(kDialogResearch, "", -1, 0, -1, -1)
        ->WaitTapControl(kDialogResearch, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_MODULE_RESEARCHED);
}

void Install(HangarLessonCompositeStep* sequence)
{
    // Assumes that a module is already selected, since it goes straight to the install button;
    // unlike the research there is no confirmation to pass.
    sequence->HighlightButton(kInstallButton, "", -2, -2, -2, -2)
        ->WaitTapControl(kInstallButton, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_MODULE_INSTALLED);
}

/// Back to the garage, with a word on what comes next.
void BackToGarage(HangarLessonCompositeStep* sequence, const char* textKey)
{
    // The dialog is anchored to the same button that is framed and awaited, so text, frame and tap
    // must keep sharing one path.
    sequence->HighlightButton(kBackToGarage, "", -6, -6, -6, -6)
        ->ShowDialog(textKey, kBackToGarage, kWithShadow, kAnySide)
        ->WaitTapControl(kBackToGarage, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_HANGAR_SHOWN);
}
} // namespace

LessonTurretUnlock::LessonTurretUnlock(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_TURRET_UNLOCK)
{
    SetLabel("LessonTurretUnlock");
    SetTutorialObjective(LESSON_TURRET_UNLOCK, kAnimated);
    OpenModulesTree(this);
    AddStep(MakeRef<SelectTurretStep>(tutorial));
    HighlightTurretsAndImprovements(kParams, "#hangar_tutorial:tree_research/task_research_turret/hint1");
    Wait(kReadingSeconds)->WaitTap(true)->HideUI();
    // The research branch is added ahead of the install branch: a turret still to be researched is
    // also not installed, so the more basic need has to be tested first.
    HangarLessonCompositeStep* choice = Switch("");
    Research(choice->StartSequenceIf(PRED_TURRET_NOT_RESEARCHED), Confirmation::AfterAFrame);
    Install(choice->StartSequenceIf(PRED_TURRET_NOT_INSTALLED));
    // Stands after the switch, so it is reached whichever branch applied. What follows only
    // explains the gun and leads back, and the lesson's completion does not depend on it.
    MarkCompleted(LESSON_TURRET_UNLOCK, true)->AddCompletedNotification(LESSON_TURRET_UNLOCK);
    AddStep(MakeRef<SelectGunStep>(tutorial));
    HighlightGunAndImprovements(kParams, "#hangar_tutorial:tree_research/task_research_turret/hint3");
    Wait(kReadingSeconds)->WaitTap(false)->HideUI();
    BackToGarage(this, "#hangar_tutorial:tree_research/task_research_turret/hint4");
}

// Appends the custom step at the current end of the lesson, so where the constructor calls it
// decides when it plays. The text and the path are set before the step joins the tree.
void LessonTurretUnlock::HighlightTurretsAndImprovements(const std::string& path, const std::string& key)
{
    const auto step = MakeRef<HighlightTurretsAndImprovementsStep>(GetTutorial());
    step->SetDialogText(Widen(key));
    step->SetControlPath(path);
    AddStep(step);
}

void LessonTurretUnlock::HighlightGunAndImprovements(const std::string& path, const std::string& key)
{
    const auto step = MakeRef<HighlightGunAndImprovementsStep>(GetTutorial());
    step->SetDialogText(Widen(key));
    step->SetControlPath(path);
    AddStep(step);
}

LessonGunUnlock::LessonGunUnlock(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_GUN_UNLOCK)
{
    SetLabel("LessonGunUnlock");
    SetTutorialObjective(LESSON_GUN_UNLOCK, !kAnimated);
    // A first battle left before its end brings its experience only with its results: the research would be refused
    // until then, so the lesson says under its objective what it waits for, and frames nothing.
    StartSequenceIf(PRED_GUN_AWAITS_BATTLE_RESULTS)
        ->ShowDialog("#hangar_tutorial:tree_research/task_research_gun/wait", "tutorialObjective/task", !kWithShadow,
                     UIHangarTutorialLayer::SIDE_BELOW)
        ->WaitWhile(PRED_GUN_AWAITS_BATTLE_RESULTS)
        ->HideUI();
    OpenModulesTree(this);
    // Each branch taps the gun itself before using the panel's button, because opening the tree
    // has not selected it; the frame waited after the tap comes before the button is framed.
    HangarLessonCompositeStep* choice = Switch("");
    HangarLessonCompositeStep* research = choice->StartSequenceIf(PRED_GUN_NOT_RESEARCHED);
    research->WaitTapGunUnlock()->HideUI()->WaitUpdate();
    Research(research, Confirmation::AtOnce);
    HangarLessonCompositeStep* install = choice->StartSequenceIf(PRED_GUN_NOT_INSTALLED);
    install->WaitTapGunUnlock()->HideUI()->WaitUpdate();
    Install(install);
    // Comes before the look at the installed gun, so that view and the way back are no condition
    // for completion.
    MarkCompleted(LESSON_GUN_UNLOCK, true)->AddCompletedNotification(LESSON_GUN_UNLOCK);
    HighlightInstalledGun("#hangar_tutorial:tree_research/task_research_gun/hint1");
    Wait(kReadingSeconds)->WaitTap(false)->HideUI();
    BackToGarage(this, "#hangar_tutorial:tree_research/task_research_gun/hint2");
}

// Takes no control path, unlike the turret lesson's two highlights; only the text is handed to the
// step.
void LessonGunUnlock::HighlightInstalledGun(const std::string& key)
{
    const auto step = MakeRef<HighlightInstalledGunStep>(GetTutorial());
    step->SetDialogText(Widen(key));
    AddStep(step);
}

LessonVehicleUnlockPart2::LessonVehicleUnlockPart2(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_NEW_TANK_2)
{
    SetLabel("LessonVehicleUnlockPart2");
    // The layout names its panel so.
    constexpr char modulesButton[] = "ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/ModulesButton";
    constexpr char researchButton[] = "ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/ResearchButton";
    constexpr char buyButton[] = "ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/BuyButton";
    constexpr char kGetButton[] = "showcase/getTankButton";
    constexpr char kToHangar[] = "showcase/congratsDialog/toHangarButton";

    // Carries on the pair of objectives that LessonVehicleUnlockPart1 puts up with animation,
    // hence no animation here.
    SetTutorialObjective(LESSON_NEW_TANK_1, LESSON_NEW_TANK_2, !kAnimated);
    // An owned vehicle only needs selecting. The branch without a predicate is added last, as the
    // fallback for one still to be got.
    HangarLessonCompositeStep* choice = Switch("");
    choice->StartSequenceIf(PRED_TUTORIAL_VEHICLE_OWNED)->Select2ndLevelTank();
    HangarLessonCompositeStep* getIt = choice->StartSequence("");
    getIt->HighlightButton(kModulesButton, "", -2, -2, -2, -2)
        ->WaitTapControl(kModulesButton, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_MODULES_TREE_SHOWN)
        ->WaitTapVehicleUnlock()
        ->HideUI()
        ->WaitUpdate()
        ->HighlightButton(modulesButton, "", -13, -2, -13, -2)
        ->WaitTapControl(modulesButton, kAllowDrag)
        ->HideUI()
        ->WaitUpdate();
    // Only the button differs: research for a vehicle not yet researched, buy otherwise. Both lead
    // to the showcase, so the wait for it is added once, behind this switch.
    HangarLessonCompositeStep* how = getIt->Switch("");
    how->StartSequenceIf(PRED_TUTORIAL_VEHICLE_NOT_RESEARCHED)
        ->HighlightButton(researchButton, "", -13, -2, -13, -2)
        ->WaitTapControl(researchButton, kAllowDrag);
    how->StartSequence("")->HighlightButton(buyButton, "", -13, -2, -13, -2)->WaitTapControl(buyButton, kAllowDrag);
    getIt->HideUI()->WaitAction(ACTION_SHOWCASE_SHOWN);
    // The showcase uses one button for two deeds. An unresearched vehicle has it framed twice,
    // with hint3 until the research is done and then hint4 until the purchase; a researched one
    // skips to hint4.
    getIt->StartSequenceIf(PRED_TUTORIAL_VEHICLE_NOT_RESEARCHED)
        ->HighlightButton(kGetButton, "", -2, -2, -2, -2)
        ->ShowDialog("#hangar_tutorial:showcase/task_tank_new/hint3", kGetButton, !kWithShadow, kAnySide)
        ->LockOnControlAndWaitAction(kGetButton, ACTION_RESEARCH_DONE, kAllowDrag)
        ->HideUI();
    getIt->HighlightButton(kGetButton, "", -2, -2, -2, -2)
        ->ShowDialog("#hangar_tutorial:showcase/task_tank_new/hint4", kGetButton, !kWithShadow, kAnySide)
        ->LockOnControlAndWaitAction(kGetButton, ACTION_VEHICLE_BOUGHT, kAllowDrag)
        ->HideUI();
    // Reports both parts together, since the first part marks itself completed without adding a
    // notification.
    MarkCompleted(LESSON_NEW_TANK_2, true)->AddCompletedNotification(LESSON_NEW_TANK_1, LESSON_NEW_TANK_2);
    // The branch for an owned vehicle never opens the showcase, so without this condition the
    // lesson could wait for a button that is not there.
    StartSequenceIf(PRED_SHOWCASE_ACTIVE)
        ->HighlightButton(kToHangar, "", -2, -2, -2, -2)
        ->WaitTapControl(kToHangar, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_HANGAR_SHOWN);
    HideTutorialObjective();
}
