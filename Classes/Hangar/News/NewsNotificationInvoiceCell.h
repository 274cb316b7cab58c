#pragma once

#include "Classes/Hangar/News/NewsNotificationCell.h"

#include <memory>
#include <string>
#include <vector>

/// The row of a finance operation: what was accrued on one line and what was debited on another, each amount with
/// its currency icon. Made from layouts as "NewsNotificationInvoiceCell".
class NewsNotificationInvoiceCell final : public NewsNotificationCell
{
public:
    /// What an invoice changes, as its `assetType` says.
    enum eAssetType
    {
        ASSET_NONE = 0,
        ASSET_GOLD = 1,
        ASSET_CREDITS = 2,
        ASSET_PREMIUM = 3,
        ASSET_DATA = 4, ///< several at once, in `data`
        ASSET_FREE_XP = 5,
        ASSET_COUNT,
    };

    /// One line: its heading text, and the entries that it can show in its box.
    struct DataLine
    {
        explicit DataLine(Pelma::UIStaticText* lineText);

        Pelma::RefPtr<Pelma::UIStaticText> lineText;
        /// Where the line text stands while it is shown.
        Pelma::UIControl* holder = nullptr;
        Pelma::UIControl* box = nullptr;
        Pelma::RefPtr<Pelma::UIStaticText> gold;
        Pelma::RefPtr<Pelma::UIStaticText> credits;
        Pelma::RefPtr<Pelma::UIStaticText> xp;
        Pelma::RefPtr<Pelma::UIControl> premiumParent;
        Pelma::RefPtr<Pelma::UIControl> slotsParent;
        Pelma::RefPtr<Pelma::UIControl> vehiclesParent;
        Pelma::UIStaticText* premium = nullptr;
        Pelma::UIStaticText* slots = nullptr;
        Pelma::UIStaticText* vehicles = nullptr;
        Pelma::UIControl* goldIcon = nullptr;
        Pelma::UIControl* creditIcon = nullptr;
        Pelma::UIControl* xpIcon = nullptr;
        /// By asset type; null where a type has no entry.
        std::vector<Pelma::UIStaticText*> entries;
    };

    using NewsNotificationCell::NewsNotificationCell;

    void FindControls() override;
    void SetSysMessage(const SystemMessages::SysMessage* message) override;

    /// Appends one entry to a box, with the comma that keeps it apart from the one before.
    static void AddText(Pelma::UIControl* box, Pelma::UIStaticText* entry, const std::wstring& text);

private:
    void FormatGoldReceived(const OC::Val& data);
    void FormatInvoice(const OC::Val& data);
    void FormatData(const OC::Val& data);
    void AddIfNotZero(const OC::Val& data, const std::string& key, eAssetType asset);
    void AddAmount(eAssetType asset, Pelma::int64 amount);

    Pelma::UIStaticText* date = nullptr;
    Pelma::RefPtr<Pelma::UIStaticText> compensation;
    std::unique_ptr<DataLine> accrued;
    std::unique_ptr<DataLine> debited;
};
