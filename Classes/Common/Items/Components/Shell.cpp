/*
 * Creates shells without parsing data and copies properties between them.
 */
#include "Classes/Common/Items/Components/Shell.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Shell::Shell()
    : VehicleModule(ItemType::Shell, nullptr)
{
}

void Shell::CopyDataFrom(const VehicleComponent* source)
{
    // A null source or another component type changes nothing.
    if (const auto* shell = dynamic_cast<const Shell*>(source))
    {
        VehicleModule::CopyDataFrom(source);
        ShellProperties::operator=(*shell);
    }
}
