/*
 * Plays a swipe hint inside the tutorial dialog and watches both the hint and the camera to decide
 * when the lesson is over. Start shows the content, builds the animation to its size and stores
 * the camera's direction; IsDone compares later directions with that one. Finish hides the content
 * again.
 */
#include "Classes/Tutorial/Steps/TutorialSlideTipStep.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialContent.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Classes/Tutorial/TutorialRotateCameraAnimation.h"

using namespace Pelma;

namespace
{
/// All three swipes have been played.
constexpr int kSwipes = 3;
} // namespace

TutorialSlideTipStep::TutorialSlideTipStep(TutorialController* controller, const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , content(TutorialContent::Load(LAYOUT, "tutorialSlideTip"))
    , leftward(archive->GetBool("leftward", true))
{
}

TutorialSlideTipStep::~TutorialSlideTipStep() = default;

void TutorialSlideTipStep::Start()
{
    TutorialDialog* dialog = GetTutorialDialog();
    if (dialog != nullptr && content)
    {
        dialog->ShowCustomContent(content.Get());
        const Vector2 size = content->GetSize();
        animation = MakeRef<TutorialRotateCameraAnimation>(Rect(0.0f, 0.0f, size.x, size.y), leftward);
        content->AddControl(animation.Get());
    }
    if (const GameCamera* camera = TutorialCamera::Get(GetController()))
    {
        startDirection = camera->GetDirection();
    }
}

bool TutorialSlideTipStep::IsDone()
{
    // No animation means the layout did not load or Start has not run; the step then counts as
    // done instead of waiting for swipes that can't come.
    if (!animation || animation->GetPhasesCount() >= kSwipes)
    {
        return true;
    }
    const GameCamera* camera = TutorialCamera::Get(GetController());
    return elapsed > GRACE_SECONDS && camera != nullptr &&
           startDirection.DotProduct(camera->GetDirection()) < TURNED_COSINE;
}

void TutorialSlideTipStep::Finish()
{
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && content)
    {
        dialog->HideCustomContent(content.Get());
    }
}
