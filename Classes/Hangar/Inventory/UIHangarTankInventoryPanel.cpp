/*
 * Recolours the slots of an inventory section by walking its children: disabling fades icon, count
 * and background together, a press fades the backgrounds alone, and a cancelled touch returns to
 * the look that the disabled flag calls for.
 */
#include "Classes/Hangar/Inventory/UIHangarTankInventoryPanel.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIEvent.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIHangarTankInventoryPanel);

void UIHangarTankInventoryPanel::SetDisabled(bool disabled, bool hierarchic)
{
    UIControl::SetDisabled(disabled, hierarchic);
    const Color& color = disabled ? DISABLED_BG_COLOR : NORMAL_BG_COLOR;
    SetChildrenSlotsState(color, color);
}

void UIHangarTankInventoryPanel::Input(UIEvent* event)
{
    // The engine clears the state only after it has delivered the release.
    const bool pressed = event->phase != UIEvent::PHASE_ENDED && (GetState() & STATE_PRESSED_INSIDE) != 0;
    // The exchange stores the new state and yields the old one, so a run of move events recolours
    // the slots only when the pressed state flips.
    if (std::exchange(wasPressed, pressed) != pressed)
    {
        SetChildrenSlotsState(NORMAL_BG_COLOR, pressed ? DISABLED_BG_COLOR : NORMAL_BG_COLOR);
    }
}

void UIHangarTankInventoryPanel::InputCancelled(UIEvent*)
{
    wasPressed = false;
    const Color& color = GetDisabled() ? DISABLED_BG_COLOR : NORMAL_BG_COLOR;
    SetChildrenSlotsState(color, color);
}

void UIHangarTankInventoryPanel::SetChildrenSlotsState(const Color& contentColor, const Color& backgroundColor)
{
    for (const RefPtr<UIControl>& slot : GetChildren())
    {
        slot->GetBackground()->SetColor(backgroundColor);
        if (const UIControl* icon = slot->FindByName("icon"))
        {
            icon->GetBackground()->SetColor(contentColor);
        }
        if (auto* count = slot->FindByName<UIStaticText>("countText"))
        {
            count->SetTextColor(contentColor);
            // The shadow keeps its own hue and takes just the alpha, so that it fades along with
            // the text.
            count->SetShadowColor(count->GetShadowColor().WithAlpha(contentColor.a));
        }
    }
}
