#pragma once

#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Icon.h"

/// The shell file has no "ids" and "shared": each child of the root is a shell with its own id, apart from "icons".
class ShellsReader final : public ComponentsReader
{
public:
    const std::map<std::string, Icon>& GetIcons() const { return icons; }

private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<Shell>(); }
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;
    void ParseShellInfo(const std::string& element, Shell& shell) const;
    void OnReadShell();

    std::map<std::string, Icon> icons;
};
