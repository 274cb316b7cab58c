/*
 * The field is its own delegate, so when Return is reported, its current text is encoded as UTF-8
 * and noted in the gallery with "return " before it.
 */
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

/// Notes its text when Enter is pressed.
class NotingTextField final : public UITextField, private UITextFieldDelegate
{
public:
    NotingTextField() { SetDelegate(this); }

private:
    void TextFieldShouldReturn(UITextField*) override
    {
        GalleryCore::Note("return " + UTF8Utils::EncodeToUTF8(GetText()));
    }
};

PELMA_REGISTER_CLASS(NotingTextField);
