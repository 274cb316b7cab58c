/*
 * Shows a whole number as a row of counter wheels that roll and then settle on their digits. The
 * number splits its value by tens, gives each wheel its target, starts the wheels together and,
 * after a wait, queues one stop per wheel. A wheel moves two stacked cells down on each Update,
 * and its start and end events go back to the number, which counts them. The wheels draw from one
 * shared set of digit images. The roll uses the value set last, so SetValue comes before
 * StartAnimation.
 */
#include "Classes/Hangar/BattleResults/UIAnimatedNumber.h"

#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/UIControlBackground.h"
#include "Engine/UI/UIGeometricData.h"

#include <cmath>
#include <random>
#include <string>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIAnimatedDigit);
PELMA_REGISTER_CLASS(UIAnimatedNumber);

namespace
{
// Control units per second: with cells 35 high a wheel passes ten digits a second.
constexpr float kRollSpeed = 350.0f;
// Extra room to the right of the digits at index 3, 6 and 9.
constexpr float kGroupGap = 9.0f;
constexpr float kDigitFontSize = 25.0f;

/// Not owned: the digits hold the holder, and the last one to go takes it along.
DigitSpitesHolder* sharedHolder = nullptr;

// Children are named and later found again through this one helper, so both sides spell a name
// alike.
std::string NumberedName(const char* format, unsigned index)
{
    char name[32];
    std::snprintf(name, sizeof(name), format, index);
    return name;
}
} // namespace

// The pointer is set here and cleared in the destructor. Callers must keep the returned reference:
// once the last one is gone, the next digit has to draw all the images again.
RefPtr<DigitSpitesHolder> DigitSpitesHolder::Acquire()
{
    if (sharedHolder)
    {
        return RefPtr<DigitSpitesHolder>(sharedHolder);
    }
    const RefPtr<DigitSpitesHolder> holder = MakeRef<DigitSpitesHolder>();
    sharedHolder = holder.Get();
    holder->PrepareSprites();
    return holder;
}

DigitSpitesHolder::~DigitSpitesHolder()
{
    // A holder other than the shared one must leave the pointer alone.
    if (sharedHolder == this)
    {
        sharedHolder = nullptr;
    }
}

// A digit drawn for the first time gets its sprite and enlarges the common cell size. When it is
// drawn again only the texture inside the kept sprite changes, so the plain sprite pointers handed
// out by GetSprite stay good and the cell size stays the same.
void DigitSpitesHolder::PrepareSprites()
{
    const RefPtr<Font> font = CloneFontFromMostSuitablePreset(kDigitFontSize, true, 0);
    const RefPtr<TextBlock> text = TextBlock::Create(Vector2());
    text->SetFont(font.Get());
    text->SetAlign(ALIGN_HCENTER | ALIGN_VCENTER);
    for (uint8_t digit = 0; digit < 10; ++digit)
    {
        text->SetText(std::to_wstring(digit), Vector2(-1.0f, -1.0f));
        const RefPtr<Sprite> rendered = text->RenderToSprite();
        // A digit that could not be drawn keeps what it had: no sprite the first time, the old
        // image later.
        if (!rendered)
        {
            continue;
        }
        if (!sprites[digit])
        {
            sprites[digit] = rendered;
            // The image holds the room that ink may need beyond the text's box evenly on both sides, so centred in
            // a cell of the text's size it stands where the text block would draw it; that room is no part of the
            // cell, or the digits of a figure would stand apart.
            offsets[digit] = Vector2();
            const Vector2 extent = text->GetTextSize() + offsets[digit];
            maxSize.x = std::max(maxSize.x, extent.x);
            maxSize.y = std::max(maxSize.y, extent.y);
        }
        else if (Texture* texture = rendered->GetTexture())
        {
            sprites[digit]->InitFromTexture(texture, PixelRect{0, 0, texture->GetWidth(), texture->GetHeight()},
                                            sprites[digit]->GetSize());
        }
    }
}

void DigitSpitesHolder::Invalidate()
{
    JobManager::CreateMainJob({this, [this] { PrepareSprites(); }});
}

UIControlWithTextSprite::UIControlWithTextSprite()
{
    GetBackground()->SetAlign(ALIGN_HCENTER | ALIGN_VCENTER);
    GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_TO_PARENT);
}

void UIControlWithTextSprite::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* cell = dynamic_cast<UIControlWithTextSprite*>(source))
    {
        drawOffset = cell->drawOffset;
    }
}

void UIControlWithTextSprite::Draw(const UIGeometricData& geometry)
{
    // The offset shifts only what is drawn. The control's own position stays free for the rolling,
    // which reads and writes it.
    UIGeometricData local;
    local.position = drawOffset;
    local.size = GetSize();
    local.AddGeometricData(geometry);
    GetBackground()->Draw(local);
}

UIAnimatedDigit::UIAnimatedDigit()
    : holder(DigitSpitesHolder::Acquire())
{
    GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_TO_PARENT);
    // Like a wheel in a window: only the cell in front is seen.
    SetClipContents(true);
    // Every wheel takes the largest digit size, so the row keeps its width whichever digits pass
    // by.
    SetSize(holder->GetMaxSize());
    const float height = holder->GetMaxSize().y;
    for (unsigned index = 0; index < 2; ++index)
    {
        cells[index] = MakeRef<UIControlWithTextSprite>();
        cells[index]->SetName(NumberedName("Value%d", index));
        cells[index]->SetSize(holder->GetMaxSize());
        cells[index]->SetPosition(Vector2(0.0f, index == 0 ? -height : 0.0f));
        AddControl(cells[index].Get());
    }
    SetDigitSprites();
}

UIAnimatedDigit::~UIAnimatedDigit() = default;

// A cell that is not found becomes null, which the methods that move or fill the cells check for.
void UIAnimatedDigit::FindCells()
{
    for (unsigned index = 0; index < 2; ++index)
    {
        cells[index] = RefPtr(FindByName<UIControlWithTextSprite>(NumberedName("Value%d", index), false));
    }
}

void UIAnimatedDigit::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // The lookup follows the base copy so that the members name the children the control has after
    // it.
    FindCells();
    if (const auto* digit = dynamic_cast<UIAnimatedDigit*>(source))
    {
        animating = digit->animating;
        stopRequested = digit->stopRequested;
        target = digit->target;
        current = digit->current;
        speed = digit->speed;
    }
}

void UIAnimatedDigit::SetDigitSprites()
{
    // The upper cell holds the digit that rolls in next; after 9 comes (9 + 1) % 10 = 0.
    const uint8_t shown[2] = {static_cast<uint8_t>((current + 1) % 10), static_cast<uint8_t>(current % 10)};
    for (unsigned index = 0; index < 2; ++index)
    {
        UIControlWithTextSprite* cell = cells[index].Get();
        if (!cell)
        {
            continue;
        }
        Sprite* sprite = holder->GetSprite(shown[index]);
        const Texture* texture = sprite ? sprite->GetTexture() : nullptr;
        // An alpha-only texture has no colour of its own to multiply, so it gets a separate
        // shader. A missing sprite gets the ordinary one.
        cell->GetBackground()->SetShader(texture && texture->GetFormat() == FORMAT_A8
                                             ? RenderSystem2D::TEXTURE_MUL_FLAT_COLOR_IMAGE_A8
                                             : RenderSystem2D::TEXTURE_MUL_FLAT_COLOR);
        cell->GetBackground()->SetSprite(sprite, 0);
        cell->SetDrawOffset(holder->GetOffset(shown[index]));
    }
}

// Moves the cells only, lower one in the window and upper one clipped above it; callers refresh
// the sprites themselves.
void UIAnimatedDigit::PutCellsAtRest()
{
    if (!cells[0] || !cells[1])
    {
        return;
    }
    const float height = cells[1]->GetSize().y;
    cells[0]->SetVisible(true);
    cells[1]->SetVisible(true);
    cells[0]->SetPosition(Vector2(0.0f, -height));
    cells[1]->SetPosition(Vector2(0.0f, 0.0f));
}

void UIAnimatedDigit::SetValue(uint8_t value)
{
    // Values should be 0 to 9: Update compares the target as given with current, which is a single
    // digit.
    target = value;
    current = value % 10;
    SetDigitSprites();
    PutCellsAtRest();
}

void UIAnimatedDigit::StartAnimation()
{
    // A wheel that already rolls ignores a new start and sends no second event.
    if (animating || !cells[0] || !cells[1])
    {
        return;
    }
    animating = true;
    current = target;
    const float height = cells[1]->GetSize().y;
    const auto whole = static_cast<unsigned>(std::max(0.0f, std::trunc(height)));
    static std::minstd_rand random(std::random_device{}());
    // A random start keeps neighbouring wheels from rolling in step. A height of 30.5 gives whole
    // = 30 and a start from 0 to 29; a height below 1 gives 0 and skips the remainder, which would
    // divide by zero.
    const float start = whole > 0 ? static_cast<float>(random() % whole) : 0.0f;
    cells[1]->SetPosition(Vector2(0.0f, start));
    cells[0]->SetPosition(Vector2(0.0f, start - height));
    PerformEvent(EVENT_ROLL_STARTED);
}

void UIAnimatedDigit::Update(float timeElapsed)
{
    if (!animating || !cells[0] || !cells[1])
    {
        return;
    }
    // Tested before the move, so the wheel snaps to rest in the update after the one that brought
    // the target in. Without a stop request it rolls on past the target.
    if (stopRequested && current == target)
    {
        FinishAnimation();
        return;
    }
    const float height = cells[1]->GetSize().y;
    float y = cells[1]->GetPosition().y + speed * timeElapsed;
    // A cell without height has nothing to roll over.
    if (height > 0.0f)
    {
        bool wrapped = false;
        // A long frame can pass several digits. With height 30, y 25 and a step of 40, y goes 65,
        // 35, 5 and current goes from 3 to 5. Each wrap is unseen, because the lower cell takes
        // over the place and the digit of the upper one.
        while (y >= height)
        {
            y -= height;
            current = static_cast<uint8_t>((current + 1) % 10);
            wrapped = true;
        }
        if (wrapped)
        {
            SetDigitSprites();
        }
    }
    cells[1]->SetPosition(Vector2(cells[1]->GetPosition().x, y));
    cells[0]->SetPosition(Vector2(cells[0]->GetPosition().x, y - height));
}

void UIAnimatedDigit::FinishAnimation()
{
    if (animating)
    {
        animating = false;
        current = target % 10;
        SetDigitSprites();
        PutCellsAtRest();
    }
    PerformEvent(EVENT_ROLL_ENDED);
}

void UIAnimatedDigit::StopAnimation(bool immediately)
{
    if (!animating)
    {
        return;
    }
    if (immediately)
    {
        animating = false;
        current = target % 10;
    }
    else
    {
        stopRequested = true;
        // Steps back to the digit before the target, so one more cell height of rolling reaches
        // it. Adding 9 avoids a negative value: target 0 gives 9, target 7 gives 16 % 10 = 6.
        current = static_cast<uint8_t>((target % 10 + 9) % 10);
    }
    SetDigitSprites();
    // For a stop by rolling this is only a new starting point; animating is still true and the
    // next Update moves on from here.
    PutCellsAtRest();
}

UIAnimatedNumber::UIAnimatedNumber() = default;

UIAnimatedNumber::~UIAnimatedNumber()
{
    StopAnimations();
    ReleaseDigits();
}

void UIAnimatedNumber::ReleaseDigits()
{
    for (const RefPtr<UIAnimatedDigit>& digit : digits)
    {
        // A queued stop may keep a digit alive longer than this number, and the digit's events
        // point here, so they are removed first.
        digit->RemoveAllEvents();
        RemoveControl(digit.Get());
    }
    digits.clear();
}

void UIAnimatedNumber::Reset()
{
    ReleaseDigits();
    value = 0;
    digitCount = 0;
    rollingCount = 0;
    waitTimer.Stop();
}

// The order of calls sets the place value: the first digit added is the units digit.
void UIAnimatedNumber::AddDigit(UIAnimatedDigit* digit)
{
    // Clears handlers the digit may bring along, so that no roll is counted twice or reported
    // elsewhere.
    digit->RemoveAllEvents();
    AddControl(digit);
    digits.emplace_back(digit);
    digit->AddEvent(UIAnimatedDigit::EVENT_ROLL_STARTED, Message(this, &UIAnimatedNumber::OnDigitStarted));
    digit->AddEvent(UIAnimatedDigit::EVENT_ROLL_ENDED, Message(this, &UIAnimatedNumber::OnDigitEnded));
}

void UIAnimatedNumber::SetValue(uint32_t newValue)
{
    value = newValue;
    // Zero still needs one digit. 1234 leaves 123, 12 and 1 in turn, which makes 4.
    unsigned count = 1;
    for (uint32_t rest = newValue / 10; rest > 0; rest /= 10)
    {
        ++count;
    }
    if (digits.size() < count)
    {
        while (digits.size() < count)
        {
            const auto digit = MakeRef<UIAnimatedDigit>();
            digit->SetName(NumberedName("Digit%d", static_cast<unsigned>(digits.size())));
            digit->SetAnchor(Anchor::VCenter, 0.0f, false);
            AddDigit(digit.Get());
        }
        ApplyAlignSettingsForChildren();
    }
    digitCount = count;

    float x = 0.0f;
    // Runs from the highest digit at the left down to the units. With wheels 14 wide, 1234567 has
    // its 1 at 0 and its 2 at 14 + 9 = 23, and the whole width is 7 * 14 + 2 * 9 = 116.
    for (unsigned index = count; index-- > 0;)
    {
        UIAnimatedDigit* digit = digits[index].Get();
        digit->SetVisible(true);
        digit->SetPosition(Vector2(x, digit->GetPosition().y));
        x += digit->GetSize().x;
        if (index > 0 && index % 3 == 0)
        {
            x += kGroupGap;
        }
    }
    // Units first, matching the index: 305 gives 5 to index 0, 0 to index 1 and 3 to index 2.
    uint32_t rest = newValue;
    for (unsigned index = 0; index < count; ++index, rest /= 10)
    {
        digits[index]->SetValue(static_cast<uint8_t>(rest % 10));
    }
    SetSize(Vector2(x, GetSize().y));
}

void UIAnimatedNumber::StartAnimation(float wait, float spread)
{
    // Puts the wheels on the digits of the value first, since each roll takes its target from
    // there.
    SetValue(value);
    for (unsigned index = 0; index < digitCount; ++index)
    {
        digits[index]->SetAnimationSpeed(kRollSpeed);
    }
    stopSpread = spread;
    waitTimer.Start(wait, false, Timer::Callback([this](Timer*, float) { ScheduleStops(); }));
    for (unsigned index = 0; index < digitCount; ++index)
    {
        digits[index]->StartAnimation();
    }
}

void UIAnimatedNumber::ScheduleStops()
{
    for (unsigned index = 0; index < digitCount; ++index)
    {
        // A track for each wheel lets the waits run side by side instead of adding up. A spread of
        // 2 seconds over 4 digits asks them to stop after 0, 0.5, 1 and 1.5 seconds.
        const int32 track = static_cast<int32>(index) + 1;
        WaitAnimation(stopSpread * static_cast<float>(index) / static_cast<float>(digitCount), track);
        // The queued call holds its own reference, so the digit is still there when it runs.
        const RefPtr<UIAnimatedDigit> digit = digits[index];
        CallAnimation([digit] { digit->StopAnimation(false); }, track);
    }
}

void UIAnimatedNumber::StopAnimation()
{
    for (unsigned index = 0; index < digitCount; ++index)
    {
        digits[index]->StopAnimation(true);
    }
    // Both are needed: the timer could still queue new stops, and stops already queued no longer
    // depend on it.
    waitTimer.Stop();
    StopAnimations();
}

void UIAnimatedNumber::OnDigitStarted(BaseObject*, void*, void*)
{
    ++rollingCount;
}

void UIAnimatedNumber::OnDigitEnded(BaseObject*, void*, void*)
{
    --rollingCount;
}

void UIAnimatedNumber::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // Drops the references only; the copied children are found again below by the names of the
    // source's digits.
    digits.clear();
    const auto* number = dynamic_cast<UIAnimatedNumber*>(source);
    if (!number)
    {
        return;
    }
    value = number->value;
    digitCount = number->digitCount;
    rollingCount = number->rollingCount;
    for (const RefPtr<UIAnimatedDigit>& sourceDigit : number->digits)
    {
        const RefPtr<UIAnimatedDigit> copy(FindByName<UIAnimatedDigit>(sourceDigit->GetName(), false));
        if (!copy)
        {
            continue;
        }
        // Removed and added again so that the digit passes through AddDigit and reports to this
        // number. The local reference keeps it alive in between.
        RemoveControl(copy.Get());
        AddDigit(copy.Get());
    }
    ApplyAlignSettingsForChildren();
}
