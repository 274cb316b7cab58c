#pragma once

#include "Classes/Login/Queues/QueueInfoListener.h"
#include "Classes/Login/Screens/KeyArtScreen.h"

/// Shown while a full server keeps the player waiting.
class LoginQueueScreen final : public KeyArtScreen, public QueueInfoListener
{
public:
    void LoadResources() override;
    void WillAppear() override;
    void DidDisappear() override;

    void QueueInfoUpdated(const QueueInfo& info) override;
    void WaitTimeUpdated(unsigned secondsWaited) override;

private:
    void SetPositionText(const std::wstring& value);
    void SetWaitTimeText(const std::wstring& value);
    void OnCancel();
};
