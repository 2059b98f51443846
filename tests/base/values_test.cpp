/*
 * Checks the small value helpers at their edges: number casts, integer division, parsing, text
 * filling, UTF-8 and rotations.
 */
#include <climits>

#include "base/checked.h"
#include "base/math.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/utf8.h"
#include "support/base/errors.h"

namespace lantern {
namespace {

TEST(Checked, CastsAndDivisionsAreNeverUndefined) {
    EXPECT_EQ(Truncate(-2.9), -2);
    // The fraction is dropped before the range is checked, so this still fits, while 2147483648.0
    // does not.
    EXPECT_EQ(Truncate(2147483647.5), INT_MAX);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(12.5), 12);
    EXPECT_ERROR(Truncate(2147483648.0), "does not fit");
    EXPECT_ERROR(Truncate<int64_t>(0x1p63), "does not fit");
    EXPECT_ERROR(Truncate(NAN), "does not fit");
    // The true quotient, 2147483648, does not fit in an int, so the result wraps.
    EXPECT_EQ(Divide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Remainder(-7, 2), -1);
    EXPECT_ERROR(Remainder(1, 0), "divided by zero");
}

TEST(Parse, TakesWholeNumbersOnly) {
    EXPECT_EQ(TryParse(" 12 "), 12);
    EXPECT_EQ(TryParse("+5"), 5);
    EXPECT_EQ(TryParse<float>("-6.5"), -6.5F);
    for (const char* bad : {"", "+", "+-1", "1.5", "1 2", "2147483648"}) EXPECT_FALSE(TryParse(bad)) << bad;
}

TEST(Text, FillsPlacesAsPlainText) {
    // One pass only: the "{1}" put in for {0} is not filled again. Places without an argument and
    // stray braces stay as they are.
    EXPECT_EQ(FillText("{1}{0} {2} {x} {{0} {", "{1}", 7), "7{1} {2} {x} {{1} {");
    EXPECT_THAT(Split(";a;", ';'), testing::ElementsAre("", "a", ""));
}

TEST(Utf8, RoundTripsAndSurvivesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("aé灯😀"), U"aé灯😀");
    EXPECT_EQ(EncodeUtf8(U"aé灯😀"), "aé灯😀");
    EXPECT_EQ(Utf16Length("a灯😀"), 4);
    // Each bad byte gets its own replacement character, even the two that begin a longer sequence
    // and break off.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE7\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Math, AnglesFollowOurAxes) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * axisForward).x, 1, 1e-5);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * axisForward).y, -1, 1e-5);
    // A pitch of 90 makes yaw and roll turn about the same axis. The last case expects all of that
    // turn as yaw, with a roll of 0.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 0, 359), Vec3(90, 45, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01);
    }
    EXPECT_LT(glm::distance(ToEuler(LookRotation({-1, 0, 0})), Vec3(0, 270, 0)), 0.01);
    // Looking straight up leaves no sideways direction to derive from the up axis, and still has
    // to give a valid rotation.
    EXPECT_NEAR((LookRotation(axisUp) * axisForward).y, 1, 1e-5);
}

}  // namespace
}  // namespace lantern
