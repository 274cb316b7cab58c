#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <string_view>

class VehicleType;

namespace Pelma
{
class UIControl;
class UIStaticText;
} // namespace Pelma

/// Fills any card that shows one vehicle. The card names its parts, which may lie anywhere below it.
class TankCellFormatter
{
public:
    /// Where the nations begin in the sprite "UI/LobbyCommon/NationBanners".
    static constexpr int kFirstNationFrame = 4;

    /// `elite` is empty for a card without that mark. The root is borrowed.
    TankCellFormatter(Pelma::UIControl* root, std::string_view name, std::string_view icon, std::string_view tankClass,
                      std::string_view level, std::string_view elite);

    void SetupNationControl(std::string_view name, int frameBase);
    void SetupXpMultiplyControls(std::string_view container, std::string_view label);

    /// Null shows an unknown vehicle.
    void FormatTankCell(const VehicleType* type, bool elite);
    /// The badge shows only for a factor above 1.
    void FormatXpMultiply(float factor);

private:
    Pelma::UIControl* root;
    Pelma::RefPtr<Pelma::UIStaticText> nameText;
    Pelma::RefPtr<Pelma::UIControl> vehicleIcon;
    Pelma::RefPtr<Pelma::UIControl> classIcon;
    Pelma::RefPtr<Pelma::UIControl> levelIcon;
    Pelma::RefPtr<Pelma::UIControl> eliteIcon;
    Pelma::RefPtr<Pelma::UIControl> nationControl;
    Pelma::RefPtr<Pelma::UIControl> xpBadge;
    Pelma::RefPtr<Pelma::UIStaticText> xpLabel;
    int nationFrameBase = -1;
};
