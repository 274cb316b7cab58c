/*
 * Fills the row of a finance operation from one system message. FindControls collects the layout's
 * parts into two DataLine objects; SetSysMessage then empties both boxes, passes the message to
 * the gold or the invoice formatter and arranges the two headings by what their boxes ended up
 * holding. For invoices the sign of an amount picks the line. The formatters hand the layout's own
 * entries to AddText, which measures them and appends them to a box. Those entries are reused from
 * message to message, so FindControls must run first and DataLine must keep them alive while they
 * are in no box.
 */
#include "Classes/Hangar/News/NewsNotificationInvoiceCell.h"

#include "Classes/NQ/Account/Messages/SystemMessageTexts.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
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
constexpr wchar_t kComma[] = L",";

// Gives null for a value that is not a dictionary, so callers can look up an optional block and
// test a single pointer.
const OC::Val* Nested(const OC::Val& data, const char* key)
{
    return data.isDictionary() ? data.find(key) : nullptr;
}

// The box's children decide whether a line is shown, which holds because SetSysMessage empties the
// box before the formatters run.
bool HasEntries(const Cell::DataLine& line)
{
    return line.box && !line.box->GetChildren().empty();
}

void SetWidth(UIControl* control, float width)
{
    control->SetSize({width, control->GetSize().y});
}

/// The label after an amount that shows its currency's icon, and the comma once another entry follows.
UIStaticText* CurrencyIcon(const UIControl* entry)
{
    // Looks at the first child alone, which counts as an icon when it is a static text with a
    // sprite in its background. AddText and CloseWithComma both use this test to tell an amount
    // with an icon from a labelled value or a plain text.
    if (entry->GetChildren().empty())
    {
        return nullptr;
    }
    auto* icon = dynamic_cast<UIStaticText*>(entry->GetChildren().front().Get());
    return icon && icon->GetBackground()->GetSprite() ? icon : nullptr;
}

/// As wide as its picture.
float IconWidth(const UIStaticText& icon)
{
    const Sprite* sprite = icon.GetBackground()->GetSprite();
    return sprite ? sprite->GetSize().x : icon.GetSize().x;
}
/// Closes an entry with the comma that keeps it apart from the next.
void CloseWithComma(UIControl* last)
{
    if (UIStaticText* icon = CurrencyIcon(last))
    {
        // Right after the icon's picture, which the label that carries the comma draws at its left.
        const float before = icon->GetSize().x;
        // The measuring width overwrites the icon's own, hence the copy taken above. The entry
        // then grows by what the icon gained: with a picture 20 wide, a comma 6 wide and an entry
        // of 80, the icon becomes 26 and the entry 80 + 26 - 20 = 86.
        SetWidth(icon, kEntryMeasuringWidth);
        icon->SetText(kComma);
        SetWidth(icon, IconWidth(*icon) + icon->GetTextSize().x);
        SetWidth(last, last->GetSize().x + icon->GetSize().x - before);
        return;
    }
    auto* label = dynamic_cast<UIStaticText*>(last);
    if (!label)
    {
        return;
    }
    // A labelled value takes the comma after its value; a text alone, after its words.
    auto* value =
        label->GetChildren().empty() ? nullptr : dynamic_cast<UIStaticText*>(label->GetChildren().back().Get());
    UIStaticText* closed = value ? value : label;
    SetWidth(closed, kEntryMeasuringWidth);
    // The comma becomes part of the text. It needs no clearing later, as the next AddText for this
    // entry replaces the whole text; the comma of an icon does need it.
    closed->SetText(closed->GetText() + std::wstring(kComma));
    SetWidth(closed, closed->GetTextSize().x + kEntryMargin);
    if (value)
    {
        // The label spans its words and the value, so it must follow when the value grows. A value
        // at 110 that is now 46 wide gives a label of 156.
        SetWidth(label, value->GetRect().x + value->GetSize().x);
    }
}
} // namespace

NewsNotificationInvoiceCell::DataLine::DataLine(UIStaticText* text)
    : lineText(text)
{
    if (!lineText)
    {
        // One null per asset type keeps a lookup by type in range even when the layout lacks this
        // line.
        entries.assign(ASSET_COUNT, nullptr);
        return;
    }
    // Remembered now, because SetSysMessage may take the line text out of its parent and later has
    // to put it back there.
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
    // When the parent is a label, AddText puts that label in the box rather than the value.
    // Holding the parent keeps it, and the value inside it, alive while the box is empty.
    premiumParent = premium ? premium->GetParent() : nullptr;
    slotsParent = slots ? slots->GetParent() : nullptr;
    vehiclesParent = vehicles ? vehicles->GetParent() : nullptr;
    // The order must match eAssetType. ASSET_DATA has no entry of its own, since FormatData splits
    // it into the other types.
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
        // Done once, as this heading's text is not changed here. The accrued heading differs by
        // message, so SetSysMessage aligns that box again.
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
    // Both lines are created together, so a present accrued line implies a debited one. A box in
    // turn implies that its line text was found, which the code below relies on.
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
        // A line with an empty box leaves the control tree. Its reference in DataLine keeps it
        // alive until a later message needs it again.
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
    // Swaps when the accrued line has entries but stands lower, or has none but stands higher.
    // With accrued at 10 and debited at 40, a debit alone gives false == false and moves up to 10;
    // a later accrual gives true == true and the two change back.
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
    // Gold goes straight to the accrued line, without the sign check that AddAmount makes for
    // invoices.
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
    // Guards the index into kTitleKeys. A missing type reads as -1, which leaves the description
    // empty and adds no entry.
    const bool known = asset >= 0 && asset < ASSET_COUNT;
    SetDescription(known ? LocalizedString(kTitleKeys[asset]) : std::wstring());
    if (date)
    {
        const int64 at = ValUtils::GetIntegerEntry(data, "at", -1);
        // A missing time reads as -1; it and zero are shown as N/A instead of a date around the
        // start of the epoch.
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
        // Replaces the frame that FormatInvoice has set, also when gold or credits are just one
        // part of a combined invoice.
        SetIconFrame(ICON_MONEY);
    }
    // Here 500 is accrued and -500 debited. Zero counts as debited, which is why FormatData sends
    // its amounts through AddIfNotZero.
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
    // The order of these calls is the order of the entries in a box, as AddText appends.
    AddIfNotZero(data, "gold", ASSET_GOLD);
    AddIfNotZero(data, "credits", ASSET_CREDITS);
    AddIfNotZero(data, "freeXP", ASSET_FREE_XP);
    AddIfNotZero(data, "premium", ASSET_PREMIUM);

    std::vector<int32_t> compensated;
    std::wstring compensationText;
    if (const OC::Val* list = Nested(invoice, "compensation"); list && list->isSequence() && list->entries() > 0)
    {
        // Goes before the vehicle names, because both calls are given the same list and the names
        // are made with what this call leaves in it.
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
        // Shown on the accrued line after the vehicles, although the layout keeps this control
        // under the debited heading.
        AddText(accrued->box, compensation.Get(), compensationText);
    }
    if (const int64 slots = ValUtils::GetIntegerEntry(data, "slots", 0); slots != 0)
    {
        // Slots have no asset type and so bypass AddAmount, but their sign picks the line in the
        // same way.
        DataLine& line = slots > 0 ? *accrued : *debited;
        if (line.slots)
        {
            AddText(line.box, line.slots, Format(L"%d", slots));
        }
    }
}

void NewsNotificationInvoiceCell::AddText(UIControl* box, UIStaticText* entry, const std::wstring& text)
{
    // Widened for measuring, then cut to the text and the margin: a text 58 wide gives an entry of
    // 60.
    SetWidth(entry, kEntryMeasuringWidth);
    entry->SetText(text);
    SetWidth(entry, entry->GetTextSize().x + kEntryMargin);

    // The comma closes the entry before, against its last figure, word or icon, so that it stands beside what it
    // follows rather than apart from it by the box's gap.
    if (!box->GetChildren().empty())
    {
        CloseWithComma(box->GetChildren().back().Get());
    }

    UIControl* added = entry;
    if (UIStaticText* icon = CurrencyIcon(entry))
    {
        icon->SetText(L""); // a comma of an earlier use
        SetWidth(icon, IconWidth(*icon));
        // Puts the icon's left edge at the end of the text; the pivot is added because a position
        // refers to it. An entry of 60 with a picture of 20 then becomes 80 wide.
        icon->SetPosition({entry->GetSize().x + icon->GetPivotPoint().x, icon->GetPosition().y});
        SetWidth(entry, entry->GetSize().x + icon->GetSize().x);
    }
    else if (auto* label = dynamic_cast<UIStaticText*>(entry->GetParent()))
    {
        // A labelled value travels inside its label: it is placed after the label's words, the
        // label is widened to hold both, and the label is what enters the box.
        AlignAfterParent(entry);
        SetWidth(label, entry->GetRect().x + entry->GetSize().x);
        added = label;
    }
    box->AddControl(added);
}
