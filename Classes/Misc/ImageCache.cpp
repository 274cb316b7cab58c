/*
 * Delivers images by URL from a folder on disk and downloads those it lacks. GetImage either feeds
 * a stored file at once or records a request, which OnImageRequestComplete later takes out, writes
 * to disk and feeds. lastUses maps file names to the time of last use and is saved as a separate
 * index; Clean uses it to drop files that have gone unused for 14 days.
 */
#include "Classes/Misc/ImageCache.h"

#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/UrlMemoryStream.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/CRC32.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Time/DateTime.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr char kFolder[] = "~doc:/shop_cache/";
constexpr char kIndexPath[] = "~doc:/shop_cache.archive";
constexpr int64 kSecondsToKeep = 14 * 24 * 60 * 60;

std::string GetImageExtension(const std::string& url)
{
    // Lower-cased before the comparison, so "JPG" gives "jpg"; anything outside the three JPEG
    // forms, or no dot at all, gives "png".
    const std::size_t dot = url.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : ToLower(url.substr(dot + 1));
    return extension == "jpg" || extension == "jpeg" || extension == "jpe" ? extension : "png";
}
} // namespace

ImageCache::ImageCache()
    : lastUses(MakeRef<KeyedArchive>())
{
    FileSystem::CreateDirectory(kFolder);
    lastUses->Load(FilePath(kIndexPath));
}

ImageCache::~ImageCache() = default;

FilePath ImageCache::GetPathForURL(const std::string& url)
{
    return Format("~doc:/shop_cache/%u.%s", CRC32::ForBuffer(url.data(), url.size()), GetImageExtension(url));
}

int ImageCache::GetImage(const std::string& url, const Message& done)
{
    // On a hit, done runs before this call returns, so the caller must be ready for it.
    if (const FilePath path = GetPathForURL(url); FileSystem::IsFile(path))
    {
        FeedImage(path, done);
        return kDelivered;
    }

    const int id = nextRequestId++;
    requests[id] = {url, done};
    // Tied to the index, so that a transfer which outlives the cache reports to nobody.
    const Message onComplete(lastUses.Get(), [this, id](BaseObject* transfer) {
        OnImageRequestComplete(*static_cast<UrlRequest*>(transfer), id);
    });
    MakeRef<UrlRequest>(url, HttpMethod::Get, MakeRef<UrlMemoryStream>())
        ->SetFollowLocation(true)
        .StartAsync(onComplete);
    return id;
}

void ImageCache::CancelRequest(int id)
{
    // The transfer goes on, but finds no entry when it ends and is dropped.
    requests.erase(id);
}

void ImageCache::OnImageRequestComplete(const UrlRequest& transfer, int id)
{
    // A transfer that broke off has no status.
    const auto request = requests.extract(id);
    if (!request || transfer.GetHttpStatus() != HttpStatus::OK)
    {
        return;
    }
    const FilePath path = GetPathForURL(request.mapped().url);
    const auto& body = *static_cast<const UrlMemoryStream*>(transfer.GetOutStream());
    // If another request for the same URL has already written the file, that one is used.
    if (FileSystem::IsFile(path) ||
        FileSystem::WriteFile(path, {reinterpret_cast<const char*>(body.GetData()), body.GetSize()}))
    {
        FeedImage(path, request.mapped().done);
    }
}

void ImageCache::FeedImage(const FilePath& path, const Message& done)
{
    Delivery delivery{path};
    done(nullptr, &delivery);
    // The receiver reports through delivery; a file it could not use is deleted, so the next
    // GetImage downloads it again.
    if (delivery.usable)
    {
        lastUses->SetInt64(path.GetFilename(), DateTime::Now().GetTimestamp());
    }
    else
    {
        Forget(path);
    }
    lastUses->Save(FilePath(kIndexPath));
}

void ImageCache::Clean()
{
    const int64 oldestToKeep = DateTime::Now().GetTimestamp() - kSecondsToKeep;
    for (const FileList::Entry& entry : FileList(kFolder))
    {
        if (!entry.isDirectory && lastUses->GetInt64(entry.name) < oldestToKeep)
        {
            Forget(entry.path);
        }
    }
    // Forget changes the index only in memory, so one save after the loop covers them all.
    lastUses->Save(FilePath(kIndexPath));
}

void ImageCache::Forget(const FilePath& path)
{
    lastUses->DeleteKey(path.GetFilename());
    FileSystem::DeleteFile(path);
}
