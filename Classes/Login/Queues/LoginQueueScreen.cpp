#include "Classes/Login/Queues/LoginQueueScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

void LoginQueueScreen::LoadResources()
{
    ControlBinder::Load(this, "LoginQueueDialog.yaml")
        .OnTap("CancelButton", {this, &LoginQueueScreen::OnCancel}, SOUND_BUTTON_CANCEL);
}

void LoginQueueScreen::WillAppear()
{
    AnalyticsBridge::Instance()->LogServerOverloadDialog();
    KeyArtScreen::WillAppear();
    SetPositionText({});
    SetWaitTimeText(FormatWaitTime(-1));
    ScreensFlow::Instance()->GetLoginQueueMonitor().SetListener(this);
    ScreensFlow::Instance()->StopFading();
}

void LoginQueueScreen::DidDisappear()
{
    ScreensFlow::Instance()->GetLoginQueueMonitor().SetListener(nullptr);
    KeyArtScreen::DidDisappear();
}

void LoginQueueScreen::QueueInfoUpdated(const QueueInfo& info)
{
    SetPositionText(std::to_wstring(info.number));
}

void LoginQueueScreen::WaitTimeUpdated(unsigned secondsWaited)
{
    SetWaitTimeText(FormatWaitTime(secondsWaited));
}

void LoginQueueScreen::SetPositionText(const std::wstring& value)
{
    ControlBinder(this).SetText("PositionText", Format(LocalizedString("LOGIN_QUEUE_POSITION_TEXT"), value));
}

void LoginQueueScreen::SetWaitTimeText(const std::wstring& value)
{
    ControlBinder(this).SetText("WaitTimeText", Format(LocalizedString("LOGIN_QUEUE_WAIT_TIME_TEXT"), value));
}

void LoginQueueScreen::OnCancel()
{
    ScreensFlow::Instance()->RequestToLoginDequeue();
}
