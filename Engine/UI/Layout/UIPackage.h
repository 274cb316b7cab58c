#pragma once

#include "Engine/UI/UIControl.h"

#include <string_view>

namespace Pelma
{
/// The top-level controls of one load of a layout file. Those that are retained or attached outlive the package.
class UIPackage : public BaseObject
{
public:
    void AddControl(RefPtr<UIControl> control) { controls.push_back(std::move(control)); }
    const UIControl::Children& GetControls() const { return controls; }
    /// Null when there is none of this name.
    UIControl* GetControl(std::string_view name) const;

    template <class T>
    T* GetControl(std::string_view name) const
    {
        return dynamic_cast<T*>(GetControl(name));
    }

protected:
    ~UIPackage() override = default;

private:
    UIControl::Children controls;
};
} // namespace Pelma
