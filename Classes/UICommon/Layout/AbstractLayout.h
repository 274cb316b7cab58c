/*
 * Separates the public call, UpdateLayout, from the steps that a subclass supplies; the settings
 * are plain fields, read when a layout runs.
 */
#pragma once

#include <memory>

namespace Pelma
{
class UIControl;
}

/// The rule by which a `UILayoutControl` arranges its children.
class AbstractLayout
{
public:
    struct Margins
    {
        float top = 0;
        float right = 0;
        float bottom = 0;
        float left = 0;
    };

    virtual ~AbstractLayout() = default;

    // Lets a copied control own a layout of its own.
    virtual std::unique_ptr<AbstractLayout> Clone() const = 0;
    void UpdateLayout(Pelma::UIControl* container);

    float spacing = 0;
    Margins margins;
    bool layoutVisibleOnly = true;

protected:
    // An optional step; it does nothing unless overridden.
    virtual void BeforeLayout(Pelma::UIControl* /*container*/) {}
    virtual void Layout(Pelma::UIControl* container) = 0;
    virtual void AfterLayout(Pelma::UIControl* /*container*/) {}
    virtual bool NeedLayoutControl(Pelma::UIControl* child) const;
};
