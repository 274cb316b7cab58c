/*
 * Fills itself from a prototype when built, and answers with the OK message. Copying and layout
 * loading both end by finding the parts again, because the controls found earlier may no longer be
 * the dialog's own.
 */
#include "Classes/UICommon/Dialogs/ErrorDialog.h"

using namespace Pelma;

ErrorDialog::ErrorDialog(const Rect& rect, bool rectInAbsoluteCoordinates, const std::string& prototypeName,
                         const FilePath& packagePath)
    : BaseDialog(rect, rectInAbsoluteCoordinates)
{
    CopyPrototype(prototypeName, packagePath);
}

void ErrorDialog::OnOkPressed(BaseObject*, void*, void*)
{
    Answer(okMessage);
}

RefPtr<UIControl> ErrorDialog::Clone()
{
    return CloneInto(MakeRef<ErrorDialog>());
}

void ErrorDialog::CopyDataFrom(UIControl* source)
{
    BaseDialog::CopyDataFrom(source);
    BaseLoadDialogFromYaml();
}

void ErrorDialog::LoadFromYamlNodeCompleted()
{
    BaseLoadDialogFromYaml();
}
