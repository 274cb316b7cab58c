/*
 * Loads an HTML page with its pictures, lays it out with litehtml and draws it as a scrolling
 * control. OpenURL fetches on a worker job and returns to the main thread, while OpenFile and
 * LoadHtml read local pictures at once; both ways meet in Show. There the Container takes the
 * page, answers litehtml's questions about fonts and sizes, and later draws what litehtml asks
 * for. Pictures are gathered before the parse and kept under their resolved addresses, by which
 * the Container finds them again. A tap passes through litehtml and comes back to FollowLink.
 */
#include "Engine/UI/Controls/UIWebView.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Download/DownloadManager.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/Text/TextBlock.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace Pelma
{
PELMA_REGISTER_CLASS(UIWebView);

namespace
{
constexpr int kDefaultFontSize = 18;
constexpr char kDefaultFontName[] = "sans-serif";
constexpr int kBoldWeight = 600;
constexpr int kTextAlign = 9; // left and top: the page places every word itself
/// How far a finger must travel sideways, and more than up or down, to swipe.
constexpr float kSwipeDistance = 80;
/// Less than this between press and release is a tap.
constexpr float kTapDistance = 20;
/// No page of ours comes near this; a bigger answer is not laid out.
constexpr std::size_t kMaxPageBytes = 4 << 20;
/// Of the pictures that a page names, so many are shown, each of no more bytes than this.
constexpr std::size_t kMaxPictures = 32;
constexpr std::size_t kMaxPictureBytes = 4 << 20;

// One opener for all web views, made on first use. It is empty until SetSystemBrowser is called,
// so callers test it before calling it.
Function<bool(const std::string&)>& SystemBrowser()
{
    static Function<bool(const std::string&)> opener;
    return opener;
}

/// What the page's elements look like before its own styles: ours, small and plain.
constexpr char kMasterStyles[] = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, li, table, tr, thead, tbody, tfoot, td, th, caption { display: block; }
head, style, script, title, meta, link { display: none; }
li { display: list-item; }
table { display: table; } tr { display: table-row; } td, th { display: table-cell; padding: 2px; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
body { margin: 8px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1em 0; font-weight: bold; }
p, ul, ol, dl, blockquote { margin: 1em 0; }
ul, ol { padding-left: 30px; } ul { list-style-type: disc; } ol { list-style-type: decimal; }
b, strong, th { font-weight: bold; } i, em { font-style: italic; }
a { color: #4FC1B0; text-decoration: underline; }
br { display: block; }
img { display: inline-block; }
hr { border: 1px inset; margin: 0.5em 0; }
pre { white-space: pre; }
center { text-align: center; }
)";

Color ToColor(const litehtml::web_color& color)
{
    return {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, color.alpha / 255.0f};
}

void Fill(const Rect& rect, const Color& color)
{
    // Callers rely on this: a border side without width or a background without colour is passed
    // in as it is and draws nothing.
    if (rect.dx <= 0 || rect.dy <= 0 || color.a <= 0)
    {
        return;
    }
    RenderManager* renderer = RenderManager::Instance();
    // The colour is state shared with everything else the renderer draws, so it is put back
    // afterwards.
    const Color previous = renderer->GetColor();
    renderer->SetColor(color);
    RenderHelper::FillRect(rect);
    renderer->SetColor(previous);
}

/// Any registered font of the weight, at that size: the page names faces that the game does not have.
RefPtr<Font> CloneFont(float size, bool bold)
{
    const Font* chosen = nullptr;
    for (const auto& [name, font] : FontManager::Instance()->GetRegisteredFonts())
    {
        const bool isBold = name.find("Bold") != std::string::npos;
        // The first of the weight wins; any other font only while there is none.
        if (isBold == bold)
        {
            chosen = font.Get();
            break;
        }
        // Keeps the first font seen as a stand-by while the search goes on. If bold is wanted and
        // no name contains "Bold", that font is used; null comes back only when none is
        // registered.
        chosen = chosen ? chosen : font.Get();
    }
    if (!chosen)
    {
        return nullptr;
    }
    // The size is set on a copy, because the registered font is shared with the rest of the game.
    RefPtr<Font> copy = chosen->Clone();
    copy->SetSize(size);
    return copy;
}

bool IsRemote(const std::string& address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The length is compared first, since std::equal reads as many characters of the text as the
    // prefix has. The casts matter too: std::tolower is undefined for a negative char, which UTF-8
    // bytes can be.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// The few character references that an address in an attribute may hold.
std::string DecodeReferences(std::string text)
{
    static const std::pair<std::string_view, char> references[] = {{"&amp;", '&'},   {"&quot;", '"'}, {"&#39;", '\''},
                                                                   {"&apos;", '\''}, {"&lt;", '<'},   {"&gt;", '>'}};
    for (const auto& [reference, character] : references)
    {
        for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1))
        {
            text.replace(at, reference.size(), 1, character);
        }
    }
    return text;
}

/// The `src` of every `img` tag, as written, in order and each once. What the page's parser finds later is looked up
/// by the same text, so a source that this misses is merely not shown.
std::vector<std::string> PictureSources(std::string_view html)
{
    std::vector<std::string> sources;
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string_view::npos; ++at)
    {
        // The name must end after "img", at white space or a slash, so a longer tag name that
        // begins the same way is passed over.
        if (!StartsWithNoCase(html.substr(at + 1), "img") || at + 4 >= html.size() ||
            !(std::isspace(static_cast<unsigned char>(html[at + 4])) || html[at + 4] == '/'))
        {
            continue;
        }
        const std::size_t end = html.find('>', at);
        // Without a closing bracket the rest of the page counts as the tag.
        const std::string_view tag = html.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        for (std::size_t name = 4; name + 3 < tag.size(); ++name)
        {
            // White space must stand before the name, so the end of "data-src" is not taken for
            // "src".
            if (!std::isspace(static_cast<unsigned char>(tag[name - 1])) || !StartsWithNoCase(tag.substr(name), "src"))
            {
                continue;
            }
            std::size_t value = name + 3;
            while (value < tag.size() && std::isspace(static_cast<unsigned char>(tag[value])))
            {
                ++value;
            }
            // Something other than "=" follows in "srcset", for example; the search then goes on
            // within the tag.
            if (value >= tag.size() || tag[value] != '=')
            {
                continue;
            }
            ++value;
            while (value < tag.size() && std::isspace(static_cast<unsigned char>(tag[value])))
            {
                ++value;
            }
            std::size_t valueEnd;
            if (value < tag.size() && (tag[value] == '"' || tag[value] == '\''))
            {
                // The closing quote must be of the same kind as the opening one, so an address in
                // double quotes may contain an apostrophe.
                valueEnd = tag.find(tag[value], value + 1);
                ++value;
            }
            else
            {
                valueEnd = tag.find_first_of(" \t\r\n/", value);
            }
            // With no end found, valueEnd is npos, and the minimum makes the value run to the end
            // of the tag.
            const std::string source =
                DecodeReferences(std::string(tag.substr(value, std::min(valueEnd, tag.size()) - value)));
            if (!source.empty() && std::ranges::find(sources, source) == sources.end())
            {
                sources.push_back(source);
            }
            // The first `src` with a value decides, even when it is empty or already listed; later
            // ones in the same tag are not looked at.
            break;
        }
        if (sources.size() == kMaxPictures)
        {
            break;
        }
    }
    return sources;
}

/// The full address of a picture that a page names. A web page may name any http or https address, and a local page
/// only files in its own folder or below; anything else gives an empty address, and no picture.
std::string ResolvePicture(const std::string& page, const std::string& source)
{
    // With backslashes refused, the checks below need to look for forward slashes only.
    if (source.empty() || source.find('\\') != std::string::npos)
    {
        return {};
    }
    // A slash in the query or fragment must not pass for part of the path: "news/a.html?back=/x"
    // has to give the folder "news/".
    const std::string_view withoutQuery = std::string_view(page).substr(0, page.find_first_of("?#"));
    if (IsRemote(page))
    {
        if (IsRemote(source))
        {
            return source;
        }
        const std::size_t scheme = page.find("://");
        if (source.starts_with("//"))
        {
            // Only the scheme is taken from the page, with its colon: the part before "//" is
            // "https:" for a page opened over https.
            return page.substr(0, scheme + 1) + source;
        }
        // The colon counts as the end of a scheme only before the first slash, so "img/a:b.png"
        // passes. Without a slash, find gives npos, the largest value, and any colon counts.
        if (source.find(':') != std::string::npos && source.find(':') < source.find('/'))
        {
            return {}; // another scheme, such as data: or file:
        }
        // The search starts behind the "://", whose own slashes would otherwise be found first. If
        // the address has no path, pathStart is npos and the origin is the whole of it.
        const std::size_t pathStart = withoutQuery.find('/', scheme + 3);
        const std::string_view origin = withoutQuery.substr(0, pathStart);
        if (source.starts_with('/'))
        {
            return std::string(origin) + source;
        }
        if (pathStart == std::string_view::npos)
        {
            return std::string(origin) + "/" + source;
        }
        // Everything up to the last slash is the folder: for a page at /a/b.html the source
        // "c.png" becomes /a/c.png.
        return std::string(withoutQuery.substr(0, withoutQuery.rfind('/') + 1)) + source;
    }
    // A local page: a relative name below its folder, without a way up or out.
    if (page.empty() || source.starts_with('/') || source.find(':') != std::string::npos || source == ".." ||
        source.starts_with("../") || source.find("/../") != std::string::npos || source.ends_with("/.."))
    {
        return {};
    }
    const std::size_t folderEnd = withoutQuery.rfind('/');
    if (folderEnd == std::string_view::npos)
    {
        return {};
    }
    // For the page "help/a.html" the source "img/b.png" gives "help/img/b.png".
    return std::string(withoutQuery.substr(0, folderEnd + 1)) + source;
}

/// Each of the page's web pictures that can be had, decoded. On a worker; stops early when the load is cancelled.
std::map<std::string, RefPtr<Image>> FetchPictures(const std::string& page, const std::string& html,
                                                   const std::atomic<bool>& cancelled)
{
    std::map<std::string, RefPtr<Image>> pictures;
    for (const std::string& source : PictureSources(html))
    {
        const std::string address = ResolvePicture(page, source);
        // Different sources may resolve to one address, which is fetched once. After a cancel the
        // loop runs on, but without downloading.
        if (cancelled || address.empty() || !IsRemote(address) || pictures.contains(address))
        {
            continue;
        }
        std::string bytes;
        const auto sink = [&bytes](std::string_view part) {
            bytes.append(part);
            // The sink refuses more as soon as the total passes the limit; the part that crossed
            // it has been appended by then.
            return bytes.size() <= kMaxPictureBytes;
        };
        if (DownloadManager::Download(address, sink, cancelled) == DownloadManager::Result::Complete)
        {
            // A picture that cannot be decoded gets no entry, so every entry in the map has an
            // image. GetPictureSizes and DrawPicture use it without a check.
            if (RefPtr<Image> image = Image::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
            {
                pictures[address] = std::move(image);
            }
        }
    }
    return pictures;
}

/// The pictures of a local page, read at once.
std::map<std::string, RefPtr<Image>> ReadPictures(const std::string& page, const std::string& html)
{
    std::map<std::string, RefPtr<Image>> pictures;
    // Reading is immediate and on the caller's thread, so web pictures are left out here; only
    // OpenURL fetches those.
    if (IsRemote(page))
    {
        return pictures;
    }
    for (const std::string& source : PictureSources(html))
    {
        const std::string address = ResolvePicture(page, source);
        if (!address.empty() && !pictures.contains(address))
        {
            if (RefPtr<Image> image = Image::Load(address))
            {
                pictures[address] = std::move(image);
            }
        }
    }
    return pictures;
}
} // namespace

/// Lays the page out with our fonts and draws it with our 2D renderer, offset by where the control stands.
class UIWebView::Container final : public litehtml::document_container
{
public:
    // The view is still being constructed when this runs, so only the reference is kept. The
    // styles go into the context once and serve every page loaded later.
    explicit Container(UIWebView& owner)
        : view(owner)
    {
        context.load_master_stylesheet(kMasterStyles);
    }

    void Load(const std::string& html, const std::string& address, std::map<std::string, RefPtr<Image>> images)
    {
        baseAddress = address;
        blocks.clear();
        pictures.clear();
        for (auto& [picture, image] : images)
        {
            pictures[picture].image = std::move(image);
        }
        // Comes last, because litehtml calls back during the parse, for fonts for example, and
        // must already find the new address and pictures.
        document = litehtml::document::createFromUTF8(html.c_str(), this, &context);
    }

    std::map<std::string, Vector2> GetPictureSizes() const
    {
        std::map<std::string, Vector2> sizes;
        for (const auto& [picture, shown] : pictures)
        {
            sizes[picture] = {static_cast<float>(shown.image->GetWidth()),
                              static_cast<float>(shown.image->GetHeight())};
        }
        return sizes;
    }

    litehtml::document* GetDocument() const { return document.get(); }
    void SetOrigin(const Vector2& point) { origin = point; }
    void SetDrawBackgrounds(bool draw) { drawBackgrounds = draw; }

    // --- Fonts and text ---

    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned int,
                                   litehtml::font_metrics* metrics) override
    {
        // Only size and weight choose the font; the face name, slant and decoration that the page
        // asks for have no effect.
        RefPtr<Font> font = CloneFont(static_cast<float>(size), weight >= kBoldWeight);
        if (!font)
        {
            return 0;
        }
        if (metrics)
        {
            metrics->height = static_cast<int>(std::ceil(font->GetFontHeight()));
            metrics->ascent = static_cast<int>(std::ceil(font->GetAscent()));
            // Taken as the difference, so that the rounded values still add up: a height of 21.3
            // and an ascent of 16.2 become 22 and 17, which leaves 5.
            metrics->descent = metrics->height - metrics->ascent;
            metrics->x_height = metrics->ascent / 2;
            metrics->draw_spaces = false;
        }
        fonts.push_back(font);
        // The handle is the position counted from 1, which leaves 0 to mean that there is no font.
        return fonts.size();
    }

    // Empty for two reasons. Removing an entry would shift the handles after it, and when the
    // Container is destroyed `fonts` goes before `document`, whose destructor still calls this.
    void delete_font(litehtml::uint_ptr) override {}

    int text_width(const char* text, litehtml::uint_ptr handle) override
    {
        const Font* font = FontOf(handle);
        // Rounded up, so that the next word does not begin inside this one.
        return font ? static_cast<int>(std::ceil(font->GetStringSize(UTF8Utils::EncodeToWideString(text)).x)) : 0;
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& place) override
    {
        Font* font = FontOf(handle);
        if (!font)
        {
            return;
        }
        // Shaped once, drawn every frame.
        RefPtr<TextBlock>& block = blocks[{handle, text}];
        if (!block)
        {
            block = TextBlock::Create();
            block->SetFont(font);
            block->SetAlign(kTextAlign);
            block->SetText(UTF8Utils::EncodeToWideString(text), {-1, -1});
        }
        Placement2D placement;
        // Position and colour are applied at drawing and are not part of the cached block, so
        // scrolling needs no new shaping.
        placement.position = origin + Vector2(static_cast<float>(place.x), static_cast<float>(place.y));
        block->Draw(placement, ToColor(color));
    }

    // 96 pixels and 72 points to the inch: 12 pt gives 16 px.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return kDefaultFontName; }

    // Works byte by byte. Other transforms, such as capitalize, leave the text as it is.
    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override
    {
        if (transform == litehtml::text_transform_uppercase)
        {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        }
        else if (transform == litehtml::text_transform_lowercase)
        {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        }
    }

    // --- Boxes ---

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override
    {
        // A transparent view leaves out the colours only; pictures are drawn either way.
        if (drawBackgrounds)
        {
            Fill(ToRect(paint.clip_box), ToColor(paint.color));
        }
        if (!paint.image.empty())
        {
            DrawPicture(paint);
        }
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override
    {
        const Rect box = ToRect(place);
        // Styles up to hidden, which include none, give width 0, and Fill then draws nothing.
        // Every other style comes out as a solid bar.
        const auto side = [](const litehtml::border& border) {
            return border.style > litehtml::border_style_hidden ? static_cast<float>(border.width) : 0.0f;
        };
        Fill({box.x, box.y, box.dx, side(borders.top)}, ToColor(borders.top.color));
        Fill({box.x, box.y + box.dy - side(borders.bottom), box.dx, side(borders.bottom)},
             ToColor(borders.bottom.color));
        // The sides lie inside the box and run its full height. Drawn after top and bottom, they
        // cover the corners.
        Fill({box.x, box.y, side(borders.left), box.dy}, ToColor(borders.left.color));
        Fill({box.x + box.dx - side(borders.right), box.y, side(borders.right), box.dy}, ToColor(borders.right.color));
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        // A square dot for any kind of list.
        const Rect box = ToRect(marker.pos);
        // Half of the shorter side but at least 2: a box of 10 by 10 gets a dot of 5, placed 2.5
        // from each edge.
        const float dot = std::max(2.0f, std::min(box.dx, box.dy) / 2);
        Fill({box.x + (box.dx - dot) / 2, box.y + (box.dy - dot) / 2, dot, dot}, ToColor(marker.color));
    }

    // --- What the page asks of its surroundings ---

    // The pictures came with the page; none is loaded later.
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char* source, const char* base, litehtml::size& size) override
    {
        const Picture* picture = Find(source, base);
        // A picture that was not loaded reports size 0, so it claims no room of its own in the
        // layout.
        size.width = picture ? picture->image->GetWidth() : 0;
        size.height = picture ? picture->image->GetHeight() : 0;
    }
    void set_caption(const char*) override {}
    void set_base_url(const char* address) override { baseAddress = address ? address : ""; }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char* address, const litehtml::element::ptr&) override
    {
        if (!address)
        {
            return;
        }
        view.FollowLink(address);
    }
    void set_cursor(const char*) override {}
    // Style sheets in separate files are not loaded; a page has to bring its styles with it.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    // Boxes of the page are not clipped one by one. The control cuts everything at its own edge,
    // as set in its constructor.
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    void get_client_rect(litehtml::position& client) const override
    {
        // The page is laid out from 0, 0 wherever the control stands; the origin is added on
        // drawing only.
        client.x = 0;
        client.y = 0;
        client.width = static_cast<int>(view.GetSize().x);
        client.height = static_cast<int>(view.GetSize().y);
    }

    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override
    {
        // Null tells litehtml to create its own standard element for the tag.
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(view.GetSize().x);
        media.height = media.device_height = static_cast<int>(view.GetSize().y);
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "en";
        culture.clear();
    }

private:
    struct Picture
    {
        RefPtr<Image> image;
        RefPtr<Texture> texture; ///< made on first drawing
    };

    Picture* Find(const char* source, const char* base)
    {
        if (!source)
        {
            return nullptr;
        }
        // Must resolve as FetchPictures and ReadPictures did when they stored the picture, or the
        // lookup misses. The page's address serves when litehtml names no base.
        const auto found = pictures.find(ResolvePicture(base && *base ? base : baseAddress, source));
        return found == pictures.end() ? nullptr : &found->second;
    }

    /// Stretched over the size that the page gives it, once, from its position.
    void DrawPicture(const litehtml::background_paint& paint)
    {
        Picture* picture = Find(paint.image.c_str(), paint.baseurl.c_str());
        if (!picture || paint.image_size.width <= 0 || paint.image_size.height <= 0)
        {
            return;
        }
        if (!picture->texture)
        {
            // Decoding may have happened on a worker, but the texture is made here, while drawing.
            // If that fails, the next drawing tries again.
            picture->texture = Texture::CreateFromImage(picture->image.Get());
            if (!picture->texture)
            {
                return;
            }
        }
        RenderManager* renderer = RenderManager::Instance();
        const Color previous = renderer->GetColor();
        // White, so that the picture keeps its own colours whatever was drawn before.
        renderer->SetColor(Color(1, 1, 1, 1));
        RenderHelper::DrawTexture(
            picture->texture.Get(), RenderState::RENDERSTATE_2D_BLEND,
            Rect(origin.x + static_cast<float>(paint.position_x), origin.y + static_cast<float>(paint.position_y),
                 static_cast<float>(paint.image_size.width), static_cast<float>(paint.image_size.height)));
        renderer->SetColor(previous);
    }

    Font* FontOf(litehtml::uint_ptr handle) const
    {
        // Turns the handle from create_font back into an index. Handle 0 and those out of range
        // give null, and text is then neither measured nor drawn.
        return handle >= 1 && handle <= fonts.size() ? fonts[handle - 1].Get() : nullptr;
    }

    Rect ToRect(const litehtml::position& place) const
    {
        return {origin.x + static_cast<float>(place.x), origin.y + static_cast<float>(place.y),
                static_cast<float>(place.width), static_cast<float>(place.height)};
    }

    // Not owned. The view holds this Container in a unique_ptr, so it is there for as long as the
    // Container is.
    UIWebView& view;
    // Declared before `document`, so that it is destroyed after the document that was made with
    // it.
    litehtml::context context;
    std::shared_ptr<litehtml::document> document;
    std::vector<RefPtr<Font>> fonts;
    std::map<std::pair<litehtml::uint_ptr, std::string>, RefPtr<TextBlock>> blocks;
    std::map<std::string, Picture> pictures;
    std::string baseAddress;
    // Where the top left corner of the page falls on the screen. It lies above the control once
    // the page is scrolled, and Draw sets it anew every time.
    Vector2 origin;
    bool drawBackgrounds = false;
};

UIWebView::UIWebView(const Rect& rect)
    : UIControl(rect)
    , container(std::make_unique<Container>(*this))
{
    // A page is usually taller than the control, and the Container does no clipping.
    SetClipContents(true);
}

UIWebView::~UIWebView()
{
    // Lets a running fetch stop early. The worker holds its own share of the flag, so it may still
    // read it when the view is gone.
    if (fetchCancelled)
    {
        *fetchCancelled = true;
    }
}

void UIWebView::SetSystemBrowser(Function<bool(const std::string&)> opener)
{
    SystemBrowser() = std::move(opener);
}

void UIWebView::FollowLink(const std::string& target)
{
    // The last argument tells the delegate that the player followed a link. Without a delegate,
    // and for any answer but the system browser, the target opens in this view. A web address then
    // goes to OpenURL, which asks the delegate once more, with false.
    const auto action = delegate ? delegate->URLChanged(this, target, true) : IUIWebViewDelegate::PROCESS_IN_WEBVIEW;
    if (action == IUIWebViewDelegate::PROCESS_IN_SYSTEM_BROWSER)
    {
        if (SystemBrowser())
        {
            SystemBrowser()(target);
        }
    }
    else if (IsRemote(target))
    {
        OpenURL(target);
    }
    else
    {
        OpenFile(target);
    }
}

bool UIWebView::OpenURL(const std::string& newAddress)
{
    if (!IsRemote(newAddress))
    {
        Logger::Warning("UIWebView: only http and https pages are opened");
        return false;
    }
    if (delegate && delegate->URLChanged(this, newAddress, false) == IUIWebViewDelegate::PROCESS_IN_SYSTEM_BROWSER)
    {
        if (SystemBrowser())
        {
            SystemBrowser()(newAddress);
        }
        // True means that the address was accepted, not that a page has arrived. Here the view
        // keeps the page it has.
        return true;
    }
    if (fetchCancelled)
    {
        *fetchCancelled = true;
    }
    address = newAddress;
    // The number backs up the flag. Cancelling stops a worker that is still busy, but a result
    // already queued for the main thread would come through; OnPageFetched drops it by its old
    // number.
    const unsigned load = ++generation;
    // Shared, since the worker may outlast both this view and its next load. Each load has a flag
    // of its own, so a new one does not revive the old.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    fetchCancelled = cancelled;
    // Made here, on the main thread; it does nothing once the view has gone.
    const Function<void(const Fetched&)> deliver(this, &UIWebView::OnPageFetched, load);
    // The job works on copies and its share of the flag, and touches no member of the view.
    JobManager::CreateWorkerJob([deliver, cancelled, url = newAddress] {
        auto fetched = std::make_shared<Fetched>();
        std::string& html = fetched->html;
        const auto sink = [&html](std::string_view bytes) {
            html.append(bytes);
            return html.size() <= kMaxPageBytes;
        };
        if (DownloadManager::Download(url, sink, *cancelled) != DownloadManager::Result::Complete)
        {
            // A failed or oversized download becomes an empty page, which is still shown, so
            // PageLoaded comes in this case too.
            html.clear();
        }
        fetched->pictures = FetchPictures(url, html, *cancelled);
        if (!*cancelled)
        {
            JobManager::CreateMainJob([deliver, fetched] { deliver(*fetched); });
        }
    });
    return true;
}

void UIWebView::OnPageFetched(unsigned load, const Fetched& fetched)
{
    // If load 1 arrives after a second OpenURL has raised the generation to 2, it is dropped.
    // OpenURL changes `address` along with the number, so for a match it is the address of this
    // very load.
    if (load == generation)
    {
        Show(fetched.html, address, fetched.pictures);
    }
}

bool UIWebView::OpenFile(const FilePath& path)
{
    const std::optional<String> html = FileSystem::ReadFile(path);
    if (!html)
    {
        Logger::Warning("UIWebView: %s cannot be read", path.GetStringValue().c_str());
        return false;
    }
    LoadHtml(*html, path.GetStringValue());
    return true;
}

void UIWebView::LoadHtml(const std::string& html, const std::string& pageAddress)
{
    // The address is what relative picture names start from. With an empty or web address no
    // pictures are read.
    Show(html, pageAddress, ReadPictures(pageAddress, html));
}

void UIWebView::Show(const std::string& html, const std::string& pageAddress,
                     std::map<std::string, RefPtr<Image>> pictures)
{
    // The page must be in the Container before Layout can measure it. The delegate is told last,
    // when height and scroll are already those of the new page.
    container->Load(html, pageAddress, std::move(pictures));
    scroll = 0;
    Layout();
    if (delegate)
    {
        delegate->PageLoaded(this);
    }
}

void UIWebView::Layout()
{
    if (litehtml::document* document = container->GetDocument())
    {
        document->render(static_cast<int>(GetSize().x));
        // Moves nothing by itself, but applies the limits again: after a layout that made the page
        // shorter, the old scroll could lie beyond its end.
        ScrollBy(0);
    }
}

float UIWebView::GetContentHeight() const
{
    const litehtml::document* document = container->GetDocument();
    return document ? static_cast<float>(const_cast<litehtml::document*>(document)->height()) : 0.0f;
}

std::string UIWebView::GetPlainText() const
{
    litehtml::document* document = container->GetDocument();
    if (!document || !document->root())
    {
        return {};
    }
    litehtml::tstring text;
    document->root()->get_text(text);
    return text;
}

std::map<std::string, Vector2> UIWebView::GetPictures() const
{
    return container->GetPictureSizes();
}

void UIWebView::SetSize(const Vector2& newSize)
{
    // Compared before the base class stores the new size. Lines wrap by the width, so a change of
    // height alone needs no new layout.
    const bool widthChanged = newSize.x != GetSize().x;
    UIControl::SetSize(newSize);
    if (widthChanged)
    {
        Layout();
    }
}

void UIWebView::ScrollBy(float delta)
{
    // A page of 900 in a view of 300 scrolls to 600 at most, so 580 plus 50 stops at 600. For a
    // page shorter than the view the limit is 0.
    const float limit = std::max(0.0f, GetContentHeight() - GetSize().y);
    scroll = std::clamp(scroll + delta, 0.0f, limit);
}

void UIWebView::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    litehtml::document* document = container->GetDocument();
    if (!document)
    {
        return;
    }
    const Rect area = geometry.GetUnrotatedRect();
    // Scrolled by 100, the page starts 100 above the top of the control.
    container->SetOrigin({area.x, area.y - scroll});
    container->SetDrawBackgrounds(!backgroundTransparent);
    // In page coordinates, unlike the origin: with a scroll of 100 and a height of 300 it spans
    // 100 to 400, and litehtml can pass over what lies outside.
    const litehtml::position clip(0, static_cast<int>(scroll), static_cast<int>(area.dx), static_cast<int>(area.dy));
    document->draw(0, 0, 0, &clip);
}

void UIWebView::Input(UIEvent* event)
{
    const Vector2 local = GetGeometricData().ToLocal(event->point);
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        touchStart = lastTouch = local;
        break;
    case UIEvent::PHASE_DRAG:
        // The page follows the finger: moving up from 200 to 180 scrolls on by 20.
        ScrollBy(lastTouch.y - local.y);
        lastTouch = local;
        event->RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
        break;
    case UIEvent::PHASE_ENDED:
    {
        const Vector2 travel = local - touchStart;
        // 90 sideways and 30 down is a swipe, 90 and 100 is not. The delegate gets true for a
        // swipe to the left.
        if (swipeGestures && std::abs(travel.x) >= kSwipeDistance && std::abs(travel.x) > std::abs(travel.y))
        {
            if (delegate)
            {
                delegate->SwipeGesture(travel.x < 0);
            }
        }
        else if (travel.SquareLength() < kTapDistance * kTapDistance)
        {
            // A tap: a link under it is followed.
            if (litehtml::document* document = container->GetDocument())
            {
                litehtml::position::vector redraw;
                const int x = static_cast<int>(local.x);
                // litehtml looks for the element in page coordinates, so the scrolled part is
                // added.
                const int y = static_cast<int>(local.y + scroll);
                // Press and release are sent as a pair, because litehtml reports a click on
                // release, for the element that was pressed. The areas in `redraw` are not needed,
                // as the page is drawn every frame.
                document->on_lbutton_down(x, y, x, y, redraw);
                document->on_lbutton_up(x, y, x, y, redraw);
            }
        }
        break;
    }
    default:
        break;
    }
}

RefPtr<UIControl> UIWebView::CreateBlank() const
{
    return MakeRef<UIWebView>();
}
} // namespace Pelma
