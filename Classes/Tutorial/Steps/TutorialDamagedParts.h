#pragma once

#include <cstdint>
#include <string_view>

class BattleContext;
class HUDLayer;
class UIEquipmentControl;

/// What the damage lessons speak of: crew, modules, or both, as bits; the same numbers are the abilities of the kits
/// that cure them (first aid 1, repair 2).
namespace TutorialDamagedParts
{
enum eKind : std::int32_t
{
    KIND_NONE = 0,
    KIND_CREW = 1,
    KIND_MODULES = 2,
    KIND_ALL = 3,
};

/// "crew" and "modules"; "all" only where `allowAll`; anything else none.
eKind Parse(std::string_view text, bool allowAll);
/// Whatever the kind cures is cured: no contused crew for 1, no damaged module for 2; false for the others.
bool IsCured(const BattleContext* context, eKind kind);
/// The HUD's consumables bar.
UIEquipmentControl* GetBar(const HUDLayer* hud);
/// Shows the damage panels of the kinds in `shown`.
void ShowPanels(const HUDLayer* hud, std::int32_t shown);
} // namespace TutorialDamagedParts
