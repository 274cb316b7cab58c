#pragma once

#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Files/FilePath.h"

#include <map>

class UrlRequest;

namespace Pelma
{
class KeyedArchive;
}

/// Keeps downloaded pictures as files, so that each is fetched once, until they have gone unused for two weeks.
/// Main thread only.
class ImageCache final : public Pelma::Singleton<ImageCache>
{
public:
    /// The caller data of a request's message, valid during the call.
    struct Delivery
    {
        Pelma::FilePath path;
        /// Clear it when the file is no picture; the cache then drops it.
        bool usable = true;
    };

    static constexpr int kDelivered = -1;

    ImageCache();
    ~ImageCache() override;

    /// `kDelivered` when `done` has been called already, otherwise the id of a download.
    /// When that fails, `done` is never called.
    int GetImage(const std::string& url, const Pelma::Message& done);
    void CancelRequest(int id);

    /// Deletes what has gone unused for too long.
    void Clean();

    static Pelma::FilePath GetPathForURL(const std::string& url);

private:
    struct ImageRequest
    {
        std::string url;
        Pelma::Message done;
    };

    void OnImageRequestComplete(const UrlRequest& transfer, int id);
    void FeedImage(const Pelma::FilePath& path, const Pelma::Message& done);
    void Forget(const Pelma::FilePath& path);

    std::map<int, ImageRequest> requests;
    Pelma::RefPtr<Pelma::KeyedArchive> lastUses; // file name to seconds since 1970
    int nextRequestId = 0;
};
