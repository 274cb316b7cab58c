/*
 * Sets up two groups of widgets after loading: inputs that report back, and displays that get
 * fixed values. The page is the delegate of the tabs, the check box and the numeric field, and
 * most callbacks just note what happened. One of them also decides which amount the numeric field
 * may take, within fixed limits. The slider has no delegate; its event handler drives the progress
 * bar.
 */
#include "Classes/UICommon/Buttons/UICheckBox.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/ControlEvents.h"
#include "Classes/UICommon/Indicators/UIPingIndicator.h"
#include "Classes/UICommon/Indicators/UIProgressBar.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldWithSpinnerController.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

/// Gives the small widgets something to show, and notes what they report.
class WidgetsPage final : public UIControl, UITabSwitcherDelegate, UICheckBoxDelegate, UINumericTextFieldDelegate
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        SetUpInput(ControlBinder(this));
        SetUpDisplay(ControlBinder(this));
    }

private:
    static constexpr int kAmountStep = 25;
    static constexpr int kMaxAmount = 5000;
    static constexpr float kGap = 8;

    void SetUpInput(const ControlBinder& ui)
    {
        auto* tabs = ui.Get<UITabSwitcher>("tabs");
        tabs->SetDelegate(this);
        tabs->SelectTabByTag(1, false);
        tabs->SetTabEnabled("paint", false);

        // The delegate is a private base, so the conversion is allowed only inside this class. It
        // is done here because emplace would have to do it in library code, where it does not
        // compile.
        UINumericTextFieldDelegate* limits = this;
        amount.emplace(ui.Get<UITextField>("amount"), ui.Get<UINumericSpinner>("spinner"), limits);
        ui.Get<UICheckBox>("remember")->SetDelegate(this);
        ui.Get("more")->AddEvent(EVENT_AUTO_REPEAT, [] { GalleryCore::Note("repeat"); });

        auto* slider = ui.Get<UISlider>("slider");
        auto* progress = ui.Get<UIProgressBar>("progress");
        // Captures copies of the two pointers, since the local variables are gone by the time the
        // event fires.
        slider->AddEvent(EVENT_VALUE_CHANGED, [=] {
            // Snaps the slider to a whole number first, so the bar shows the rounded value: 2.6 of
            // 10 becomes 3, and the progress 0.3.
            slider->SetValue(std::round(slider->GetValue()));
            progress->SetProgress(slider->GetValue() / slider->GetMaxValue());
        });
        // Fired once by hand, so the bar matches the slider before anyone moves it.
        slider->PerformEvent(EVENT_VALUE_CHANGED);
    }

    static void SetUpDisplay(const ControlBinder& ui)
    {
        ui.Get<UIUnreadIcon>("few")->SetCount(7);
        ui.Get<UIUnreadIcon>("many")->SetCount(100);
        // This value and the next differ by just 0.001; rounded to two places they would be the
        // same.
        ui.Get<UIPingIndicator>("good")->SetPing(0.149f);
        ui.Get<UIPingIndicator>("normal")->SetPing(0.15f);
        ui.Get<UIPingIndicator>("bad")->SetPing(-1);
        ui.Get<UIDiscountLabel>("discount")->SetValue(0.249f);
        ui.Get<UIHorizontalBox>("row")->SetGap(kGap);

        auto* shares = ui.Get<UILayoutControl>("shares");
        shares->SetLayout(std::make_unique<LinearLayout>(LinearLayout::DIRECTION_HORIZONTAL,
                                                         LinearLayout::RESIZE_CHILDREN, LinearLayout::RESIZE_CHILDREN,
                                                         LinearLayout::ALIGN_START, LinearLayout::ALIGN_START));
        // The control now owns the layout, so it is reached through GetLayout. The gap is set
        // before UpdateLayout, which then places the children with it.
        shares->GetLayout()->spacing = kGap;
        shares->UpdateLayout();
    }

    void TabSwitcherSelectTab(UIControl* tab) override { GalleryCore::Note("tab " + tab->GetName()); }
    void ValueChanged(UICheckBox*, bool checked) override { GalleryCore::Note(checked ? "checked" : "unchecked"); }

    void NumericTextFieldValueChanged(NumericField*, int value, bool) override
    {
        GalleryCore::Note("amount " + std::to_string(value));
    }

    int NumericTextFieldGetNewValue(NumericField*, int value, int delta, bool typed) override
    {
        // A typed value is taken as it is, while a change by the spinner goes through
        // ChangeWithStep in steps of 25. Both are then held to the range: a typed 30 stays 30,
        // 6000 becomes 5000 and -5 becomes 0.
        return std::clamp(typed ? value : NumericField::ChangeWithStep(value, delta, kAmountStep), 0, kMaxAmount);
    }

    // Empty until loading, because the text field and the spinner it is built on do not exist
    // before that.
    std::optional<NumericField> amount;
};

PELMA_REGISTER_CLASS(WidgetsPage);
