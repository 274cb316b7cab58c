/*
 * Loads a page from a YAML layout when the step is built, hands it to the tutorial dialog in Start
 * and takes it back in Finish. A tap on the page sets the flag that ends the step. If the layout
 * gives no control, the page stays null and the other methods leave the dialog alone.
 */
#include "Classes/Tutorial/Steps/TutorialShowYamlStep.h"

#include "Classes/Tutorial/TutorialCompleteDialog.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

TutorialShowYamlStep::TutorialShowYamlStep(TutorialController* controller, const KeyedArchive* archive)
    : TutorialStep(controller, archive)
{
    const std::string file = archive->GetString("file");
    const auto holder = MakeRef<UIControl>();
    if (!file.empty())
    {
        UIYamlLoader::Load(holder.Get(), GetPathToUIYaml(file));
    }
    if (holder->GetChildren().empty())
    {
        return;
    }
    // Only the first child of the loaded layout becomes the page. The reference is taken before
    // the child leaves its holder, so the removal can't destroy it.
    content = holder->GetChildren().front();
    holder->RemoveControl(content.Get());
    content->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialShowYamlStep::OnTapped});
    if (auto* prompt = content->FindByPath<UIStaticText>("tapToContinue"))
    {
        // Hidden first, so the prompt shows only if the archive asks for it.
        prompt->SetVisible(false);
        if (archive->GetBool("show tap to continue"))
        {
            TutorialCompleteDialog::AnimateTapPrompt(prompt);
        }
    }
}

TutorialShowYamlStep::~TutorialShowYamlStep()
{
    // The event holds a pointer to this step, so it must go before the step does, in case the page
    // lives longer.
    if (content)
    {
        content->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &TutorialShowYamlStep::OnTapped});
    }
}

void TutorialShowYamlStep::OnTapped()
{
    done = true;
}

void TutorialShowYamlStep::Start()
{
    done = false;
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && content)
    {
        dialog->ShowCustomContent(content.Get());
    }
}

void TutorialShowYamlStep::Finish()
{
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && content)
    {
        dialog->HideCustomContent(content.Get());
    }
}
