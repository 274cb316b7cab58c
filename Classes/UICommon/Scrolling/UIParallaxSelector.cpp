/*
 * Joins the page model to the children of a control. Input and time go into the model, which calls
 * back OnUpdatePages; there the one offset becomes a position for each child, and a new page is
 * passed on to the listener. InitParallax comes first, as it gives the model its page count, width
 * and listener.
 */
#include "Classes/UICommon/Scrolling/UIParallaxSelector.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIParallaxSelector);

void UIParallaxSelector::InitParallax(const std::vector<float>& speeds, const std::string& pagesLayerName,
                                      Listener* newListener)
{
    listener = newListener;

    std::vector<ParallaxScrollModel::Layer> layers;
    for (const float speed : speeds)
    {
        layers.push_back({speed});
    }
    parallaxModel.Setup(layers);

    UIControl* pagesLayer = FindByName(pagesLayerName, false);
    // Setup calls OnUpdatePages at once, so the speeds have to be in place by now. The width is
    // read only here.
    pageModel.Setup(pagesLayer ? ArrangePages(pagesLayer) : 0, GetSize().x, this);
}

bool UIParallaxSelector::SystemInput(UIEvent* event)
{
    // A listener called on the way may release this control, so it is held until the end.
    const RefPtr<UIControl> self(this);
    const bool takesInput = GetVisible() && GetInputEnabled() && !GetDisabled();
    return (takesInput && pageModel.SystemInput(this, event)) || UIControl::SystemInput(event);
}

void UIParallaxSelector::InputCancelled(UIEvent* event)
{
    pageModel.InputCancelled(event);
}

void UIParallaxSelector::Update(float timeElapsed)
{
    pageModel.Update(timeElapsed);
}

void UIParallaxSelector::OnUpdatePages(int page, float offset)
{
    std::vector<float> offsets(GetChildren().size());
    parallaxModel.CalcOffsets(offset, offsets);
    for (std::size_t index = 0; const RefPtr<UIControl>& layer : GetChildren())
    {
        layer->SetPosition({-offsets[index++], layer->GetPosition().y});
    }

    // Stored before the call, so each change is reported once; it is reported when the page is
    // chosen, not when it arrives.
    if (std::exchange(reportedPage, page) != page && listener)
    {
        listener->OnParallaxPageChanged(page);
    }
}

int UIParallaxSelector::ArrangePages(UIControl* layer) const
{
    const Vector2 pageSize(GetSize().x, layer->GetSize().y);
    const Children& pages = layer->GetChildren();
    layer->SetSize({pageSize.x * static_cast<float>(pages.size()), pageSize.y});

    // Three pages in a control 300 wide start at 0, 300 and 600, in a layer of 900.
    float x = 0;
    for (const RefPtr<UIControl>& page : pages)
    {
        page->SetSize(pageSize);
        page->SetPosition({x, 0});
        x += pageSize.x;
    }
    return static_cast<int>(pages.size());
}
