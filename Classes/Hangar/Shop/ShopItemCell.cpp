#include "Classes/Hangar/Shop/ShopItemCell.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(ShopItemCell);

ShopItemCell::~ShopItemCell()
{
    StopProgress();
}

RefPtr<UIControl> ShopItemCell::Clone()
{
    const auto cell = MakeRef<ShopItemCell>(GetRect());
    cell->CopyDataFrom(this);
    return cell;
}

void ShopItemCell::LoadFromYamlNodeCompleted()
{
    const ControlBinder ui(this);
    ui.SetVisible("priceLabel", true);
    ui.SetVisible("pricesRegularSale", false);
}

void ShopItemCell::SetIsSelected(bool selected)
{
    ControlBinder(this).SetVisible("selection", selected);
}

void ShopItemCell::SetPrice(const std::wstring& text)
{
    const ControlBinder ui(this);
    ui.Get<UIStaticText>("costText")->SetText(text);
    ui.Get<UIStaticText>("regularPriceText")->SetText(text, Vector2(-1, 0));
}

void ShopItemCell::SetDescription(const std::wstring& text)
{
    ControlBinder(this).Get<UIStaticText>("description")->SetText(text);
}

void ShopItemCell::SetImage(Sprite* sprite, int frame)
{
    StopProgress();
    ControlBinder(this).Get("image")->SetSprite(sprite, frame);
}

void ShopItemCell::SetDiscount(float fraction)
{
    ControlBinder(this).Get<UIDiscountLabel>("discount")->SetValue(fraction);
}

void ShopItemCell::SetSpecialOffer(bool shown)
{
    ControlBinder(this).SetVisible("specialOffer", shown);
}

void ShopItemCell::SetExpireTime(bool shown, int /*seconds*/)
{
    const ControlBinder ui(this);
    ui.SetVisible("expires", shown);
    ui.Get<UIStaticText>("expires")->SetText({});
}

void ShopItemCell::StopProgress()
{
    if (UIControl* progress = ControlBinder(this).Find("progress"))
    {
        progress->StopAnimations();
        progress->SetVisible(false);
    }
}
