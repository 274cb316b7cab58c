#pragma once

#include "Engine/UI/UIControl.h"

struct RSSItem;

namespace Pelma
{
class UIStaticText;
}

/// One row of the news list: picture, title, the gist of the item, its date and an unread mark. Its parts come from
/// "NewsNewsCell.yaml". Made from layouts as "NewsCell".
class NewsCell final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void UpdateContent(const RSSItem* item, int index, bool selected);
    int GetIndex() const { return index; }

    /// The text between the description's "<div>" and "</div>", less the two characters that the feed puts after the
    /// opening tag; the whole description when it has no such pair.
    static std::wstring ExtractSummary(const std::wstring& description);

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

protected:
    ~NewsCell() override;

private:
    void FindControls();
    void CancelImageRequest();
    void OnImageRequestCompleted(Pelma::BaseObject* caller, void* userData, void* callerData);

    int index = -1;
    Pelma::UIStaticText* title = nullptr;
    Pelma::UIStaticText* description = nullptr;
    Pelma::UIStaticText* date = nullptr;
    Pelma::UIControl* image = nullptr;
    Pelma::UIControl* unread = nullptr;
    int imageRequest = -1;
};
