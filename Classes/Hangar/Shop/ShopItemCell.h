#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class Sprite;
}

/// One offer of a shop list: its picture, description and price, a discount, a special-offer mark and the selection.
/// Its children come from a layout.
class ShopItemCell final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;
    ~ShopItemCell() override;

    void SetIsSelected(bool selected);
    void SetPrice(const std::wstring& text);
    void SetDescription(const std::wstring& text);
    /// Replaces the spinner that waits for a picture.
    void SetImage(Pelma::Sprite* sprite, int frame);
    void SetDiscount(float fraction);
    void SetSpecialOffer(bool shown);
    /// The shop's cells never show an expiry.
    void SetExpireTime(bool shown, int seconds);

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void LoadFromYamlNodeCompleted() override;

private:
    void StopProgress();
};
