#pragma once

#include "Engine/UI/UIControl.h"

#include <vector>

namespace Pelma
{
class UISpinner;

/// What a `UISpinner` shows: a row of items of which one is chosen. It tells the spinners that show it whenever the
/// chosen item changes.
class SpinnerAdapter : public BaseObject
{
public:
    enum eItemOrder
    {
        PREVIOUS = -1,
        CURRENT = 0,
        NEXT = 1,
    };

    virtual bool IsSelectedFirst() const = 0;
    virtual bool IsSelectedLast() const = 0;
    /// False, and nothing changes, at the end.
    virtual bool SelectPrevious() = 0;
    virtual bool SelectNext() = 0;

    /// Fills the spinner's current item; subclasses add what else they show.
    virtual void DisplaySelectedData(UISpinner* spinner);
    /// Fills an item control with the item at that place from the chosen one.
    virtual void FillScrollableContent(UIControl* item, eItemOrder order) = 0;

    void AddObserver(UISpinner* spinner);
    void RemoveObserver(UISpinner* spinner);

protected:
    ~SpinnerAdapter() override = default;

    /// Every spinner redraws and reports the change.
    void NotifySelectionChanged();

private:
    std::vector<UISpinner*> observers;
};

/// Items in a vector; the chosen index moves by one and never wraps.
template <typename T>
class VectorSpinnerAdapter : public SpinnerAdapter
{
public:
    VectorSpinnerAdapter(std::vector<T> items = {}, int selected = 0)
        : items(std::move(items))
        , selectedIndex(selected)
    {
    }

    const std::vector<T>& GetItems() const { return items; }
    int GetSelectedIndex() const { return selectedIndex; }
    /// Reports a change of index, from code too.
    void SetSelectedIndex(int index)
    {
        if (index != selectedIndex && index >= 0 && index < static_cast<int>(items.size()))
        {
            selectedIndex = index;
            NotifySelectionChanged();
        }
    }

    bool IsSelectedFirst() const override { return selectedIndex <= 0; }
    bool IsSelectedLast() const override { return selectedIndex + 1 >= static_cast<int>(items.size()); }
    bool SelectPrevious() override
    {
        if (IsSelectedFirst())
        {
            return false;
        }
        SetSelectedIndex(selectedIndex - 1);
        return true;
    }
    bool SelectNext() override
    {
        if (IsSelectedLast())
        {
            return false;
        }
        SetSelectedIndex(selectedIndex + 1);
        return true;
    }

protected:
    ~VectorSpinnerAdapter() override = default;

    /// Null past either end.
    const T* GetItem(eItemOrder order) const
    {
        const int index = selectedIndex + order;
        return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
    }

    std::vector<T> items;
    int selectedIndex = 0;
};

/// Shows one item of its adapter, between the buttons "buttonPrevious" and "buttonNext" of its layout; the item is its
/// child "content", with a text "spinnerText". A swipe across it steps as well. Every change of the chosen item, from
/// code too, redraws it and raises EVENT_VALUE_CHANGED.
class UISpinner : public UIControl
{
public:
    explicit UISpinner(const Rect& rect = Rect());

    SpinnerAdapter* GetAdapter() const { return adapter.Get(); }
    /// Redraws, and reports nothing.
    void SetAdapter(SpinnerAdapter* newAdapter);

    /// The item control; null when the layout has none.
    UIControl* GetContent() const { return FindByName("content", false); }

    /// Called by the adapter.
    void OnSelectedChanged();

    void Input(UIEvent* event) override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UISpinner() override;

    RefPtr<UIControl> CreateBlank() const override;

private:
    void BindButtons();
    void Redraw();
    void Step(bool forward);

    RefPtr<SpinnerAdapter> adapter;
    Vector2 touchStart;
};
} // namespace Pelma
