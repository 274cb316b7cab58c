/*
 * Runs the downloader against a content server held by the fixture. A test publishes files as the
 * next numbered version, an install goes from the version on disk to the newest through the info,
 * the pack's meta and the pack, and the test then looks at the error, the files and the version
 * file. The last test reads pack tables directly, with no download.
 */
#include "Engine/Download/DLC.h"

#include "DevServer/Content/ContentServer.h"
#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/PumpUntil.h"

#include <nlohmann/json.hpp>
#include <sstream>

using namespace Pelma;
using namespace std::string_literals;
using DevServer::HttpResponse;
using Fault = DevServer::HttpServer::Fault;

namespace
{
class DLCTest : public Testing::EngineTest
{
protected:
    DLCTest()
    {
        FileSystem::CreateDirectory("~doc:/Data/");
        FileSystem::CreateDirectory("~doc:/scratch/");
    }
    // Members are destroyed in reverse order, the content before the web server it was built on,
    // so serving has to stop while both still exist.
    ~DLCTest() override { web.Stop(); }

    // The arguments are raw JSON members spliced in after the command, so they need their own
    // quotes but no outer braces. A failed assertion returns from this helper only; the calling
    // test runs on.
    void Publish(const std::string& arguments)
    {
        ASSERT_EQ(nlohmann::json::parse(commands.Run(R"({"command": "publish", )" + arguments + "}"))["ok"], true);
    }

    std::unique_ptr<DLC> Create(bool forceFull = false)
    {
        return std::make_unique<DLC>(url, "~doc:/Data/", "~doc:/Data/", "~doc:/scratch/", "1.8.0", kVersionFile,
                                     forceFull);
    }

    static void WaitFor(const DLC& download, DLC::DLCState state)
    {
        ASSERT_TRUE(Testing::PumpUntil([&] { return download.GetState() == state; }));
    }

    // A failed install also ends in DS_DONE, so the state says only that it is over and the error
    // tells how it went.
    DLC::DLCError Install(bool forceFull = false)
    {
        const auto download = Create(forceFull);
        download->Start();
        WaitFor(*download, DLC::DS_DONE);
        return download->GetError();
    }

    static std::optional<std::string> Installed(const std::string& path)
    {
        return FileSystem::ReadFile("~doc:/Data/" + path);
    }

    static constexpr char kVersionFile[] = "~doc:/Data/version/resources.txt";

    DevServer::HttpServer web;
    DevServer::CommandRegistry commands;
    DevServer::ContentServer content{web, commands};
    std::string url = web.Url("/content");
};

auto ReadTable(const std::string& bytes)
{
    std::istringstream pack(bytes);
    return PackReader::ReadEntries(pack, bytes.size());
}
} // namespace

TEST_F(DLCTest, ACheckTellsTheSizeAndChangesNothing)
{
    Publish(R"("files": {"a.txt": "hello"})");
    const auto download = Create();
    download->Check();
    WaitFor(*download, DLC::DS_READY);

    // Starts at 1 so that the 0 expected below must have been written by the call.
    uint64 current = 1;
    uint64 total = 0;
    download->GetProgress(current, total);
    EXPECT_EQ(current, 0u);
    // The total covers the whole pack, 7 + 10 + 5 = 22 bytes, while the size difference in the
    // meta store counts just the 5 bytes of content.
    EXPECT_EQ(total, "pack 1\n+ 5 a.txt\nhello"s.size());
    EXPECT_EQ(FileSystem::ReadFile(download->GetMetaStorePath()), R"({"resourcesSizeDiff":5})");
    EXPECT_EQ(FileList("~doc:/Data/").GetCount(), 0);
}

TEST_F(DLCTest, APatchAddsReplacesAndRemovesFiles)
{
    const std::string large(200000, 'x');
    Publish(R"("files": {"kept": "1", "changed": "1", "UI/gone": "1"})");
    ASSERT_EQ(Install(), DLC::DE_NO_ERROR);
    Publish(R"("files": {"kept": "1", "changed": "", "Gfx/new one": ")" + large + R"("})");
    ASSERT_EQ(Install(), DLC::DE_NO_ERROR);

    // The pack's name gives the versions it leads from and to; a first install takes 0-1.
    EXPECT_EQ(web.Requests().back().path, "/content/1.8.0/1-2.pack");
    EXPECT_EQ(Installed("kept"), "1");
    EXPECT_EQ(Installed("changed"), "");
    EXPECT_EQ(Installed("Gfx/new one"), large);
    EXPECT_EQ(Installed("UI/gone"), std::nullopt);
    EXPECT_EQ(DLC::ReadVersion(kVersionFile), 2u);

    // With version 2 already on disk the info is the last thing requested: no meta or pack
    // follows.
    EXPECT_EQ(Install(), DLC::DE_NO_ERROR);
    EXPECT_EQ(web.Requests().back().path, "/content/1.8.0/info.yaml");
}

TEST_F(DLCTest, APackThatIsTamperedWithOrReachesOutsideChangesNothing)
{
    Publish(R"("files": {"a": "good"})");
    ASSERT_EQ(Install(), DLC::DE_NO_ERROR);

    Publish(R"("files": {"a": "evil"}, "tamper": true)");
    EXPECT_EQ(Install(), DLC::DE_DOWNLOAD_ERROR);
    // From the data folder this path climbs to one level above it, which is where the check for
    // "../escaped" looks. The harmless entry for "a" in the same pack must not be applied either.
    Publish(R"("files": {"a": "evil", "b/../../escaped": "evil"})");
    EXPECT_EQ(Install(), DLC::DE_READ_ERROR);

    EXPECT_EQ(Installed("a"), "good");
    EXPECT_EQ(Installed("../escaped"), std::nullopt);
    EXPECT_EQ(DLC::ReadVersion(kVersionFile), 1u);
    EXPECT_FALSE(FileSystem::IsFile("~doc:/scratch/patch.pack"));
}

TEST_F(DLCTest, EachFailureHasItsError)
{
    Publish(R"("files": {"a": "1"})");
    const std::string folder = "/content/1.8.0/";
    // Every case fails, so no version gets installed and the next case starts again from 0. The
    // 999 bytes stand in for a pack of 14: a complete answer with the wrong content.
    const std::pair<Fault, DLC::DLCError> cases[] = {
        {{folder + "info", Fault::Kind::Answer, HttpResponse::Status(404)}, DLC::DE_APP_UPDATE_NEEDED},
        {{folder + "info", Fault::Kind::Answer, HttpResponse::Status(500)}, DLC::DE_CHECK_ERROR},
        {{folder + "info", Fault::Kind::Answer, HttpResponse::Content("<html>")}, DLC::DE_CHECK_ERROR},
        {{folder + "info", Fault::Kind::Answer, HttpResponse::Content("version: 9")}, DLC::DE_REINSTALL_NEEDED},
        {{folder + "0-1.meta", Fault::Kind::Cut}, DLC::DE_CHECK_ERROR},
        {{folder + "0-1.pack", Fault::Kind::Cut}, DLC::DE_DOWNLOAD_ERROR},
        {{folder + "0-1.pack", Fault::Kind::Answer, HttpResponse::Content(std::string(999, 'x'))},
         DLC::DE_DOWNLOAD_ERROR},
    };
    for (const auto& [fault, error] : cases)
    {
        web.AddFault(fault);
        EXPECT_EQ(Install(), error) << fault.pathPrefix << ' ' << fault.response.body;
        web.ClearFaults();
    }

    // Version 7 on disk is ahead of the only published one, so no patch can lead on from it.
    WriteDocument("Data/version/resources.txt", "7\n");
    EXPECT_EQ(Install(), DLC::DE_FULL_DOWNLOAD_NEEDED);
    // A folder takes the place of the file the pack is saved to. The forced full download gets
    // past the version 7 that stopped the install above, and so reaches the write.
    FileSystem::CreateDirectory("~doc:/scratch/patch.pack/");
    EXPECT_EQ(Install(true), DLC::DE_WRITE_ERROR);
}

TEST_F(DLCTest, PlainHttpIsForThisMachineOnly)
{
    url = "http://content.tarvo.test";
    EXPECT_EQ(Install(), DLC::DE_CHECK_ERROR);
    EXPECT_TRUE(log.Contains("Unsupported protocol"));
}

TEST_F(DLCTest, ItCanBeDestroyedWhileTheServerHangs)
{
    Publish(R"("files": {"a": "1"})");
    web.AddFault({"/content/1.8.0/0-1.pack", Fault::Kind::Stall});
    auto download = Create();
    download->Start();
    WaitFor(*download, DLC::DS_DOWNLOADING);
    // The stalled transfer is still open here, and the log must show that destruction did not sit
    // it out until a timeout.
    download.reset();
    EXPECT_FALSE(log.Contains("Timeout"));
    EXPECT_EQ(Installed("a"), std::nullopt);
}

TEST_F(DLCTest, OneBadEntrySpoilsThePack)
{
    // Dots inside a name are allowed, and content runs straight into the next entry: the one byte
    // "x" is followed by "- d".
    ASSERT_TRUE(ReadTable("pack 1\n+ 1 a..b/.c\nx- d\n"));
    // The s suffix keeps the zero byte inside its string. The largest 64-bit size would wrap if
    // added to an offset, and so could seem to fit.
    for (const std::string& entry : {"- /etc/passwd\n"s, "- ..\n"s, "- a/../../b\n"s, "- a/\n"s, "- \n"s,
                                     "- ~res:/a\n"s, "- a\\b\n"s, "- ..\0/a\n"s, "- no line end"s, "+ 3 a\nxy"s,
                                     "+ -1 a\n"s, "+ 18446744073709551615 a\n"s, "+ 0\n"s, "? a\n"s})
    {
        EXPECT_FALSE(ReadTable("pack 1\n- fine\n" + entry)) << entry;
    }
    EXPECT_FALSE(ReadTable("pack 2\n"));
}
