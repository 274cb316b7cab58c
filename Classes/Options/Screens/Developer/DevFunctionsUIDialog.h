#pragma once

#include "Classes/Options/Screens/Developer/DevelopmentFeatureDelegate.h"
#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <string>
#include <vector>

namespace Pelma
{
class Font;
class UIList;
} // namespace Pelma

/// A developer's tool of the battle: a list of battle functions, each a call into the delegate. Two of them ask first
/// which crew member or which module, in a dialog of their own.
class DevFunctionsUIDialog final : public DraggableModalDialog, public Pelma::UIListDelegate
{
public:
    struct DevFuncInfo
    {
        std::string title;
        std::string name; ///< of the entry's cell
        Pelma::Message message;
        bool hideOnPress = true;
    };

    /// Asks which crew member to stun. Only the roles that the vehicle has get a button.
    class TankmenUIDialog final : public DraggableModalDialog
    {
    public:
        using DraggableModalDialog::DraggableModalDialog;
        void CreateFromYaml(const Pelma::FilePath& path);
        void SetDelegate(DevelopmentFeatureDelegate* newDelegate);
        void OnCancelButton(Pelma::BaseObject*, void*, void*) { Hide(); }

    private:
        DevelopmentFeatureDelegate* delegate = nullptr;
    };

    /// Asks which module to destroy.
    class ModulesUIDialog final : public DraggableModalDialog
    {
    public:
        using DraggableModalDialog::DraggableModalDialog;
        void CreateFromYaml(const Pelma::FilePath& path);
        void SetDelegate(DevelopmentFeatureDelegate* newDelegate);
        void OnCancelButton(Pelma::BaseObject*, void*, void*) { Hide(); }

    private:
        DevelopmentFeatureDelegate* delegate = nullptr;
    };

    static constexpr int ENTRY_COUNT = 12;
    static constexpr char CELL_IDENTIFIER[] = "Option cell";
    /// The tankmen dialog's panel is its buttons' box with this much room for its title and cancel button.
    static constexpr float TANKMEN_PANEL_EXTRA = 45.0f + 70.0f;

    /// Over the whole screen, from the three layouts of the device.
    static Pelma::RefPtr<DevFunctionsUIDialog> CreateDevFunctionsDialog();

    using DraggableModalDialog::DraggableModalDialog;

    void CreateFromYaml(const Pelma::FilePath& path, const Pelma::FilePath& tankmenPath,
                        const Pelma::FilePath& modulesPath);
    /// Binds every entry to the delegate, anew at each call.
    void SetDelegate(DevelopmentFeatureDelegate* newDelegate);
    const std::vector<DevFuncInfo>& GetOptions() const { return options; }

    void ShowTankmenDialog(Pelma::UIControl* parent);
    void ShowModulesDialog(Pelma::UIControl* parent);

    int ElementsCount(Pelma::UIList* list) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;

protected:
    ~DevFunctionsUIDialog() override;
    void HookButton(int index) override;

private:
    void OnButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnOptionsButtonPressed(Pelma::BaseObject* sender, void* index, void* callerData);
    void OnContuseTankmanButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnDestroyModuleButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);

    Pelma::RefPtr<Pelma::UIList> optionsList;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    Pelma::RefPtr<Pelma::Font> font;
    std::vector<DevFuncInfo> options;
    DevelopmentFeatureDelegate* delegate = nullptr;
    Pelma::FilePath tankmenDialogPath;
    Pelma::FilePath modulesDialogPath;
};
