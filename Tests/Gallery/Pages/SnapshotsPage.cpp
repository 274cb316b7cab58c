#include "Classes/Utils/Rendering/ScreenShotMaker.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/UIControl.h"

using namespace Pelma;

/// Shows its child "subject" again, as drawn off screen in the two ways that the game has.
class SnapshotsPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        UIControl* subject = FindByName("subject");
        FindByName("copy")->SetSprite(RenderControlToSprite(subject).Get());
        FindByName("backdrop")->SetSprite(ScreenShotMaker(subject).GetScreenshot(false));
    }
};

PELMA_REGISTER_CLASS(SnapshotsPage);
