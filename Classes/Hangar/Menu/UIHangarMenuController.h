#pragma once

#include "Engine/Core/Base/Message.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <string>
#include <vector>

/// The garage's side menu as it is seen: a panel that slides in, with rows that a `HangarBaseMenu` fills.
class UIHangarMenuController final : public Pelma::BaseObject, public Pelma::UIListDelegate
{
public:
    static constexpr int NO_ICON = -1;

    struct HangarMenuItem
    {
        int icon = NO_ICON; ///< a sprite frame
        std::wstring title;
        Pelma::Message action;
        bool disabled = false;
        std::uint32_t tag = 0;
        std::uint32_t unread = 0;
        /// Shown in place of the count, and not added to the menu button's.
        std::wstring badgeText;
        bool closesMenu = false;
    };

    UIHangarMenuController(Pelma::UIControl* root, Pelma::UIControl* menuButton);
    ~UIHangarMenuController() override;

    void ShowMenu();
    void CloseMenu();
    /// False from the moment it starts to close.
    bool IsMenuOpen() const;
    /// True when it is now closing.
    bool SwitchMenuState();

    void AddItem(int icon, const std::string& titleKey, const Pelma::Message& action, bool disabled, std::uint32_t tag,
                 bool closesMenu);
    void RemoveAllItems() { items.clear(); }
    /// Without such a row, one that shows nowhere. Call `Refresh` after a change.
    HangarMenuItem& GetMenuItemByTag(std::uint32_t tag);
    void Refresh();

    void AddLogoutButtonMessage(const Pelma::Message& message) { BindButton("logoutButton", message); }
    void AddSettingsButtonMessage(const Pelma::Message& message) { BindButton("settingsButton", message); }
    /// Sent when the closing starts; the other two when a slide has ended.
    void SetCloseMessage(const Pelma::Message& message) { closeMessage = message; }
    void SetMenuShownMessage(const Pelma::Message& message) { shownMessage = message; }
    void SetMenuHiddenMessage(const Pelma::Message& message) { hiddenMessage = message; }

    void UpdatePlayersOnline(int first, int second);
    void SetPlayersOnline(const std::wstring& text);
    void SetServerName(const std::wstring& name);

    Pelma::UIControl* GetPanel() const { return panel.Get(); }
    Pelma::UIControl* GetMenuButton() const { return menuButton.Get(); }

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;

private:
    void BindButton(std::string_view name, const Pelma::Message& message);
    void SlideTo(float x, const Pelma::Message& onArrival);
    void ReturnMenuButton();
    Pelma::RefPtr<Pelma::UIListCell> CreateCell();

    void OnScreenPressed();
    void OnMenuShown() { shownMessage(this); }
    void OnMenuHidden();
    void OnCellButtonTouchUpInside(Pelma::BaseObject* button);

    Pelma::RefPtr<Pelma::UIControl> root;
    Pelma::RefPtr<Pelma::UIControl> menuButton;
    Pelma::RefPtr<Pelma::UIControl> menuButtonHome;
    Pelma::RefPtr<Pelma::UIControl> panel;
    Pelma::RefPtr<Pelma::UIList> menuList;
    Pelma::RefPtr<Pelma::UIControl> rowPrototype;
    // These two become parts of their captions.
    Pelma::RefPtr<Pelma::UIStaticText> serverName;
    Pelma::RefPtr<Pelma::UIStaticText> playersOnline;

    std::vector<HangarMenuItem> items;
    HangarMenuItem placeholder;
    bool closing = false;

    Pelma::Message closeMessage;
    Pelma::Message shownMessage;
    Pelma::Message hiddenMessage;
};
