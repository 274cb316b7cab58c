#include "Classes/UICommon/ControlBinder.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlHelpers.h"

using namespace Pelma;

ControlBinder ControlBinder::Load(UIControl* root, const std::string& layoutName)
{
    // The layout must be loaded before any path is looked up, as the controls come from it.
    UIYamlLoader::Load(root, GetPathToUIYaml(layoutName));
    return ControlBinder(root);
}

UIControl* ControlBinder::OnTap(std::string_view path, const Message& handler, std::uint32_t sound) const
{
    UIControl* control = Get(path);
    // The sound comes first, because the handler may take the control off the screen.
    control->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(sound));
    control->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, handler);
    return control;
}

void ControlBinder::OnBackKey(const Message& handler) const
{
    // The handler is captured by value, because the hook outlives this short-lived binder.
    root->SetCustomSystemInput([handler](UIControl* control, UIEvent* event) {
        const bool isBackKey = IsBackKeyEvent(event);
        if (isBackKey)
        {
            handler(control, event);
        }
        return isBackKey;
    });
}

void ControlBinder::SetText(std::string_view path, const std::wstring& text) const
{
    UIControl* control = Resolve(path);
    if (auto* label = dynamic_cast<UIStaticText*>(control))
    {
        label->SetText(text);
    }
    else if (auto* button = dynamic_cast<UIButton*>(control))
    {
        button->SetText(text);
    }
    else if (auto* field = dynamic_cast<UITextField*>(control))
    {
        field->SetText(text);
    }
    else
    {
        ReportMissing(path);
    }
}

void ControlBinder::SetVisible(std::string_view path, bool visible) const
{
    Get(path)->SetVisible(visible);
}

UIControl* ControlBinder::Resolve(std::string_view path) const
{
    UIControl* control = root;
    for (const std::string& step : Split(path, "/"))
    {
        // Once a step is not found, null carries through the remaining ones.
        control = control ? control->FindByName(step) : nullptr;
    }
    return control;
}

void ControlBinder::ReportMissing(std::string_view path) const
{
    ContentProblems::Report("control", Format("%s below \"%s\"", path, UIControlHelpers::GetControlPath(root)));
}

void ControlBinder::AdoptStandIn(UIControl* standIn, std::string_view path) const
{
    ReportMissing(path);
    standIn->SetVisible(false);
    root->AddControl(standIn);
}

Message SoundMessage(std::uint32_t sound)
{
    return [sound](BaseObject* caller, void*, void* callerData) {
        UISounds::TriggerSoundWithMessageData(sound, caller, callerData);
    };
}

void SwallowBackKey(UIControl* control)
{
    // Uses the same hook as OnBackKey, so on one control the later call replaces the earlier.
    control->SetCustomSystemInput([](UIControl*, UIEvent* event) { return IsBackKeyEvent(event); });
}
