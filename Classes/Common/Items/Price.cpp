/*
 * Adds, scales and stores prices, each currency on its own. Results are calculated in floating
 * point and pass through `Saturate` on their way back to integers, so that no sum or product turns
 * into the marker for an unset amount. The free operators change a copy and leave their arguments
 * as they were.
 */
#include "Classes/Common/Items/Price.h"

#include "Classes/Common/Items/ItemArchiveKey.h"
#include "Engine/Core/Data/KeyedArchive.h"

#include <algorithm>
#include <cmath>

namespace
{
/// An amount must neither wrap round nor reach the value that means "not sold".
int32_t Saturate(double amount)
{
    // This is 2147483646, one below the marker. NaN needs its own test, since `clamp` would pass
    // it on and its conversion to an integer is undefined.
    constexpr double LARGEST = Unset::INT - 1;
    return std::isnan(amount) ? 0 : static_cast<int32_t>(std::clamp(amount, -LARGEST, LARGEST));
}

void Add(int32_t& amount, int32_t other)
{
    if (IsSet(other))
    {
        // An unset amount counts as 0 here: unset plus 5 is 5. Two unset amounts stay unset,
        // because the test above skips the addition.
        amount = Saturate(static_cast<double>(OrZero(amount)) + other);
    }
}

template <typename Real>
void Multiply(int32_t& amount, Real factor)
{
    if (IsSet(amount))
    {
        // Counts are multiplied in `double`; a `float` factor works in `float`, which holds every
        // integer only up to 16777216.
        amount = Saturate(static_cast<Real>(amount) * factor);
    }
}
} // namespace

Price& Price::operator+=(const Price& other)
{
    Add(credits, other.credits);
    Add(gold, other.gold);
    return *this;
}

Price& Price::operator*=(int32_t count)
{
    Multiply<double>(credits, count);
    Multiply<double>(gold, count);
    return *this;
}

Price& Price::operator*=(float factor)
{
    Multiply(credits, factor);
    Multiply(gold, factor);
    return *this;
}

bool Price::Load(const Pelma::KeyedArchive* archive, int32_t index)
{
    if (!archive)
    {
        return false;
    }
    credits = archive->GetInt32(ItemArchiveKey(index, "credits"));
    gold = archive->GetInt32(ItemArchiveKey(index, "gold"));
    return true;
}

bool Price::Save(Pelma::KeyedArchive* archive, int32_t index) const
{
    if (!archive)
    {
        return false;
    }
    archive->SetInt32(ItemArchiveKey(index, "credits"), credits);
    archive->SetInt32(ItemArchiveKey(index, "gold"), gold);
    return true;
}

Price operator+(Price left, const Price& right)
{
    return left += right;
}

Price operator*(Price price, int32_t count)
{
    return price *= count;
}

Price operator*(int32_t count, Price price)
{
    return price *= count;
}

Price operator*(Price price, float factor)
{
    return price *= factor;
}

Price operator*(float factor, Price price)
{
    return price *= factor;
}
