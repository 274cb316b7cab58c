/*
 * Turns drag positions into a row of marks that seems to scroll without end. The drag handlers
 * keep one distance, measured sideways from the drag's start, and Draw reduces it to a shift
 * smaller than one mark spacing. Because the marks look alike, the wrap does not show. Nothing
 * here turns the camera; the code just pictures the drag.
 */
#include "Classes/Battle/HUD/UIFreeCameraZone.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>
#include <cmath>

namespace
{
Pelma::RefPtr<Pelma::BaseObject> CreateUIFreeCameraZone()
{
    return Pelma::MakeRef<UIFreeCameraZone>();
}

[[maybe_unused]] const Pelma::ObjectRegistrator freeCameraZoneRegistration("UIFreeCameraZone", &CreateUIFreeCameraZone,
                                                                           typeid(UIFreeCameraZone));

/// The marks stand a tenth of the zone apart.
constexpr float kMarkSpacings = static_cast<float>(UIFreeCameraZone::kMarks - 1);
} // namespace

UIFreeCameraZone::UIFreeCameraZone()
    : cursorBackground(Pelma::MakeRef<Pelma::UIControlBackground>())
{
    SetName("UIFreeCameraZone");
    SetInputEnabled(false, true);
    SetSprite(Pelma::FilePath(BACKGROUND_SPRITE), 0);
    GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    cursorBackground->SetSprite(Pelma::FilePath(CURSOR_SPRITE), 0);
    cursorBackground->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL);
}

UIFreeCameraZone::~UIFreeCameraZone() = default;

void UIFreeCameraZone::OnDragStart(const Pelma::Vector2& position)
{
    const Pelma::Rect zone = GetRect(true);
    // The left and top edges count as inside, the right and bottom edges do not. A drag that
    // starts outside is ignored to its end, even if it later enters the strip.
    draggingInside =
        zone.x <= position.x && position.x < zone.x + zone.dx && zone.y <= position.y && position.y < zone.y + zone.dy;
    dragStartX = position.x;
}

void UIFreeCameraZone::OnDrag(const Pelma::Vector2& position, const Pelma::Vector2& /*previousPosition*/,
                              double /*timeDelta*/)
{
    if (draggingInside)
    {
        dragOffset = position.x - dragStartX;
    }
}

// Nothing is reset: the marks rest where the drag left them, and the next start decides
// draggingInside afresh.
void UIFreeCameraZone::OnDragEnd(const Pelma::Vector2& /*position*/) {}

void UIFreeCameraZone::SetDisabled(bool disabled, bool hierarchic)
{
    UIControl::SetDisabled(disabled, hierarchic);
    const GameOptions* options = GameOptions::Instance();
    GetBackground()->SetColor(disabled && options != nullptr ? options->hud.disabledControlColor : Pelma::Color::White);
}

void UIFreeCameraZone::Draw(const Pelma::UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    // Cleared before the width check, so a strip without width reports no marks.
    drawnMarks.clear();
    const float width = geometry.size.x * geometry.scale.x;
    if (width <= 0.0f)
    {
        return;
    }
    const float step = width / kMarkSpacings;
    Pelma::UIGeometricData mark = geometry;
    // The remainder keeps its sign, so the row shifts either way. With a width of 1000 the step is
    // 100: an offset of 250 shifts the row by 50 and puts the first mark 450 left of the pivot,
    // while -250 shifts it by -50.
    mark.position.x = geometry.position.x - width / 2.0f +
                      static_cast<float>(std::fmod(static_cast<double>(dragOffset), static_cast<double>(step)));
    // Scales the marks too, so a translucent disabled colour fades them with the background. At a
    // width of 1000, a mark 100 from the pivot gets 0.8 of this alpha.
    const float ownAlpha = GetBackground()->GetColor().a;
    for (int i = 0; i < kMarks; ++i)
    {
        // Opaque at the pivot, fading linearly to nothing half a width away.
        const float alpha =
            std::max(0.0f, 1.0f - 2.0f * std::abs(geometry.position.x - mark.position.x) / width) * ownAlpha;
        Pelma::Color color = cursorBackground->GetDrawColor();
        color.a = alpha;
        cursorBackground->SetDrawColor(color);
        cursorBackground->Draw(mark);
        drawnMarks.emplace_back(mark.position.x, alpha);
        mark.position.x += step;
    }
}
