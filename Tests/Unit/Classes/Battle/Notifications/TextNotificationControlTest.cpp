#include "Classes/Battle/Notifications/TextNotificationControl.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

namespace
{
using Id = NotificationQueue::eNotificationId;

/// A column of three lines that waits 3 s and fades over 0.5 s, fed by a real queue.
class TextLines : public Testing::UITest
{
public:
    TextLines()
    {
        column = Add<TextNotificationControl>(Pelma::Vector2(512.0f, 600.0f));
        column->OnDevOptionsChanged(&options);
        queue->AddListener(column);
    }
    // Unsubscribes the column before the queue and the base class are torn down.
    ~TextLines() override { queue->RemoveListener(column); }

    // The index must be below the current number of lines, or at() throws. Fetch a line again
    // after each new message, since the order of the children may have changed.
    Pelma::UIStaticText* Line(std::size_t index) const
    {
        return static_cast<Pelma::UIStaticText*>(column->GetChildren().at(index).Get());
    }

    // Follows the option with OnDevOptionsChanged by hand, the call through which the column takes
    // over a new count.
    void SetCount(int count)
    {
        options.SetValue({"Count of texts notifications", "Damaged modules"}, Pelma::VariantType(count));
        column->OnDevOptionsChanged(&options);
    }

    MapsList maps;
    GameOptions options;
    Pelma::RefPtr<NotificationQueue> queue = Pelma::MakeRef<NotificationQueue>();
    TextNotificationControl* column = nullptr;
};

// The red parts differ (0.9, 0.95 and 0.31), so red alone tells the levels apart once a fade has
// changed the alpha.
const Pelma::Color kCritical(0.9f, 0.38f, 0.3f, 1.0f);
const Pelma::Color kWarning(0.95f, 0.64f, 0.23f, 1.0f);
const Pelma::Color kInfo(0.31f, 0.76f, 0.69f, 1.0f);

TEST_F(TextLines, ARaisedMessageShowsInItsLevelsColourWaitsFadesAndFreesItsLine)
{
    ASSERT_EQ(column->GetChildren().size(), 3u);
    queue->AddNotification(NotificationQueue::VEHICLE_ON_FIRE);
    queue->AddNotification(NotificationQueue::VEHICLE_ON_FIRE);
    RunFrames();
    EXPECT_TRUE(Line(0)->GetVisible());
    EXPECT_EQ(Line(0)->GetText(), L"The vehicle is burning") << "it says that it burns, not that the gun may fire";
    EXPECT_EQ(Line(0)->GetTextColor(), kCritical);
    EXPECT_EQ(Line(0)->GetTag(), NotificationQueue::VEHICLE_ON_FIRE);
    EXPECT_FALSE(Line(1)->GetVisible()) << "a message on screen is not shown twice";

    // 3.2 s is 0.2 s into the fade that follows the 3 s wait; 0.4 s more makes 3.6 s, past its end
    // at 3.5 s.
    Advance(3.2f);
    EXPECT_TRUE(Line(0)->GetVisible());
    EXPECT_LT(Line(0)->GetShadowColor().a, 1.0f) << "fading after the wait";
    Advance(0.4f);
    EXPECT_FALSE(Line(0)->GetVisible());
    EXPECT_EQ(Line(0)->GetTag(), NotificationQueue::NO_NOTIFICATION);
}

TEST_F(TextLines, AWithdrawalCutsTheWaitShortButLeavesAFadeAlone)
{
    queue->AddNotification(NotificationQueue::ENGINE_DAMAGED);
    Advance(1.0f);
    // Withdrawn at 1.0 s, the line is still fading at 1.3 s and gone at 1.6 s, well before the
    // wait would have ended at 3 s.
    queue->RemoveNotification(NotificationQueue::ENGINE_DAMAGED);
    Advance(0.3f);
    EXPECT_TRUE(Line(0)->GetVisible());
    EXPECT_LT(Line(0)->GetTextColor().a, 1.0f) << "fading since the withdrawal";
    EXPECT_EQ(Line(0)->GetTextColor().r, kWarning.r);
    Advance(0.3f);
    EXPECT_FALSE(Line(0)->GetVisible()) << "gone 0.5 s after the withdrawal, not after the wait";

    queue->AddNotification(NotificationQueue::ALL_RECOVERED);
    Advance(3.2f);
    // The new message takes the bottom line, which makes ALL_RECOVERED Line(1). It is 0.2 s into
    // its fade when withdrawn, and 0.2 s later it must still show, 0.4 s into the 0.5 s.
    queue->AddNotification(NotificationQueue::ENGINE_DAMAGED);
    queue->RemoveNotification(NotificationQueue::ENGINE_DAMAGED);
    queue->RemoveNotification(NotificationQueue::ALL_RECOVERED);
    Advance(0.2f);
    EXPECT_TRUE(Line(1)->GetVisible()) << "a fade runs its full time";
    EXPECT_EQ(Line(1)->GetTextColor().r, kInfo.r);
}

TEST_F(TextLines, TheNewestTakesTheBottomLineAndAFourthTakesOverTheTopOne)
{
    for (Id id : {NotificationQueue::GUN_DAMAGED, NotificationQueue::TRACK_DAMAGED, NotificationQueue::CREW_HEALED})
    {
        queue->AddNotification(id);
        RunFrames();
    }
    // The bottom line is busy, so each message after the first took the top one and moved it to the bottom: the
    // older messages rise.
    EXPECT_EQ(Line(0)->GetText(), L"Crew healed");
    EXPECT_EQ(Line(1)->GetText(), L"Track damaged");
    EXPECT_EQ(Line(2)->GetText(), L"Gun damaged");
    EXPECT_GT(Line(0)->GetPosition().y, Line(1)->GetPosition().y) << "the first child is the bottom line";
    EXPECT_GT(Line(1)->GetPosition().y, Line(2)->GetPosition().y);

    // With all lines busy, the top one gives up the oldest message and becomes the bottom line.
    queue->AddNotification(NotificationQueue::GUN_DESTROYED);
    RunFrames();
    EXPECT_EQ(Line(0)->GetText(), L"Gun destroyed");
    EXPECT_EQ(Line(0)->GetTag(), NotificationQueue::GUN_DESTROYED);
    for (std::size_t index = 1; index < 3; ++index)
    {
        EXPECT_NE(Line(index)->GetText(), L"Gun damaged") << "the message it showed is gone at once";
    }
    // Its old fade does not hide the new message.
    Advance(2.0f);
    // Two seconds lie within the new message's own 3 s wait, so only a leftover of the old one
    // could have hidden it.
    EXPECT_TRUE(Line(0)->GetVisible());
}

TEST_F(TextLines, IdsWithoutTextAndAColumnWithoutLinesShowNothing)
{
    for (Id id : {Id(13), Id(32), Id(0), Id(51), NotificationQueue::NO_NOTIFICATION})
    {
        // Goes past the queue, so it is the column's own handling of such ids that is tested.
        column->ShowMessage(id, true);
    }
    RunFrames();
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_FALSE(Line(index)->GetVisible()) << index;
    }

    queue->AddNotification(NotificationQueue::ENGINE_DAMAGED);
    queue->AddNotification(NotificationQueue::TRACK_DAMAGED);
    RunFrames();
    // Lines are cut from the top, so the newest message, at the bottom, is the one that stays.
    SetCount(1);
    ASSERT_EQ(column->GetChildren().size(), 1u);
    EXPECT_EQ(Line(0)->GetText(), L"Track damaged") << "the top lines go, whatever they show";
    SetCount(0);
    queue->AddNotification(NotificationQueue::GUN_DAMAGED);
    RunFrames();
    EXPECT_TRUE(column->GetChildren().empty());
    SetCount(2);
    EXPECT_EQ(column->GetChildren().size(), 2u);
}
} // namespace
