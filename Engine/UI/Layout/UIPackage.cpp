/*
 * Looks up a top-level control by name; the first match wins, and nested children are not
 * searched.
 */
#include "Engine/UI/Layout/UIPackage.h"

namespace Pelma
{
UIControl* UIPackage::GetControl(std::string_view name) const
{
    for (const RefPtr<UIControl>& control : controls)
    {
        if (control->GetName() == name)
        {
            return control.Get();
        }
    }
    return nullptr;
}
} // namespace Pelma
