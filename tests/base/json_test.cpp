/*
 * Reads a small described type from JSON text and checks both the values and the error messages.
 * The Boost descriptions supply the names of members, bases and enumerators, so a field left out
 * of them cannot be read.
 */
#include "base/json_reader.h"
#include "support/base/errors.h"

namespace lantern {
namespace {

BOOST_DEFINE_ENUM_CLASS(Fuel, Oil, Wax)

struct Light {
    // Keeps 7 when the text has no range, and its type sets the limit that makes 256 an error.
    uint8_t range = 7;
};
BOOST_DESCRIBE_STRUCT(Light, (), (range))

struct Lamp : Light {
    Fuel fuel = Fuel::Oil;
    List<Vec2> spots;
    OrderedMap<std::string, Light> spares;

    Color Tint() const { return stored; }
    void SetTint(Color value) { stored = value; }
    // Listed among the fields below, so a "tint" in the text goes through SetTint and lands in
    // stored, which is not listed itself.
    static constexpr Property tint{&Lamp::Tint, &Lamp::SetTint};

    Color stored;
};
BOOST_DESCRIBE_STRUCT(Lamp, (Light), (fuel, spots, spares, tint))

Lamp ReadLamp(std::string_view text) {
    return JsonAs<Lamp>(Json::Parse(text, "lamp.json"));
}

TEST(Json, FillsFieldsPropertiesAndBasesByName) {
    const Lamp lamp =
        ReadLamp(R"({"fuel": "Wax", "spots": [[1, 2]], "tint": "#FF0000", "spares": {"a": {"range": 2}}})");
    EXPECT_EQ(lamp.range, 7);
    EXPECT_EQ(lamp.fuel, Fuel::Wax);
    EXPECT_EQ(lamp.spots[0], Vec2(1, 2));
    EXPECT_EQ(lamp.stored, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lamp.spares.At("a").range, 2);
}

TEST(Json, ErrorsNameTheFileAndThePlace) {
    // The place is a path from the root with indexes from zero: the second number of the first
    // spot is /spots/0/1.
    EXPECT_ERROR(ReadLamp(R"({"spots": [[1, "x"]]})"), "lamp.json: /spots/0/1: expected a number");
    EXPECT_ERROR(ReadLamp(R"({"range": 256})"), "/range: the number is out of range");
    EXPECT_ERROR(ReadLamp(R"({"fuel": "Gas"})"), "/fuel: expected a member of Fuel");
    EXPECT_ERROR(ReadLamp(R"({"wick": 1})"), "/wick: Lamp has no such field");
    EXPECT_ERROR(ReadLamp("{\n\"fuel\""), "lamp.json: parse error at line 2");
    // Deep nesting has to end in an error before recursion can exhaust the stack.
    EXPECT_ERROR(ReadLamp(std::string(1000, '[')), "nested more than");
}

}  // namespace
}  // namespace lantern
