/*
 * Once the layout is loaded, this page uses the plain text of three labels as format strings,
 * builds controls from them and puts these into the labels. After that it flips one row and the
 * text of its name for Arabic, without checking the language.
 */
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/UICommon/UIFormatter/UIFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

/// Turns the texts of its labels into rich texts, and mirrors a row for Arabic.
class RichTextPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        const ControlBinder ui(this);
        for (const char* name : {"offer", "numbers", "broken"})
        {
            auto* label = ui.Get<UIStaticText>(name);
            // The labels share one set of arguments: a "name:kind" key, then the values for that
            // kind. The number of values depends on the key, so "price:C" is followed by one,
            // "gap:Space" by two and "vehicle:Label" by three; a value added or dropped shifts
            // those after it.
            const RefPtr<UIControl> text = UIFormatParts(label->GetText(), &UIDefaultTarvoFormat,
                                                         TextStyle::CreateFromStaticText(label),        //
                                                         "vehicle:Label", L"Warden Mk II", 21, true,    //
                                                         "level:Roman", 5,                              //
                                                         "price:C", 124500,                             //
                                                         "coin:Image", "~res:/Gfx/UI/Icons/Credits", 0, //
                                                         "seconds:F.2", 3.14159,                        //
                                                         "gap:Space", 40, 8,                            //
                                                         "count:x%d", 12);
            label->AddControl(text);
            // A text that reads from the right keeps to the right edge of its label, however wide that grows.
            if ((label->GetTextAlign() & ALIGN_RIGHT) != 0)
            {
                text->SetAnchor(Anchor::Right, 0);
            }
            // Cleared last, because the text was the format string above; left in place, it would
            // show along with the control built from it.
            label->SetText(L"");
        }

        ReverseControlChildrenAlignsForArabic(ui.Get("mirrored"));
        ReverseTextAlignsForArabic(ui.Get<UIStaticText>("mirrored/name"));
    }
};

PELMA_REGISTER_CLASS(RichTextPage);
