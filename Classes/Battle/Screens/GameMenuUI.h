#pragma once

#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/FilePath.h"

class BattleContext;
class DevFunctionsUIDialog;
class UIVerticalBox;

/// Told when the in-battle menu has closed.
class GameMenuDelegate
{
public:
    virtual void OnGameMenuDone() = 0;

protected:
    ~GameMenuDelegate() = default;
};

/// The menu of a battle: back to the battle, the player's options for the vehicle, and the way out. The layout's
/// developer buttons are taken out when it is built.
class GameMenuUI final : public DraggableModalDialog
{
public:
    enum eButton
    {
        BUTTON_CANCEL = 0,
        BUTTON_PLAYER_OPTIONS = 1,
        BUTTON_OPTIONS = 2,
        BUTTON_EXIT = 3,
        BUTTON_DEV_FUNCTIONS = 4,
        BUTTON_GRAPHICS_OPTIONS = 5,
        BUTTON_COUNT
    };

    static constexpr float BOX_GAP = 8.0f;

    /// Over the whole screen.
    static Pelma::RefPtr<GameMenuUI> CreateMenuDialog(BattleContext* context, const Pelma::FilePath& layout);

    GameMenuUI(BattleContext* context, const Pelma::Rect& rect);

    void CreateFromYaml(const Pelma::FilePath& path);
    void Show(Pelma::UIControl* parent) override;
    /// Closes the player's options too, then tells the delegate.
    void Hide() override;
    /// For battles that must not be left this way.
    void HideHangarButton();

    DevFunctionsUIDialog* GetDevelopmentFunctionsDialog() const { return devFunctionsDialog.Get(); }
    void SetDelegate(GameMenuDelegate* newDelegate) { delegate = newDelegate; }

protected:
    ~GameMenuUI() override;
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event) override;
    void HookButton(int index) override;

private:
    void OnButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    /// Over the whole menu, for the player's vehicle; its OK closes it.
    void OpenPlayerOptions();
    /// The panel is as high as its column of buttons with its top and bottom.
    void RefreshSize();

    Pelma::RefPtr<BattleContext> context;
    Pelma::RefPtr<DevFunctionsUIDialog> devFunctionsDialog;
    Pelma::RefPtr<Pelma::UIControl> playerOptionsDialog;
    Pelma::RefPtr<UIVerticalBox> verticalBox;
    GameMenuDelegate* delegate = nullptr;
};
