/*
 * Shows one feed item as a row of the news list. Loading from a layout and copying both end in
 * FindControls, which finds the child controls; UpdateContent then fills them and may be called
 * again for another item. The picture comes later, through a request to the image cache, and
 * imageRequest ties the row to the one request it still waits for.
 */
#include "Classes/Hangar/News/NewsCell.h"

#include "Classes/Hangar/News/RSSReader/RSSReader.h"
#include "Classes/Misc/ImageCache.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(NewsCell);

namespace
{
constexpr std::wstring_view kOpeningTag = L"<div>";
constexpr std::wstring_view kClosingTag = L"</div>";
/// The feed puts a line break after the opening tag.
constexpr std::size_t kSkippedAfterTag = 2;
const Color kUnreadMark(1, 1, 1, 1);
const Color kReadMark(1, 1, 1, 0);
const Color kSelectedShade(0, 0, 0, 0.5f);
const Color kNoShade(0, 0, 0, 0);
} // namespace

NewsCell::~NewsCell()
{
    // The request names this cell as its receiver, so it must not outlive the cell.
    CancelImageRequest();
}

void NewsCell::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // The part pointers must refer to this cell's own children, so they are looked up again after
    // the copy.
    FindControls();
}

void NewsCell::LoadFromYamlNodeCompleted()
{
    FindControls();
}

void NewsCell::FindControls()
{
    title = FindByName<UIStaticText>("Title");
    description = FindByName<UIStaticText>("Description");
    date = FindByName<UIStaticText>("Date");
    image = FindByName("Image");
    unread = FindByName("Unread");
}

std::wstring NewsCell::ExtractSummary(const std::wstring& text)
{
    // Both searches start at the front. With "<div>", two characters and "News</div>", start is 0
    // + 5 + 2 = 7 and closing is 11, which leaves the four letters.
    const std::size_t opening = text.find(kOpeningTag);
    const std::size_t closing = text.find(kClosingTag);
    if (opening == std::wstring::npos || closing == std::wstring::npos)
    {
        return text;
    }
    // A closing tag too early to leave any text gives none.
    const std::size_t start = std::min(opening + kOpeningTag.size() + kSkippedAfterTag, text.size());
    return closing > start ? text.substr(start, closing - start) : std::wstring();
}

void NewsCell::UpdateContent(const RSSItem* item, int newIndex, bool selected)
{
    index = newIndex;
    if (title)
    {
        title->SetText(item->title);
    }
    if (description)
    {
        description->SetText(ExtractSummary(item->description));
    }
    if (date)
    {
        date->SetText(item->date);
    }
    if (unread)
    {
        // Read and unread differ in alpha alone, so the mark fades out but stays in the layout.
        unread->GetBackground()->SetColor(item->isReaded ? kReadMark : kUnreadMark);
    }
    GetBackground()->SetColor(selected ? kSelectedShade : kNoShade);

    // Comes before the new request: a late picture of the previous item would otherwise land in
    // this row.
    CancelImageRequest();
    if (image)
    {
        image->SetSprite(nullptr, 0);
    }
    if (ImageCache* cache = ImageCache::Instance(); cache && !item->imageUrl.empty())
    {
        imageRequest = cache->GetImage(item->imageUrl, {this, &NewsCell::OnImageRequestCompleted});
    }
}

void NewsCell::CancelImageRequest()
{
    // kDelivered also stands for having no open request, so a second call does nothing.
    if (imageRequest != ImageCache::kDelivered)
    {
        if (ImageCache* cache = ImageCache::Instance())
        {
            cache->CancelRequest(imageRequest);
        }
        imageRequest = ImageCache::kDelivered;
    }
}

void NewsCell::OnImageRequestCompleted(BaseObject*, void*, void* callerData)
{
    // Cleared first, on failure too, so that a later cancel does not use a finished request.
    imageRequest = ImageCache::kDelivered;
    auto& delivery = *static_cast<ImageCache::Delivery*>(callerData);
    const RefPtr<Sprite> sprite = Sprite::CreateFromSourceFile(delivery.path);
    if (!sprite)
    {
        // Tells the cache, through the delivery, that no sprite could be made from the file.
        delivery.usable = false;
        return;
    }
    if (image)
    {
        image->SetSprite(sprite.Get(), 0);
    }
}
