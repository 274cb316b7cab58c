#pragma once

#include "Classes/Hangar/TechTree/UITechTreeArrow.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIGeometricData.h"

#include <utility>
#include <vector>

namespace Pelma
{
class Sprite;
class UIControlBackground;
} // namespace Pelma

/// Every arrow that leaves one node, drawn in one pass from prepared sprite pieces: the lines first, then the heads.
class UITechTreeArrowObject final : public Pelma::BaseObject
{
public:
    /// Frames 0 and 1 of the line and head sprites give the two looks.
    enum eFillType
    {
        FILL_RESEARCHED = 0,
        FILL_NOT_RESEARCHED = 1,
        FILL_HIDDEN = 2,
    };

    static constexpr char LINE_SPRITE[] = "~res:/Gfx/UI/TankTechTree/Line";
    static constexpr char HEAD_SPRITE[] = "~res:/Gfx/UI/TankTechTree/Arrowhead";

    UITechTreeArrowObject();
    ~UITechTreeArrowObject() override;

    void AddLine(const ArrowLine& line);
    void AddHead(const ArrowLine& line);
    eFillType GetFillType() const { return fillType; }
    void SetFillType(eFillType type) { fillType = type; }

    /// Relative to the geometry of the control that holds the nodes.
    void Draw(const Pelma::UIGeometricData& parent);

    /// Each piece's placement, in draw order: lines, then heads.
    const std::vector<std::pair<Pelma::RefPtr<Pelma::UIControlBackground>, Pelma::UIGeometricData>>& GetPieces() const
    {
        return pieces;
    }

private:
    eFillType fillType = FILL_HIDDEN; // until the node first shows its state
    std::vector<std::pair<Pelma::RefPtr<Pelma::UIControlBackground>, Pelma::UIGeometricData>> pieces;
    Pelma::RefPtr<Pelma::Sprite> lineSprite;
    Pelma::RefPtr<Pelma::Sprite> headSprite;
};
