#include "Classes/Login/Queues/TutorialQueueScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <cmath>

using namespace Pelma;

namespace
{
// In seconds.
constexpr float kSkipDelaySignedIn = 10.0f;
constexpr float kSkipDelay = 20.0f;
constexpr int kLongestBearableWait = 120;

constexpr float kRewardGap = 2.0f;

/// The header's texts are as wide as their language makes them, so their row is measured anew and centred.
void LayOutReward(UIControl* header)
{
    auto* row = ControlBinder(header).Get<UIHorizontalBox>("AlignControl");
    for (const RefPtr<UIControl>& part : row->GetChildren())
    {
        if (auto* text = dynamic_cast<UIStaticText*>(part.Get()))
        {
            text->SetText(text->GetText(), {-1.0f, 0.0f});
            text->SetSize({std::ceil(text->GetTextSize().x), text->GetSize().y});
        }
    }
    row->SetHorGrowDirection(UIBox::GROW_HCENTER);
    row->SetVerGrowDirection(UIBox::GROW_VCENTER);
    row->SetFillDirection(UIBox::FILL_IN_ORDER);
    row->SetVerAlignment(UIHorizontalBox::ALIGNMENT_CENTER);
    row->SetSize({});
    row->SetGap(kRewardGap);
    header->ApplyAlignSettingsForChildren();
}
} // namespace

void TutorialQueueScreen::LoadResources()
{
    const ControlBinder ui = ControlBinder::Load(this, "TutorialQueue.yaml");
    if (UIControl* header = ui.Find("RewardHeader"))
    {
        LayOutReward(header);
    }
    skipPanel = ui.Get("SkipTutorialPanel");
    ControlBinder(skipPanel.Get()).OnTap("SkipButton", {this, &TutorialQueueScreen::OnSkipTutorial});
    waitedValue = ui.Get<UIStaticText>("LeftTimeHolder/Value");
    expectedValue = ui.Get<UIStaticText>("WaitTimeHolder/Value");
    countValue = ui.Get<UIStaticText>("TotalVoduvHolder/Value");
    skipPanelParent = skipPanel->GetParent();
    skipPanel->RemoveFromParent();
    for (const char* row : {"LeftTimeHolder", "WaitTimeHolder", "TotalVoduvHolder"})
    {
        ReverseControlChildrenForArabic(ui.Get(row));
    }
    ScreensFlow::Instance()->StopFading();
}

void TutorialQueueScreen::UnloadResources()
{
    KeyArtScreen::UnloadResources();
    skipPanel.Reset();
    skipPanelParent = nullptr;
    waitedValue = expectedValue = countValue = nullptr;
}

void TutorialQueueScreen::WillAppear()
{
    RenderManager::Instance()->SetFPS(kIdleFps);
    KeyArtScreen::WillAppear();

    const ExternalAccountService* gameCenter = KVXService::Instance()->GetNativeExternalAccountService();
    skipTimer.Start(gameCenter && gameCenter->IsAuthenticated() ? kSkipDelaySignedIn : kSkipDelay, false,
                    {this, &TutorialQueueScreen::OfferSkip});

    // The first report came before the screen did.
    QueueInfoMonitor& monitor = ScreensFlow::Instance()->GetTutorialQueueMonitor();
    monitor.SetListener(this);
    QueueInfoUpdated(monitor.GetInfo());
}

void TutorialQueueScreen::DidAppear()
{
    WaitTimeUpdated(0);
    AnalyticsBridge::Instance()->LogEnterTutorQueue();
}

void TutorialQueueScreen::WillDisappear()
{
    skipTimer.Stop();
    ScreensFlow::Instance()->GetTutorialQueueMonitor().SetListener(nullptr);
}

void TutorialQueueScreen::QueueInfoUpdated(const QueueInfo& info)
{
    expectedValue->SetText(FormatWaitTime(info.wait));
    countValue->SetText(std::to_wstring(info.number));
    if (info.wait > kLongestBearableWait)
    {
        OfferSkip();
    }
}

void TutorialQueueScreen::WaitTimeUpdated(unsigned secondsWaited)
{
    waitedSecondsShown = secondsWaited;
    waitedValue->SetText(FormatWaitTime(secondsWaited));
}

void TutorialQueueScreen::OfferSkip()
{
    skipTimer.Stop();
    if (!skipPanel->GetParent())
    {
        skipPanelParent->AddControl(skipPanel.Get());
    }
}

void TutorialQueueScreen::OnSkipTutorial()
{
    ScreensFlow::Instance()->RequestToTutorialDequeue();
    AnalyticsBridge::Instance()->LogTutorialSkip(static_cast<int>(waitedSecondsShown));
}
