/*
 * Joins a stack of controllers, a text field and a dismissible layer on one page. The first
 * NumberedPage is pushed on load, and each one can push a successor that shares its stack and
 * header, with a depth one higher. The way back goes through the active controller.
 */
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/ControlEvents.h"
#include "Classes/UICommon/Controller/ControllerStack.h"
#include "Classes/UICommon/Controller/TopPanelController.h"
#include "Classes/UICommon/Indicators/UISkipableControl.h"
#include "Classes/UICommon/Input/CommonInputField.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

namespace
{
/// Shows its depth in the header, and has a button that goes one deeper.
class NumberedPage final : public AbstractController
{
public:
    NumberedPage(ControllerStack* stack, TopPanelController* header, int depth)
        : AbstractController(stack)
        , header(header)
        , depth(depth)
    {
    }

    void Activate(UIControl* content) override
    {
        // The title is set on activation, not on construction, so a page activated again restores
        // its own number.
        header->SetTitle(L"Page " + std::to_wstring(depth));
        button = content->FindByName("deeper");
        button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &NumberedPage::GoDeeper});
    }

    void Deactivate() override
    {
        // Undoes Activate with the same handler. If the pages share one button, a handler left
        // behind would push another page from here as well.
        button->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &NumberedPage::GoDeeper});
    }

private:
    void GoDeeper() { PushController(MakeRef<NumberedPage>(GetStack(), header.Get(), depth + 1).Get()); }

    RefPtr<TopPanelController> header;
    RefPtr<UIControl> button;
    const int depth;
};
} // namespace

/// A stack of pages under a header, a field whose hint goes for good, and a layer that any touch dismisses.
class NavigationPage final : public UIControl, UITextFieldDelegate
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        const ControlBinder ui(this);
        const auto header = MakeRef<TopPanelController>(ui.Get("header"));
        // The content has to be known before the first push, since pages look for their button in
        // it.
        pages.SetContentControl(ui.Get("content"));
        // The page keeps its own reference to the header, so the header outlives the local
        // variable here.
        pages.PushController(MakeRef<NumberedPage>(&pages, header.Get(), 1).Get());
        ui.OnTap("menuButton", {this, &NavigationPage::GoBack}, SOUND_BUTTON_CLOSE);

        // Made after loading because it needs controls from the layout. The cast is required:
        // UITextFieldDelegate is a private base, so the conversion is allowed here but not inside
        // emplace.
        message.emplace(this, "message", L"HINT_TEXT_NICKNAME", static_cast<UITextFieldDelegate*>(this));
        ui.OnTap("showLayer", {this, &NavigationPage::ShowLayer});
    }

private:
    void GoBack()
    {
        // The first page stays: with one controller the button does nothing, with two the upper
        // one handles the step back.
        if (pages.GetControllers().size() > 1)
        {
            pages.GetActiveController()->HandleBack();
        }
    }

    void ShowLayer()
    {
        // Every tap adds a new layer as large as the whole page.
        UIControl* layer = AddControl(MakeRef<UISkipableControl>(Rect({}, GetSize())));
        layer->AddEvent(EVENT_TAP_CAUGHT, [] { GalleryCore::Note("dismissed"); });
    }

    void TextFieldShouldReturn(UITextField* field) override { message->TextFieldShouldReturn(field, true); }

    ControllerStack pages;
    std::optional<CommonInputField> message;
};

PELMA_REGISTER_CLASS(NavigationPage);
