/*
 * Builds shells and icons while the XML is walked. OnStart creates a shell, OnEnd fills it as its
 * inner elements close, and OnReadShell stores it once its own tag closes. The shell in progress
 * is held in current, and the end of the root hands over to OnReadComponents.
 */
#include "Classes/Common/Items/Components/Readers/ShellsReader.h"

#include "Classes/Common/Items/ItemUnits.h"

#include <cmath>

void ShellsReader::OnStart(const std::string& element)
{
    if (GetDepth() == 1 && element != "icons")
    {
        current = CreateComponent();
        current->name = element;
    }
}

void ShellsReader::OnEnd(const std::string& element)
{
    if (GetDepth() == 0)
    {
        OnReadComponents();
    }
    else if (GetParentName() == "icons")
    {
        Icon icon;
        ParseIcon(icon);
        icons.emplace(element, icon);
    }
    else if (current && GetDepth() == 1)
    {
        OnReadShell();
    }
    else if (current)
    {
        auto& shell = Current<Shell>();
        if (!ParseVehicleComponent(&shell, element) && !ParseDeviceHealthParams(shell, element))
        {
            ParseShellInfo(element, shell);
        }
    }
}

void ShellsReader::ParseShellInfo(const std::string& element, Shell& shell) const
{
    if (Take(element, "kind", shell.kind))
    {
        // "HOLLOW_CHARGE" gives "Abbr_HOLLOW_CHARGE".
        shell.abbreviation = "Abbr_" + shell.kind;
    }
    else if (element == "isTracer")
    {
        shell.isTracer = GetRawText() == "true";
    }
    else if (element == "normalizationAngle")
    {
        shell.normalizationAngle = GetFloat() * ItemUnits::RADIANS_PER_DEGREE;
    }
    else if (element == "ricochetAngle")
    {
        // Kept as a cosine: 70 degrees gives about 0.342.
        shell.ricochetAngleCos = std::cos(GetFloat() * ItemUnits::RADIANS_PER_DEGREE);
    }
    else if (GetParentName() == "damage")
    {
        Take(element, "armor", shell.armorDamage) || Take(element, "devices", shell.deviceDamage);
    }
    else
    {
        Take(element, "caliber", shell.caliber) || Take(element, "effects", shell.effects) ||
            Take(element, "explosionRadius", shell.explosionRadius) || Take(element, "tarvoIconFrame", shell.iconFrame);
    }
}

void ShellsReader::OnReadShell()
{
    auto& shell = Current<Shell>();
    if (shell.kind == Shell::HIGH_EXPLOSIVE && shell.explosionRadius <= 0.0f)
    {
        constexpr float SQUARE_MILLIMETRES_PER_METRE_OF_BLAST = 5555.0f;
        // Replaces a radius that isn't positive: a caliber of 100 gives 10000 / 5555, about 1.8.
        // The 64-bit type keeps the square from overflowing, and an unset caliber counts as 0.
        const int64_t caliber = OrZero(shell.caliber);
        shell.explosionRadius = static_cast<float>(caliber * caliber) / SQUARE_MILLIMETRES_PER_METRE_OF_BLAST;
    }
    components[shell.id] = current;
    ids[shell.name] = shell.id;
    // Until the next shell starts, closing elements have no shell to write to.
    current.Reset();
}
