#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Engine/UI/Controls/UIButton.h"

/// A nation's button on the vehicle tree screen. Its child "Selection" shows while it is the chosen one.
class UINationCheckboxControl final : public Pelma::UIButton
{
public:
    explicit UINationCheckboxControl(const Pelma::Rect& rect = {});

    bool IsChecked() const { return checked; }
    void CopyDataFrom(Pelma::UIControl* source) override;

protected:
    ~UINationCheckboxControl() override;

    Pelma::RefPtr<Pelma::UIControl> CreateBlank() const override;

private:
    bool checked = false;
    Nations::eNationId nation = Nations::Unknown;
    int32_t value = 0;
};
