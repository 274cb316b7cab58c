#pragma once

#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/Screens/Settings/UIOptionsTabController.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <vector>

class UIBattleControlsLayoutController;
class VehicleType;

namespace Pelma
{
class UISlider;
class UIStaticText;
} // namespace Pelma

/// The zone that limits a control: filled, then outlined.
class UIZoneFrame : public Pelma::UIControl
{
public:
    UIZoneFrame(const Pelma::Rect& rect, const Pelma::Color& frameColor, const Pelma::Color& fillColor);

    void Draw(const Pelma::UIGeometricData& geometry) override;

    const Pelma::Color& GetFrameColor() const { return frameColor; }

protected:
    ~UIZoneFrame() override = default;

private:
    Pelma::Color frameColor;
    Pelma::Color fillColor;
};

/// The transparent layer over the editor's field that hands every touch to the editor.
class UIBattleControlsInputLayer : public Pelma::UIControl
{
public:
    explicit UIBattleControlsInputLayer(const Pelma::Rect& rect = {});

    void SetController(UIBattleControlsLayoutController* newController) { controller = newController; }
    void Input(Pelma::UIEvent* event) override;

protected:
    ~UIBattleControlsInputLayer() override = default;

private:
    UIBattleControlsLayoutController* controller = nullptr; // not held
};

Pelma::RefPtr<UIBattleControlsInputLayer> CreateUIBattleControlsInputLayer();

/// The controls tab: a picture of the battle's touch controls that the player drags and, where allowed, resizes.
/// Where a control may go is the battle controls layout's to say; the editor mirrors its rectangles and shows the
/// zones that hold the chosen control.
class UIBattleControlsLayoutController : public UIOptionsTabController, public Pelma::BaseObject
{
public:
    using eControlType = BattleControlsLayout::eControlType;

    UIBattleControlsLayoutController(Pelma::UIControl* page, const VehicleType* vehicle);

    void ReloadOptions() override;
    void SaveOptions() override;
    void ResetOptions() override;
    void WillEnter() override { Unselect(); }
    Pelma::UIControl* GetView() const override { return page; }

    /// Every touch on the field.
    void Input(Pelma::UIEvent* event);
    void Unselect();
    void ConfigureHighlight(Pelma::UIControl* control);

    /// -1 when nothing is chosen.
    int GetSelectedType() const { return selected; }
    Pelma::UIControl* GetWrapper(eControlType type) const { return wrappers[type].Get(); }

protected:
    ~UIBattleControlsLayoutController() override;

private:
    static constexpr int kNone = -1;

    void Select(eControlType type);
    void MatchWrappers(bool visibility);
    void OnSliderValueChanged(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnIncreaseSliderValue(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnDecreaseSliderValue(Pelma::BaseObject* caller, void* userData, void* callerData);
    void StepSlider(float direction);
    int StepOf() const;

    Pelma::UIControl* page = nullptr;     // the dialog holds it
    Pelma::UIControl* field = nullptr;    // part of the page
    std::vector<UIZoneFrame*> zoneFrames; // owned by their wrappers
    Pelma::RefPtr<UIZoneFrame> selectionFrame;
    std::array<Pelma::RefPtr<Pelma::UIControl>, BattleControlsLayout::CONTROL_COUNT> wrappers;
    int selected = kNone;
    Pelma::Vector2 dragOffset;
    Pelma::RefPtr<Pelma::UIControl> scalePanel;
    Pelma::RefPtr<Pelma::UISlider> scaleSlider;
    Pelma::RefPtr<Pelma::UIStaticText> minScaleText;
    Pelma::RefPtr<Pelma::UIStaticText> maxScaleText;
    int lastScaleStep = 0;
    const VehicleType* vehicle = nullptr;
};
