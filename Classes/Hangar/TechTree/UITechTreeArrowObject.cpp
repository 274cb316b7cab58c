/*
 * Converts arrow lines into placed sprite backgrounds once, then draws them with the parent's
 * geometry added. The fill type is read at draw time, so a change of look needs no rebuilding of
 * the pieces.
 */
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"

#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/UIControlBackground.h"

#include <cmath>

using namespace Pelma;

UITechTreeArrowObject::UITechTreeArrowObject()
    : lineSprite(Sprite::Create(FilePath(LINE_SPRITE)))
    , headSprite(Sprite::Create(FilePath(HEAD_SPRITE)))
{
}

UITechTreeArrowObject::~UITechTreeArrowObject() = default;

void UITechTreeArrowObject::AddLine(const ArrowLine& line)
{
    const Vector2 lineSize = lineSprite ? lineSprite->GetSize() : Vector2();
    const float headWidth = headSprite ? headSprite->GetWidth() : 0;
    float length = std::sqrt(line.squaredLength);
    if (line.hasHead)
    {
        // The line stops under the head's base, overlapping it by one unit so that no seam shows.
        length -= headWidth - 1;
    }
    const auto background = MakeRef<UIControlBackground>();
    background->SetSprite(lineSprite.Get());
    background->SetDrawType(UIControlBackground::DRAW_TILED);
    UIGeometricData geometry;
    geometry.position = line.start;
    // The middle of the left edge sits on the start point, so the rotation swings the line about
    // its start.
    geometry.pivotPoint = {0, lineSize.y / 2};
    geometry.size = {length, lineSize.y};
    geometry.SetAngle(line.angle);
    pieces.emplace_back(background, geometry);
}

void UITechTreeArrowObject::AddHead(const ArrowLine& line)
{
    const Vector2 headSize = headSprite ? headSprite->GetSize() : Vector2();
    const auto background = MakeRef<UIControlBackground>();
    background->SetSprite(headSprite.Get());
    UIGeometricData geometry;
    geometry.position = line.end; // the tip
    // The middle of the right edge is the pivot, which keeps the tip on the line's end at any
    // angle.
    geometry.pivotPoint = {headSize.x, headSize.y / 2};
    geometry.size = headSize;
    geometry.SetAngle(line.angle);
    pieces.emplace_back(background, geometry);
}

void UITechTreeArrowObject::Draw(const UIGeometricData& parent)
{
    if (fillType == FILL_HIDDEN)
    {
        return;
    }
    for (const auto& [background, own] : pieces)
    {
        // Works on a copy, because adding the parent's geometry to the stored one would pile up
        // from draw to draw.
        UIGeometricData geometry = own;
        geometry.AddGeometricData(parent);
        background->SetFrame(fillType == FILL_RESEARCHED ? 0 : 1);
        background->Draw(geometry);
    }
}
