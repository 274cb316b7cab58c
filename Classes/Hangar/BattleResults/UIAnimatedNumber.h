#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Render/Gpu/RenderResource.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Pelma
{
class Sprite;
}

/// The ten digit images, drawn once from the bold 25 font and shared by every rolling digit that exists.
class DigitSpitesHolder final : public Pelma::RenderResource
{
public:
    /// The holder of the living digits, built (and its images drawn) for the first of them.
    static Pelma::RefPtr<DigitSpitesHolder> Acquire();

    /// Draws the images again; digits keep their sprite objects after the first time.
    void PrepareSprites();
    /// The images must be drawn again, as after the textures were lost: they are, on the main thread's next round.
    void Invalidate() override;

    Pelma::Sprite* GetSprite(uint8_t digit) const { return sprites[digit % 10].Get(); }
    const Pelma::Vector2& GetOffset(uint8_t digit) const { return offsets[digit % 10]; }
    /// Per axis the largest text size plus image offset of the ten digits: the size of a digit control.
    const Pelma::Vector2& GetMaxSize() const { return maxSize; }

    ~DigitSpitesHolder() override;

private:
    std::array<Pelma::RefPtr<Pelma::Sprite>, 10> sprites;
    std::array<Pelma::Vector2, 10> offsets;
    Pelma::Vector2 maxSize;
};

/// A cell that draws its background's sprite moved by an offset inside its rectangle.
class UIControlWithTextSprite final : public Pelma::UIControl
{
public:
    UIControlWithTextSprite();

    void SetDrawOffset(const Pelma::Vector2& offset) { drawOffset = offset; }
    const Pelma::Vector2& GetDrawOffset() const { return drawOffset; }

    void CopyDataFrom(Pelma::UIControl* source) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    Pelma::Vector2 drawOffset;
};

/// One counter wheel: two cells, the current digit and the next above it, that move down while it rolls.
class UIAnimatedDigit final : public Pelma::UIControl
{
public:
    static constexpr int32_t EVENT_ROLL_STARTED = 11;
    static constexpr int32_t EVENT_ROLL_ENDED = 12;

    UIAnimatedDigit();
    ~UIAnimatedDigit() override;

    /// Shows `value` at rest without changing whether the digit rolls.
    void SetValue(uint8_t value);
    uint8_t GetValue() const { return target; }
    /// The digit in the lower cell right now.
    uint8_t GetShownDigit() const { return current; }
    bool IsAnimating() const { return animating; }

    /// Units per second that the cells move down while rolling.
    void SetAnimationSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    void StartAnimation();
    /// At once, silently; or by rolling on from the digit before the target until it is reached.
    void StopAnimation(bool immediately);
    void FinishAnimation();

    void Update(float timeElapsed) override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override {}

private:
    void FindCells();
    void SetDigitSprites();
    void PutCellsAtRest();

    Pelma::RefPtr<DigitSpitesHolder> holder;
    Pelma::RefPtr<UIControlWithTextSprite> cells[2]; // "Value0" above, "Value1" showing the current digit
    bool animating = false;
    bool stopRequested = false;
    uint8_t target = 0;
    uint8_t current = 0;
    float speed = 0.0f;
};

/// A non-negative whole number as a row of rolling digits in groups of three, which come to rest units first.
class UIAnimatedNumber final : public Pelma::UIControl
{
public:
    UIAnimatedNumber();
    ~UIAnimatedNumber() override;

    void Reset();
    void SetValue(uint32_t value);
    uint32_t GetValue() const { return value; }
    unsigned GetDigitCount() const { return digitCount; }
    /// Digits that have started and not yet come to rest.
    int32_t GetRollingCount() const { return rollingCount; }
    const std::vector<Pelma::RefPtr<UIAnimatedDigit>>& GetDigits() const { return digits; }

    /// Every digit rolls; after `wait` seconds they stop one by one over `spread` seconds, units first.
    void StartAnimation(float wait, float spread);
    /// Every digit rests on its value at once and no pending stop arrives.
    void StopAnimation();

    void AddDigit(UIAnimatedDigit* digit);

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override {}

private:
    void OnDigitStarted(Pelma::BaseObject*, void*, void*);
    void OnDigitEnded(Pelma::BaseObject*, void*, void*);
    void ScheduleStops();
    void ReleaseDigits();

    std::vector<Pelma::RefPtr<UIAnimatedDigit>> digits; // index 0 is the units digit
    Timer waitTimer;
    float stopSpread = 0.0f;
    uint32_t value = 0;
    unsigned digitCount = 0;
    int32_t rollingCount = 0;
};
