/*
 * Forwards touches, cancellations and elapsed time to a DragPinchCapture and listens to the
 * gestures that it recognises. Beginnings and taps go through Report, which writes a note and
 * changes the visible text. The ends of drags and pinches are only noted, so the text keeps naming
 * the gesture.
 */
#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

/// Notes the gestures that a `DragPinchCapture` makes of its touches, and names the latest in its middle.
class GesturePad final : public UIControl,
                         DragPinchCapture::DragListener,
                         DragPinchCapture::PinchListener,
                         DragPinchCapture::TouchTapListener
{
public:
    GesturePad()
    {
        // The capture already exists here, as member initialisers run before the constructor's
        // body.
        capture->AddDragListener(this);
        capture->AddPinchListener(this);
        capture->AddTouchTapListener(this);
    }

    void Input(UIEvent* event) override { capture->Input(event); }
    void InputCancelled(UIEvent* event) override { capture->InputCancelled(event); }
    // The capture is given the frame time here, as the pad keeps no clock of its own for the tap
    // window.
    void Update(float timeElapsed) override { capture->Update(timeElapsed); }

private:
    static constexpr float kTapWindow = 0.3f;

    void OnDragStart(const Vector2&) override { Report("drag", L"Drag"); }
    // Left empty so that a drag yields just "drag" and "drag end", however many moves lie between
    // them.
    void OnDrag(const Vector2&, const Vector2&, double) override {}
    void OnDragEnd(const Vector2&) override { GalleryCore::Note("drag end"); }
    void OnPinchStart(const Vector2&, const Vector2&, const Vector2&) override { Report("pinch", L"Pinch"); }
    void OnPinch(const Vector2&, const Vector2&, const Vector2&) override {}
    void OnPinchEnd(const Vector2&) override { GalleryCore::Note("pinch end"); }
    void OnTouchDown(const UIEvent*) override {}
    void OnClick(const UIEvent*) override { Report("click", L"Tap"); }
    void OnDoubleClick(const UIEvent*) override { Report("double click", L"Double tap"); }

    void Report(const std::string& note, const std::wstring& shown)
    {
        GalleryCore::Note(note);
        // The text is optional: a pad whose layout has none still writes its notes.
        if (auto* gesture = FindByName<UIStaticText>("gesture", false))
        {
            gesture->SetText(shown);
        }
    }

    RefPtr<DragPinchCapture> capture = MakeRef<DragPinchCapture>(kTapWindow);
};

PELMA_REGISTER_CLASS(GesturePad);
