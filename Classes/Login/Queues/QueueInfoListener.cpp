#include "Classes/Login/Queues/QueueInfoListener.h"

#include "Engine/Core/Strings/Format.h"

std::wstring FormatWaitTime(std::int64_t seconds)
{
    return seconds < 0 ? L"--:--" : Pelma::Format(L"%02d:%02d", seconds / 60, seconds % 60);
}
