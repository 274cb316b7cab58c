#pragma once

#include "Engine/UI/UIControl.h"

/// The heading of one group of medals, which opens and closes the group's grid below it.
class UIAchievementGroupHeader final : public Pelma::UIControl
{
public:
    explicit UIAchievementGroupHeader(const Pelma::Rect& rect = {});

    bool IsExpanded() const { return expanded; }
    void SetExpanded(bool isExpanded) { expanded = isExpanded; }

    /// A fresh copy is closed.
    Pelma::RefPtr<Pelma::UIControl> Clone() override;

private:
    bool expanded = false;
};
