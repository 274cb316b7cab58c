/*
 * Runs the image cache against a local web server and checks what is fetched, delivered and kept
 * on disk. Get starts a request and records the contents of the delivered file; WaitForRequests
 * pumps until openRequests is back at zero. The web server answers with the path asked for, so the
 * contents tell which picture arrived.
 */
#include "Classes/Misc/ImageCache.h"

#include "Classes/Utils/Url/Url.h"
#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Time/DateTime.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/PumpUntil.h"

using namespace Pelma;
using namespace testing;

namespace
{
class ImageCacheTest : public Testing::EngineTest
{
protected:
    ImageCacheTest()
    {
        Url::Initialize();
        web.Get("/pictures/*", [](const auto& request) { return DevServer::HttpResponse::Content(request.path); });
    }
    ~ImageCacheTest() override { Url::AbortBackgroundWork(); }

    int Get(const std::string& path, bool usable = true)
    {
        // Taken back by the token's deleter, which runs when the last copy goes, even though the
        // pointer it holds is null.
        ++openRequests;
        // The cache lets go of the message when the request has ended, however it went.
        const std::shared_ptr<void> token(nullptr, [this](void*) { --openRequests; });
        return cache->GetImage(web.Url(path), [this, usable, token](BaseObject*, void*, void* data) {
            auto& delivery = *static_cast<ImageCache::Delivery*>(data);
            delivered.push_back(FileSystem::ReadFile(delivery.path).value_or("missing"));
            delivery.usable = usable;
        });
    }

    void WaitForRequests()
    {
        ASSERT_TRUE(Testing::PumpUntil([this] { return openRequests == 0; }));
    }

    static int CountFiles() { return FileList("~doc:/shop_cache/").GetCount(); }

    DevServer::HttpServer web;
    int openRequests = 0;
    std::vector<std::string> delivered;
    // Declared last and so destroyed first, while the counters that its callbacks touch still
    // exist.
    std::optional<ImageCache> cache{std::in_place};
};
} // namespace

TEST_F(ImageCacheTest, AFileIsNamedByTheChecksumOfItsAddressAndAKnownExtension)
{
    // 3421780262 is 0xCBF43926, the well-known CRC-32 check value for these nine digits. Without a
    // recognised extension the name ends in .png.
    EXPECT_EQ(ImageCache::GetPathForURL("123456789").GetStringValue(), "~doc:/shop_cache/3421780262.png");
    EXPECT_EQ(ImageCache::GetPathForURL("http://a.b/c.JPG").GetExtension(), ".jpg");
    EXPECT_EQ(ImageCache::GetPathForURL("http://a.b/c.jpg?v=2").GetExtension(), ".png");
}

TEST_F(ImageCacheTest, APictureIsFetchedOnceUnlessItProvesUnusable)
{
    EXPECT_EQ(Get("/pictures/a"), 0);
    WaitForRequests();
    // The second request is answered from disk before GetImage returns, so there is nothing to
    // wait for. Because the callback reports the picture as unusable, the file is removed.
    EXPECT_EQ(Get("/pictures/a", false), ImageCache::kDelivered);
    EXPECT_THAT(delivered, ElementsAre("/pictures/a", "/pictures/a"));
    EXPECT_THAT(web.Requests(), SizeIs(1));
    EXPECT_EQ(CountFiles(), 0);
}

TEST_F(ImageCacheTest, NothingIsKeptOrDeliveredUnlessTransferAndWriteSucceed)
{
    web.AddFault({"/pictures/cut", DevServer::HttpServer::Fault::Kind::Cut});
    cache->CancelRequest(Get("/pictures/cancelled"));
    Get("/pictures/cut");
    Get("/absent");
    WaitForRequests();
    EXPECT_EQ(CountFiles(), 0);

    // Without the folder the transfer succeeds but the write fails, and that too must prevent
    // delivery.
    FileSystem::DeleteDirectory("~doc:/shop_cache/");
    Get("/pictures/a");
    WaitForRequests();
    EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(ImageCacheTest, AFileIsKeptForTwoWeeksAfterItsLastUse)
{
    constexpr int64 kUse = 1700000000;
    DateTime::SetNow(kUse);
    Get("/pictures/a");
    WaitForRequests();
    WriteDocument("shop_cache/stray.png", "");

    // 1209600 seconds are 14 days. At exactly that age the picture stays and the stray file is
    // gone; one second later the picture goes as well.
    for (const auto& [age, files] : {std::pair(1209600, 1), std::pair(1209601, 0)})
    {
        DateTime::SetNow(kUse + age);
        cache.emplace().Clean();
        EXPECT_EQ(CountFiles(), files) << age;
    }
}
