#pragma once

#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/Core/Files/FilePath.h"

class OptionsUpdater;

/// A developer dialog that lists every visible option, device-kind and global, and edits them in place. OK saves the
/// store, Cancel rereads its files and Clear returns it to the defaults. Layouts make one as "GameOptionsUI".
class GameOptionsUI : public DraggableModalDialog
{
public:
    enum eButton
    {
        BUTTON_CANCEL = 0,
        BUTTON_OK = 1,
        BUTTON_CLEAR = 2,
        BUTTON_COUNT
    };

    /// Over the whole virtual screen. The layout has a placeholder named `listName` and the three buttons.
    static Pelma::RefPtr<GameOptionsUI> CreateOptionsDialog(const Pelma::FilePath& layout,
                                                            const std::string& dialogName, const std::string& listName);

    explicit GameOptionsUI(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    /// The whole file is loaded; the dialog name is not looked at.
    void CreateFromYaml(const Pelma::FilePath& layout, const std::string& dialogName, const std::string& listName);

    /// Rereads the store from its files first, so that the dialog shows what is saved.
    void Show(Pelma::UIControl* parent) override;
    void WillAppear() override;

    virtual void CreateProperties();
    virtual void UpdateProperties();

protected:
    ~GameOptionsUI() override;

    void HookButton(int index) override;

private:
    void OnButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::RefPtr<OptionsUpdater> updater;
};

Pelma::RefPtr<GameOptionsUI> CreateGameOptionsUI();
