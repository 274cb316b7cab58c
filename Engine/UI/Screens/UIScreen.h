#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// The root of what is shown. It loads when it is first shown and stays loaded while any screen of its group is.
///
/// The order of the hooks is LoadResources, WillAppear, DidAppear, WillDisappear, DidDisappear, UnloadResources.
class UIScreen : public UIControl
{
public:
    /// When the borders outside the virtual screen are painted black.
    enum eFillBorderOrder
    {
        FILL_BORDER_BEFORE_DRAW = 0,
        FILL_BORDER_AFTER_DRAW = 1,
        FILL_BORDER_NONE = 2,
    };

    /// An empty rectangle stands for the whole virtual screen.
    explicit UIScreen(const Rect& rect = Rect());

    virtual void LoadResources() {}
    virtual void UnloadResources() {}
    bool IsLoaded() const { return loaded; }

    /// Joining and leaving neither load nor unload anything.
    void AddToGroup(int newGroupId) { groupId = newGroupId; }
    virtual void RemoveFromGroup();
    /// A screen in no group has a group of its own, which others may join.
    int GetGroupId() const { return groupId; }
    void UnloadGroup();

    eFillBorderOrder GetFillBorderOrder() const { return fillBorderOrder; }
    void SetFillBorderOrder(eFillBorderOrder order) { fillBorderOrder = order; }

protected:
    ~UIScreen() override;

    /// Screens use the low event ids for purposes of their own.
    bool RaisesTouchEvents() const override { return false; }

private:
    friend class UIControlSystem;
    friend class UILoadingTransition;
    friend class UIScreenTransition;

    /// Unloads the loaded screens that match, latest first.
    static void UnloadWhere(const Function<bool(const UIScreen*)>& matches);

    void Load();
    void Unload();

    const int ownGroupId;
    int groupId;
    bool loaded = false;
    eFillBorderOrder fillBorderOrder = FILL_BORDER_AFTER_DRAW;
};
} // namespace Pelma
