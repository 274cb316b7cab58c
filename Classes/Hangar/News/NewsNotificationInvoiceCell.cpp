#include "Classes/Hangar/News/NewsNotificationInvoiceCell.h"

#include "Classes/NQ/Account/Messages/SystemMessageTexts.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <array>
#include <utility>

using namespace Pelma;

PELMA_REGISTER_CLASS(NewsNotificationInvoiceCell);

namespace
{
using Cell = NewsNotificationInvoiceCell;

/// By asset type.
constexpr std::array<const char*, Cell::ASSET_COUNT> kTitleKeys = {"",
                                                                   "NEWS_NOTIFICATION_INVOICE_FINANCIAL",
                                                                   "NEWS_NOTIFICATION_INVOICE_FINANCIAL",
                                                                   "NEWS_NOTIFICATION_INVOICE_PREMIUM",
                                                                   "NEWS_NOTIFICATION_INVOICE",
                                                                   "NEWS_NOTIFICATION_INVOICE_FREE_XP"};
/// Wide enough for any amount, before the entry takes the width of its text.
constexpr float kEntryMeasuringWidth = 500;
constexpr float kEntryMargin = 2;
constexpr std::wstring_view kSeparator = L", ";

const OC::Val* Nested(const OC::Val& data, const char* key)
{
    return data.isDictionary() ? data.find(key) : nullptr;
}

bool HasEntries(const Cell::DataLine& line)
{
    return line.box && !line.box->GetChildren().empty();
}

void SetWidth(UIControl* control, float width)
{
    control->SetSize({width, control->GetSize().y});
}
} // namespace

NewsNotificationInvoiceCell::DataLine::DataLine(UIStaticText* text)
    : lineText(text)
{
    if (!lineText)
    {
        entries.assign(ASSET_COUNT, nullptr);
        return;
    }
    holder = lineText->GetParent();
    box = lineText->FindByName("Box");
    if (box)
    {
        credits = box->FindByName<UIStaticText>("Credits");
        gold = box->FindByName<UIStaticText>("Gold");
        xp = box->FindByName<UIStaticText>("Xp");
        premium = box->FindByName<UIStaticText>("Premium");
        slots = box->FindByName<UIStaticText>("Slots");
        vehicles = box->FindByName<UIStaticText>("Voduv");
    }
    creditIcon = credits ? credits->FindByName("CreditIcon") : nullptr;
    goldIcon = gold ? gold->FindByName("GoldIcon") : nullptr;
    xpIcon = xp ? xp->FindByName("XpIcon") : nullptr;
    premiumParent = premium ? premium->GetParent() : nullptr;
    slotsParent = slots ? slots->GetParent() : nullptr;
    vehiclesParent = vehicles ? vehicles->GetParent() : nullptr;
    entries = {nullptr, gold.Get(), credits.Get(), premium, nullptr, xp.Get()};
}

void NewsNotificationInvoiceCell::FindControls()
{
    NewsNotificationCell::FindControls();
    date = FindByName<UIStaticText>("Date");
    accrued = std::make_unique<DataLine>(FindByName<UIStaticText>("Accrued"));
    debited = std::make_unique<DataLine>(FindByName<UIStaticText>("Debited"));
    if (debited->box)
    {
        AlignAfterParent(debited->box);
    }
    compensation = debited->lineText ? debited->lineText->FindByName<UIStaticText>("Compensation") : nullptr;
    if (compensation)
    {
        // It is shown in a box, where it must not bring its old parent along.
        compensation->RemoveFromParent();
    }
}

void NewsNotificationInvoiceCell::SetSysMessage(const SystemMessages::SysMessage* message)
{
    if (!message || !accrued || !accrued->box || !debited->box)
    {
        return;
    }
    accrued->box->RemoveAllControls();
    debited->box->RemoveAllControls();
    if (message->type == SystemMessages::GoldReceived)
    {
        FormatGoldReceived(message->data);
        accrued->lineText->SetText(LocalizedString("NEWS_NOTIFICATION_GOLD_RECEIVED"));
    }
    else
    {
        FormatInvoice(message->data);
        accrued->lineText->SetText(LocalizedString("NEWS_NOTIFICATION_INVOICE_ACCRUED"));
    }
    AlignAfterParent(accrued->box);

    for (DataLine* line : {debited.get(), accrued.get()})
    {
        const bool shown = HasEntries(*line);
        if (shown && !line->lineText->GetParent() && line->holder)
        {
            line->holder->AddControl(line->lineText.Get());
        }
        else if (!shown && line->lineText->GetParent())
        {
            line->lineText->RemoveFromParent();
        }
    }

    // The accrued line goes first; a debit alone takes the upper place.
    const bool accruedLower = accrued->lineText->GetPosition().y > debited->lineText->GetPosition().y;
    if (HasEntries(*accrued) == accruedLower)
    {
        const Vector2 accruedPosition = accrued->lineText->GetPosition();
        accrued->lineText->SetPosition(debited->lineText->GetPosition());
        debited->lineText->SetPosition(accruedPosition);
    }
}

void NewsNotificationInvoiceCell::FormatGoldReceived(const OC::Val& data)
{
    SetIconFrame(ICON_MONEY);
    SetDescription(LocalizedString("NEWS_NOTIFICATION_INVOICE_FINANCIAL"));
    if (date)
    {
        date->SetText(FormatDateTime(static_cast<long>(ValUtils::GetIntegerEntry(data, "date", -1))));
    }
    if (accrued->gold)
    {
        AddText(accrued->box, accrued->gold.Get(),
                ConversionUtils::CurrencyFormat(static_cast<int32>(ValUtils::GetIntegerEntry(data, "gold", -1))));
    }
    if (accrued->goldIcon)
    {
        if (auto* icon = dynamic_cast<UIStaticText*>(accrued->goldIcon))
        {
            icon->SetText(L"");
        }
    }
}

void NewsNotificationInvoiceCell::FormatInvoice(const OC::Val& data)
{
    SetIconFrame(ICON_INVOICE);
    const int64 asset = ValUtils::GetIntegerEntry(data, "assetType", -1);
    const bool known = asset >= 0 && asset < ASSET_COUNT;
    SetDescription(known ? LocalizedString(kTitleKeys[asset]) : std::wstring());
    if (date)
    {
        const int64 at = ValUtils::GetIntegerEntry(data, "at", -1);
        date->SetText(at < 1 ? std::wstring(L"N/A") : FormatDateTime(static_cast<long>(at)));
    }
    if (asset == ASSET_DATA)
    {
        FormatData(data);
    }
    else if (known)
    {
        AddAmount(static_cast<eAssetType>(asset), ValUtils::GetIntegerEntry(data, "amount", 0));
    }
}

void NewsNotificationInvoiceCell::AddAmount(eAssetType asset, int64 amount)
{
    if (asset == ASSET_GOLD || asset == ASSET_CREDITS)
    {
        SetIconFrame(ICON_MONEY);
    }
    DataLine& line = amount > 0 ? *accrued : *debited;
    if (UIStaticText* entry = line.entries[asset])
    {
        AddText(line.box, entry, ConversionUtils::CurrencyFormat(static_cast<int32>(amount)));
    }
}

void NewsNotificationInvoiceCell::AddIfNotZero(const OC::Val& data, const std::string& key, eAssetType asset)
{
    if (const int64 value = ValUtils::GetIntegerEntry(data, key.c_str(), 0); value != 0)
    {
        AddAmount(asset, value);
    }
}

void NewsNotificationInvoiceCell::FormatData(const OC::Val& invoice)
{
    const OC::Val* items = Nested(invoice, "data");
    const OC::Val& data = items ? *items : OC::None;
    AddIfNotZero(data, "gold", ASSET_GOLD);
    AddIfNotZero(data, "credits", ASSET_CREDITS);
    AddIfNotZero(data, "freeXP", ASSET_FREE_XP);
    AddIfNotZero(data, "premium", ASSET_PREMIUM);

    std::vector<int32_t> compensated;
    std::wstring compensationText;
    if (const OC::Val* list = Nested(invoice, "compensation"); list && list->isSequence() && list->entries() > 0)
    {
        compensationText = SystemMessageTexts::GetCompensationString(*list, compensated);
    }
    if (const OC::Val* vehicles = Nested(data, "vehicles"); vehicles && vehicles->isDictionary() && vehicles->entries())
    {
        std::wstring given;
        std::wstring taken;
        SystemMessageTexts::GetVehicleNames(*vehicles, given, taken, compensated, false);
        if (!given.empty() && accrued->vehicles)
        {
            AddText(accrued->box, accrued->vehicles, given);
        }
        if (!taken.empty() && debited->vehicles)
        {
            AddText(debited->box, debited->vehicles, taken);
        }
    }
    if (!compensationText.empty() && compensation)
    {
        AddText(accrued->box, compensation.Get(), compensationText);
    }
    if (const int64 slots = ValUtils::GetIntegerEntry(data, "slots", 0); slots != 0)
    {
        DataLine& line = slots > 0 ? *accrued : *debited;
        if (line.slots)
        {
            AddText(line.box, line.slots, Format(L"%d", slots));
        }
    }
}

void NewsNotificationInvoiceCell::AddText(UIControl* box, UIStaticText* entry, const std::wstring& text)
{
    SetWidth(entry, kEntryMeasuringWidth);
    entry->SetText(text);
    SetWidth(entry, entry->GetTextSize().x + kEntryMargin);

    bool commaPlaced = false;
    const bool boxHadChildren = !box->GetChildren().empty();
    if (boxHadChildren)
    {
        UIControl* last = box->GetChildren().back().Get();
        if (!last->GetChildren().empty())
        {
            auto* icon = dynamic_cast<UIStaticText*>(last->GetChildren().front().Get());
            if (icon && icon->GetBackground()->GetSprite())
            {
                icon->SetText(L",");
                commaPlaced = true;
            }
        }
    }

    UIControl* added = entry;
    if (!entry->GetChildren().empty())
    {
        UIControl* icon = entry->GetChildren().front().Get();
        if (auto* iconText = dynamic_cast<UIStaticText*>(icon))
        {
            iconText->SetText(L""); // a comma of an earlier use
        }
        icon->SetPosition({entry->GetSize().x + icon->GetPivotPoint().x, icon->GetPosition().y});
        SetWidth(entry, entry->GetSize().x + icon->GetSize().x);
    }
    else if (auto* label = dynamic_cast<UIStaticText*>(entry->GetParent()))
    {
        std::wstring labelText = label->GetText();
        if (commaPlaced || !boxHadChildren)
        {
            if (labelText.starts_with(L","))
            {
                labelText.erase(0, labelText.starts_with(kSeparator) ? kSeparator.size() : 1);
            }
        }
        else if (!labelText.starts_with(L","))
        {
            labelText.insert(0, kSeparator);
        }
        label->SetText(labelText);
        AlignAfterParent(entry);
        SetWidth(label, entry->GetRect().x + entry->GetSize().x);
        added = label;
    }
    box->AddControl(added);
}
