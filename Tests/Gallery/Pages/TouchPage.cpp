/*
 * One control turns the touches of two fingers into a scale, the other connects buttons to a
 * dialog and to page changes. The pad remembers the last point of each finger by event id and
 * multiplies the scale by the change in distance, so successive drags add up. The page sets up its
 * handlers once, on load.
 */
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Screens/UILoadingTransition.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

/// Scales its child "subject" as two fingers spread or close.
class PinchPad final : public UIControl
{
public:
    void Input(UIEvent* event) override
    {
        // Measured before the map changes, so that the old distance can be compared with the new
        // one.
        const float before = GetSpread();
        if (event->phase == UIEvent::PHASE_BEGAN || event->phase == UIEvent::PHASE_DRAG)
        {
            fingers[event->id] = event->point;
        }
        else
        {
            // A phase other than begin or drag drops the finger, which ends the pinch.
            fingers.erase(event->id);
        }
        if (event->phase == UIEvent::PHASE_DRAG && before > 0)
        {
            UIControl* subject = FindByName("subject");
            // A spread that grows from 100 to 120 multiplies the scale by 1.2. The check for a
            // positive distance keeps out a division by zero, when two fingers were not down or
            // both were at one point.
            subject->SetScale(subject->GetScale() * (GetSpread() / before));
        }
    }

    void InputCancelled(UIEvent* event) override { fingers.erase(event->id); }

private:
    float GetSpread() const
    {
        // Exactly two fingers count: a third makes the distance 0 and so pauses the scaling.
        return fingers.size() == 2 ? (fingers.begin()->second - fingers.rbegin()->second).Length() : 0.0f;
    }

    std::map<int, Vector2> fingers;
};

/// A modal dialog that the back key closes, and the two kinds of screen transition.
class TouchPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        UIControl* dialog = FindByName("dialog");
        // The back key hides the dialog and returns true to claim the event. Other events set it
        // visible and return false.
        dialog->SetCustomSystemInput([](UIControl* self, UIEvent* event) {
            const bool isBack = IsBackKeyEvent(event);
            self->SetVisible(!isBack);
            return isBack;
        });
        OnTap("open", [dialog] { dialog->SetVisible(true); });
        OnTap("confirm", [dialog] { dialog->SetVisible(false); });
        OnTap("cancel", [dialog] { dialog->SetVisible(false); });
        OnTap("switch", [] { GalleryCore::Instance()->OpenPage("Buttons", MakeRef<UIScreenTransition>().Get()); });
        OnTap("load", [] { GalleryCore::Instance()->OpenPage("Texts", MakeRef<UILoadingTransition>().Get()); });
    }

private:
    // The name must belong to an existing control, as the result is used at once.
    void OnTap(std::string_view button, const Message& message)
    {
        FindByName(button)->AddEvent(EVENT_TOUCH_UP_INSIDE, message);
    }
};

PELMA_REGISTER_CLASS(PinchPad);
PELMA_REGISTER_CLASS(TouchPage);
