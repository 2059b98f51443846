/*
 * Reads the basic value types, each from its own JSON form, and reports a bad value at its place
 * in the document. Vectors, rectangles and rotations go through one reader that insists on the
 * exact count and range-checks each number as a float.
 */
#include "base/json_reader.h"

#include <charconv>
#include <cmath>

namespace lantern {
namespace {

template <int count>
glm::vec<count, float> Numbers(const Json& json) {
    const auto items = json.Items();
    if (items.size() != count) json.Fail(fmt::format("expected {} numbers", count));
    glm::vec<count, float> numbers{};
    for (int i = 0; i < count; ++i) FromJson(items[i], numbers[i]);
    return numbers;
}

Color HexColor(const Json& json) {
    // `sizeof` counts the closing null, which stands in for the '#': 7 for "#RRGGBB", which gets
    // an opaque alpha.
    const std::string text = json.Text().size() == sizeof "RRGGBB" ? json.Text() + "FF" : json.Text();
    const char* const end = text.data() + text.size();
    uint32_t rgba = 0;
    if (text.size() != sizeof "RRGGBBAA" || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        json.Fail(R"(expected "#RRGGBB" or "#RRGGBBAA")");
    }
    // The first pair ends up in the top byte: "#FF8000" reads as FF8000FF, giving 255, 128, 0 and
    // 255 before the division.
    return Color::FromVec4(Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0F);
}

}  // namespace

void FromJson(const Json& json, bool& value) {
    value = json.Bool();
}
void FromJson(const Json& json, double& value) {
    value = json.Number();
}
void FromJson(const Json& json, std::string& value) {
    value = json.Text();
}
void FromJson(const Json& json, Vec2& value) {
    value = Numbers<2>(json);
}
void FromJson(const Json& json, Vec3& value) {
    value = Numbers<3>(json);
}
void FromJson(const Json& json, Vec4& value) {
    value = Numbers<4>(json);
}
void FromJson(const Json& json, Quat& value) {
    value = FromEuler(Numbers<3>(json));
}

void FromJson(const Json& json, float& value) {
    // Checked as a double before narrowing, so 1e39 is an error and not an infinity.
    if (std::abs(json.Number()) > std::numeric_limits<float>::max()) json.Fail("the number is out of range");
    value = static_cast<float>(json.Number());
}

void FromJson(const Json& json, Color& value) {
    if (json.IsText()) {
        value = HexColor(json);
    } else {
        // Three numbers get alpha 1; any other count but four fails in `Numbers<4>`.
        value = Color::FromVec4(json.Items().size() == 3 ? Vec4(Numbers<3>(json), 1) : Numbers<4>(json));
    }
}

void FromJson(const Json& json, Rect& value) {
    const Vec4 numbers = Numbers<4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace lantern
