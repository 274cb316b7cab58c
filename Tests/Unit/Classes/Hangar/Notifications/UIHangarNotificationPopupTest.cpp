/*
 * Checks when the popup takes a system dialog from its queue and when it lets it go. The fixture
 * enters the hangar and builds a queue and a popup over it; a test adds Word notices to the queue,
 * then opens and shuts the popup with the variant mask given to SetActiveNotifications. What is on
 * screen is read back through the real ErrorDialog, and Word counts its OnShown calls to prove
 * that a notice is shown once.
 */
#include "Classes/Hangar/Notifications/UIHangarNotificationPopup.h"

#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Online/AccountTest.h"
#include "Tests/Support/UI/Children.h"

using namespace Pelma;

namespace
{
/// A notice shown in the dialog of one button, as the system messages of the team would be.
class Word final : public SystemDialogNotification
{
public:
    explicit Word(std::wstring text)
        : text(std::move(text))
    {
    }

    const char* GetType() const override { return "Word"; }
    // Both notices have the same priority, so the one added first is expected first.
    int GetPriority() const override { return 3; }
    std::wstring GetDialogText() const override { return text; }
    void OnShown() override { ++shown; }

    int shown = 0;

private:
    std::wstring text;
};

class UIHangarNotificationPopupTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        ASSERT_TRUE(EnterHangar());
        queue = MakeRef<HangarNotificationQueue>();
        popup = MakeRef<UIHangarNotificationPopup>(Rect(0, 0, 1024, 768), queue.Get(), nullptr);
    }

    void TearDown() override
    {
        // The popup is null when an assertion in SetUp failed, since TearDown runs even then.
        if (popup)
        {
            popup->RemoveCurrentNotification();
        }
        popup.Reset();
    }

    /// The dialog in the popup, or null.
    ErrorDialog* Dialog() const { return Testing::FindChildOfClass<ErrorDialog>(*popup); }

    std::wstring DialogText() const
    {
        // Gives an empty string when there is no dialog, so comparing with L"" also checks that
        // the dialog has left the popup.
        const ErrorDialog* dialog = Dialog();
        const auto* text = dialog ? dialog->FindByName<UIStaticText>("DialogText") : nullptr;
        return text ? text->GetText() : std::wstring();
    }

    // Members are destroyed in reverse order, so these two outlive the queue and the popup
    // declared below them.
    RenderServices render;
    UIControlSystem controls;
    RefPtr<HangarNotificationQueue> queue;
    RefPtr<UIHangarNotificationPopup> popup;
};
} // namespace

TEST_F(UIHangarNotificationPopupTest, ADialogWaitsForAMaskThatAllowsItAndTheNextFollowsOnlyAtTheNextCheck)
{
    const auto first = MakeRef<Word>(L"Servers restart at noon");
    const auto second = MakeRef<Word>(L"Double credits all weekend");
    queue->AddNotification(first.Get());
    queue->AddNotification(second.Get());
    // Adding to the queue shows nothing by itself; the popup has been given no mask yet.
    EXPECT_EQ(popup->GetCurrentNotification(), nullptr);

    popup->SetActiveNotifications(HangarNotification::VARIANT_SLIDE_IN);
    EXPECT_EQ(popup->GetCurrentNotification(), nullptr);
    // The dialogs do not match a mask of slide-ins alone, and they must stay queued rather than be
    // dropped.
    EXPECT_FALSE(queue->IsEmpty());

    popup->SetActiveNotifications(HangarNotification::VARIANT_SLIDE_IN | HangarNotification::VARIANT_SYSTEM_DIALOG);
    ASSERT_EQ(popup->GetCurrentNotification(), first.Get());
    EXPECT_EQ(first->shown, 1);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(DialogText(), L"Servers restart at noon");

    // Pressing OK frees the popup at once, but the second notice must not appear within the same
    // call.
    Dialog()->OnOkPressed(nullptr, nullptr, nullptr);
    EXPECT_EQ(popup->GetCurrentNotification(), nullptr);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(DialogText(), L"");

    // No new mask is set here: the popup has to look at the queue again by itself, within 1.5
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return popup->GetCurrentNotification() != nullptr; }, 1.5f));
    ASSERT_EQ(popup->GetCurrentNotification(), second.Get());
    EXPECT_EQ(DialogText(), L"Double credits all weekend");

    // A screen switch takes the dialog down at once.
    popup->SetActiveNotifications(0);
    EXPECT_EQ(popup->GetCurrentNotification(), nullptr);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(DialogText(), L"");
    // Being taken down by the mask does not count as another showing.
    EXPECT_EQ(second->shown, 1);
}
