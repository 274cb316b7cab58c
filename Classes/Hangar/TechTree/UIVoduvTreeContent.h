#pragma once

#include "Engine/UI/UIControl.h"

#include <vector>

class UITechTreeArrowObject;

/// Holds the nodes of a research tree and draws the arrows between them over the nodes.
class UIVoduvTreeContent final : public Pelma::UIControl
{
public:
    explicit UIVoduvTreeContent(const Pelma::Rect& rect = {});

    void AddArrow(UITechTreeArrowObject* arrow);
    void RemoveAllArrows();
    const std::vector<Pelma::RefPtr<UITechTreeArrowObject>>& GetArrows() const { return arrows; }

    void DrawAfterChilds(const Pelma::UIGeometricData& geometry) override;
    /// The union of the children's rectangles and the origin.
    Pelma::Rect CalcSelfRect() const;

protected:
    ~UIVoduvTreeContent() override;

    Pelma::RefPtr<Pelma::UIControl> CreateBlank() const override;

private:
    std::vector<Pelma::RefPtr<UITechTreeArrowObject>> arrows;
};
