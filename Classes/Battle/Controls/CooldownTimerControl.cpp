#include "Classes/Battle/Controls/CooldownTimerControl.h"

#include "Classes/Battle/Logic/CooldownInfoInterface.h"
#include "Classes/Utils/UIHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr float kLabelSide = 50.0f;
constexpr float kFontSize = 21.0f;
} // namespace

CooldownTimerControl::CooldownTimerControl(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetName("CooldownTimerControl");
    label = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0, 0, kLabelSide, kLabelSide));
    label->SetPivotPoint({kLabelSide / 2, kLabelSide / 2});
    label->SetFont(CloneFontFromMostSuitablePreset(kFontSize, true, 0).Get());
    label->SetTextColor({1.0f, 0.5f, 0.153f, 1.0f});
    label->SetShadowColor({0, 0, 0, 1});
    label->SetShadowOffset({1, 1});
    AddControl(label.Get());
    SetVisible(false);
}

CooldownTimerControl::~CooldownTimerControl() = default;

void CooldownTimerControl::Update(float timeElapsed)
{
    if (!cooldown || !GetVisible())
    {
        return;
    }
    refreshCountdown -= timeElapsed;
    if (refreshCountdown >= 0)
    {
        return;
    }
    // Tenths rounded up: while the gun still loads the label never reads 0.0, which would promise a shot that the gun
    // refuses. The small allowance keeps an exact tenth, such as 1.6, from showing as 1.7 for a rounding error.
    const float left = std::max(0.0f, (1 - cooldown->GetCooldownProgress()) * cooldown->GetCooldownTime());
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", std::max(0.0f, std::ceil(left * 10.0f - 1e-3f)) / 10.0f);
    label->SetText(std::wstring(text, text + std::char_traits<char>::length(text)));
    refreshCountdown = kRefreshSeconds;
}
