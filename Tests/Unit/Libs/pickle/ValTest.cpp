/*
 * Exercises the dynamic value type by building values from literals, reading them back through
 * conversions, lookups and repr, and comparing the results. Scalars convert leniently, while a
 * failed lookup or a container read as a number throws. The later tests cover references held
 * during changes, empty containers and an in-place conversion to plainer kinds.
 */
#include "Libs/pickle/Val.h"

#include "Libs/pickle/BigInt.h"

#include <gtest/gtest.h>

using namespace OC;

namespace
{

TEST(Val, ScalarsAlwaysConvertAndContainersAreNoNumbers)
{
    EXPECT_EQ(None.as<int>(), 0);
    EXPECT_EQ(None.as<std::string>(), "None");
    EXPECT_EQ(Val(-2.9).as<int>(), -2);
    // Narrowing wraps modulo 256, so 300 gives 300 - 256 = 44.
    EXPECT_EQ(Val(300).as<uint8_t>(), 44);
    EXPECT_EQ(Val("-12abc").as<int>(), -12);
    EXPECT_EQ(Val("abc").as<double>(), 0.0);
    EXPECT_EQ(Val(true).as<std::string>(), "True");
    EXPECT_EQ(Val(UINT64_MAX).as<std::string>(), "18446744073709551615");
    // The number is 2^64 + 5, so its low 64 bits are 5.
    EXPECT_EQ(Val(BigInt::fromDecimal("18446744073709551621")).as<uint64_t>(), 5u);
    EXPECT_FALSE(Val(Arr()).as<bool>());
    EXPECT_FALSE(Val(true).isNumeric());
    EXPECT_THROW(Val(Arr()).as<int>(), std::exception);
}

TEST(Val, LookupsThrowForWhatIsNotThere)
{
    // Integer 0 and string "0" are separate keys. A lookup ignores integer width, but false does
    // not find 0.
    const Val value = Tab{{uint8_t{0}, "number"}, {"0", Tup{5}}};
    EXPECT_EQ(value[int64_t{0}], "number");
    EXPECT_EQ(value["0"][0], 5);
    EXPECT_TRUE(value.get(false).isNone());
    EXPECT_EQ(value.get("x", ""), "");
    EXPECT_THROW(value["x"], std::exception);
    EXPECT_THROW(value["0"][1], std::exception);
    EXPECT_THROW(value["0"][-1], std::exception);
    EXPECT_THROW(value[0][0], std::exception);
    EXPECT_EQ(value["0"].items().at(0).key, "0");
    EXPECT_TRUE(value[0].items().empty());
}

TEST(Val, DictionariesKeepOrderAndReferencesWhileTheyGrowAndShrink)
{
    Val value = Tab();
    // This reference must survive 1000 insertions and 998 removals, since it is written through
    // afterwards.
    Val& first = value[1000];
    for (int key = 999; key >= 0; --key)
    {
        value[key] = key;
    }
    for (int key = 1; key < 999; ++key)
    {
        ASSERT_TRUE(value.tab().remove(key));
        ASSERT_EQ(value.at(key + 1), key + 1);
    }
    first = Arr{1};

    const Val copy = value;
    first[0] = 2;
    EXPECT_EQ(copy.repr(), "{1000: [1], 999: 999, 0: 0}");

    // The source lives inside the value being overwritten, so assignment must keep it alive until
    // it is taken.
    value = value[1000];
    EXPECT_EQ(value.repr(), "[2]");
}

TEST(Val, EmptyContainersComeOfEveryContainerKindOnly)
{
    for (const Val::Kind kind :
         {Val::Kind::Tab, Val::Kind::OTab, Val::Kind::Tup, Val::Kind::Arr, Val::Kind::NumericArray})
    {
        const Val empty = Val::emptyOf(kind);
        EXPECT_EQ(empty.kind(), kind);
        EXPECT_EQ(empty.entries(), 0u);
    }
    EXPECT_EQ(Val::emptyOf(Val::Kind::OTab).repr(), "{}");
    EXPECT_EQ(Val::emptyOf(Val::Kind::Tup).repr(), "()");
    for (const Val::Kind kind : {Val::Kind::None, Val::Kind::Int, Val::Kind::String, Val::Kind::BigInt})
    {
        EXPECT_THROW(Val::emptyOf(kind), std::exception);
    }
}

TEST(Val, ConvertsToThePlainKinds)
{
    Val value = OTab{{"a", Tup{BigInt::fromDecimal("100000000000000000000")}}};
    ConvertAllOTabTupBigIntToTabArrStr(value);
    EXPECT_EQ(value, Val(Tab{{"a", Arr{"100000000000000000000"}}}));
}

} // namespace
