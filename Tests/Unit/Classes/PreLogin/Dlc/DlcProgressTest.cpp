/*
 * Checks the download panel before login together with the helpers behind it: size formatting,
 * folder creation and the speed meter. The panel tests load the real screen layout, push progress
 * figures into the panel and read the result back from the named controls. The meter test needs no
 * screen and feeds it byte counts and times of its own.
 */
#include "Classes/PreLogin/Dlc/DlcProgressUI.h"
#include "Classes/PreLogin/Dlc/DlcUtils.h"
#include "Classes/PreLogin/Dlc/UINetworkSignalStrength.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

using DlcProgressTest = Testing::UITest;

TEST_F(DlcProgressTest, SizesAreRoundedUp)
{
    // The unit changes at 1000, not 1024, but the division is by 1024: 1000 / 1024 = 0.98 rounds
    // up to 1.0 KB. Above ten the decimal goes, so 10241 bytes become 11 KB. GB is the largest
    // unit, hence 5120 GB.
    const std::pair<uint64, std::wstring> cases[] = {
        {0, L"0 B"},       {999, L"999 B"},      {1000, L"1.0 KB"},    {10240, L"10.0 KB"},
        {10241, L"11 KB"}, {1500000, L"1.5 MB"}, {50000000, L"48 MB"}, {5ull << 40, L"5120 GB"}};
    for (const auto& [bytes, text] : cases)
    {
        EXPECT_EQ(DlcUtils::FormatBytes(bytes), text);
    }
}

TEST_F(DlcProgressTest, TheFoldersAreGoodWhicheverOfThemWasThere)
{
    FilePath data;
    FilePath working;
    // Writing a file also creates its folder, so here one folder exists beforehand. Below, a plain
    // file takes the folder's name and creation has to fail.
    WriteDocument("a/Data/old", "");
    EXPECT_TRUE(DlcUtils::GetOrCreateDirectories("~doc:/a/", data, working));
    WriteDocument("b/Data", "a file in the way");
    EXPECT_FALSE(DlcUtils::GetOrCreateDirectories("~doc:/b/", data, working));
}

TEST_F(DlcProgressTest, ThePanelShowsAmountAndNetworkOnlyWhileDownloading)
{
    auto* panel = ControlBinder::Load(screen.Get(), "DLCScreen.yaml").Get<DlcProgressUI>("Progress");
    const auto text = [this](const char* name) { return Find<UIStaticText>(name)->GetText(); };
    const auto* signal = Find<UINetworkSignalStrength>("SignalStrength");

    DeviceInfo::SetNetworkInfo({{DeviceInfo::NetworkType::Wifi, 59}});
    panel->SetupForDownload(true);
    // A total of zero must give 0% and no time estimate instead of a division by zero.
    panel->UpdateProgress(0, 0);
    EXPECT_EQ(text("Percent"), L"0%");
    EXPECT_EQ(text("Speed"), L"0.00 KB/s");
    EXPECT_EQ(text("TimeLeft"), L"-");
    EXPECT_EQ(signal->GetLitSegments(), 2);
    panel->UpdateProgress(1500, 9999);
    EXPECT_EQ(text("Downloaded"), L"1 500 of 9 999 B");

    DeviceInfo::SetNetworkInfo({{DeviceInfo::NetworkType::Ethernet, 0}});
    // From 10000 bytes on the amount is in KB and rounded to nearest: 2500 / 1024 = 2.4 gives 2,
    // and 10000 / 1024 = 9.8 gives 10.
    panel->UpdateProgress(2500, 10000);
    EXPECT_EQ(text("Downloaded"), L"2 of 10 KB");
    EXPECT_EQ(text("Network"), L"Ethernet");
    EXPECT_EQ(signal->GetLitSegments(), 5);
    // The network info is set through a static call, so it is withdrawn here lest it reach later
    // tests.
    DeviceInfo::SetNetworkInfo(std::nullopt);

    panel->SetupForDownload(false);
    // The percentage still moves, but the amount keeps its last text, since its part of the panel
    // is hidden.
    panel->UpdateProgress(7500, 10000);
    EXPECT_EQ(text("Percent"), L"75%");
    EXPECT_EQ(text("Downloaded"), L"2 of 10 KB");
    EXPECT_FALSE(Find("Bottom")->GetVisible());
}

TEST(DownloadSpeedMeter, TheShownSpeedFollowsQuicklyAndTheEstimateSlowly)
{
    DownloadSpeedMeter meter;
    uint64 now = 0;
    uint64 bytes = 70000;
    // Readings are half a second apart, so the speed per second is twice the bytes per reading.
    const auto receive = [&](int readings, uint64 each) {
        for (int i = 0; i < readings; ++i)
        {
            meter.Read(bytes += each, now += 500);
        }
    };
    // The first reading has nothing to be compared with, so its 70000 bytes do not count as speed.
    receive(1, 0);
    EXPECT_EQ(meter.GetCurrentSpeed(), 0u);

    receive(100, 500);
    receive(4, 5500);
    EXPECT_EQ(meter.GetCurrentSpeed(), 11000u);
    // 2000 fits a mean over 40 samples: 36 at 1000 and 4 at 11000 make 80000, divided by 40.
    EXPECT_EQ(meter.GetSteadySpeed(), 2000u);

    // A counter that has started over gives no sample.
    bytes = 0;
    receive(1, 0);
    EXPECT_EQ(meter.GetCurrentSpeed(), 11000u);
}

TEST_F(DlcProgressTest, EachUpdateSendsTheGlowOffFromTheStartOfTheBar)
{
    auto* panel = ControlBinder::Load(screen.Get(), "DLCScreen.yaml").Get<DlcProgressUI>("Progress");
    const UIControl* glow = Find("Glow");
    panel->SetupForDownload(false);
    panel->UpdateProgress(5000, 10000);
    Advance(0.5f);
    // Without this the check for 0 below would also pass for a glow that never moved.
    ASSERT_GT(glow->GetPosition().x, 0) << "on its way along the bar";

    panel->UpdateProgress(5500, 10000);
    EXPECT_EQ(glow->GetPosition().x, 0);
    EXPECT_TRUE(glow->GetVisible());
}
