#pragma once

#include "Engine/UI/UIControlBackground.h"

/// A background that draws its sprite only inside a rectangle that its owner moves as it likes, so that a fill (a
/// cooldown, a progress) shows part of a sprite. The rectangle is the owner's, in its control's own coordinates, and
/// is read at every draw; rotation and scale of the control are not taken into account.
class UIClippableControlBackground : public Pelma::UIControlBackground
{
public:
    Pelma::RefPtr<Pelma::UIControlBackground> Clone() override;
    /// Takes the other's clip rectangle too, when it has one.
    void CopyDataFrom(Pelma::UIControlBackground* source) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    /// Borrowed; null draws the whole sprite.
    const Pelma::Rect* clipRect = nullptr;
};
