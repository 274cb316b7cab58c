#pragma once

#include "Engine/UI/UIControl.h"

class Shell;

namespace Pelma
{
class UIStaticText;
}

/// What one kind of shell does, laid over the inventory when its picture is pressed. A tap anywhere takes it away.
class UIInventoryAmmoInfoDialog final : public Pelma::UIControl
{
public:
    explicit UIInventoryAmmoInfoDialog(const Pelma::Rect& rect = {});

    /// The piercing power and the capacity are those of the selected vehicle's gun.
    void DisplayInfoForShell(const Shell* shell, int count);
    /// The same, given them.
    void DisplayInfo(const Shell& shell, float piercingPower, int count, int capacity);

private:
    void OnTouch();

    Pelma::RefPtr<Pelma::UIStaticText> title;
    Pelma::RefPtr<Pelma::UIStaticText> description;
    Pelma::RefPtr<Pelma::UIStaticText> caliber;
    Pelma::RefPtr<Pelma::UIStaticText> penetration;
    Pelma::RefPtr<Pelma::UIStaticText> damage;
    Pelma::RefPtr<Pelma::UIStaticText> radius;
    Pelma::RefPtr<Pelma::UIStaticText> count;
};
