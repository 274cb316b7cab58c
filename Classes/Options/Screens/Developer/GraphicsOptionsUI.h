#pragma once

#include "Classes/Options/Screens/PropertyList/PropertyListDelegate.h"
#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Render/RenderOptions.h"

#include <array>

/// A developer dialog for the renderer: the preset in use, each material-quality group (applied at once), each render
/// option (applied on OK) and the reload-shaders switch.
class GraphicsOptionsUI : public DraggableModalDialog, public PropertyListDelegate
{
public:
    enum eButton
    {
        BUTTON_CANCEL = 0,
        BUTTON_OK = 1,
        BUTTON_COUNT
    };

    static constexpr char RELOAD_SHADERS_MODE[] = "Reload shaders mode";
    static constexpr char GRAPHICS_LEVEL[] = "Graphics level";

    /// Over the whole virtual screen. The layout has a placeholder named `listName` and the two buttons.
    static Pelma::RefPtr<GraphicsOptionsUI> CreateGraphicsOptionsDialog(const Pelma::FilePath& layout,
                                                                        const std::string& dialogName,
                                                                        const std::string& listName);

    explicit GraphicsOptionsUI(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    /// The whole file is loaded; the dialog name is not looked at.
    void CreateFromYaml(const Pelma::FilePath& layout, const std::string& dialogName, const std::string& listName);

    void WillAppear() override;

    void OnBoolPropertyChanged(PropertyList* list, const std::string& key, bool value) override;
    void OnComboIndexChanged(PropertyList* list, const std::string& key, std::int32_t index,
                             const std::string& itemText) override;
    virtual void CreateProperties();
    virtual void UpdateProperties();

    PropertyList* GetList() const { return list.Get(); }

protected:
    ~GraphicsOptionsUI() override;

    void HookButton(int index) override;

private:
    void OnButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::RefPtr<PropertyList> list;
    std::array<bool, Pelma::RenderOptions::OPTIONS_COUNT> renderOptions{};
    bool reloadShadersMode = false;
};
