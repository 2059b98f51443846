/*
 * Builds a small skinned glTF model out of constants, either as a document with separate buffer
 * and picture files or packed into one .glb. Both forms start from the same JSON document and the
 * same generated bytes; the .glb form rewrites the parts of the document that say where the bytes
 * are. The document states offsets and lengths by hand, so a change to the buffer's layout must be
 * made in both places.
 */
#include "support/engine/models.h"

#include <nlohmann/json.hpp>

#include "platform/engine/render/image.h"

namespace lantern {
namespace {

// View 0 interleaves position and texture coordinates at 20 bytes a corner. View 1 starts at byte
// 80 and holds weights at 0, joints at 16, indices at 32 and matrices at 44. That is 44 + 2 * 64 =
// 172 bytes, and 80 + 172 = 252 in all.
constexpr const char* flagDocument = R"({
  "asset": {"version": "2.0"},
  "nodes": [
    {"name": "cloth", "mesh": 0, "skin": 0},
    {"name": "pole", "children": [2]},
    {"name": "tip", "translation": [0, 2, 0]},
    {"name": "stone", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678]}
  ],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 5}],
  "meshes": [{"name": "sheet", "primitives": [
    {"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "WEIGHTS_0": 2, "JOINTS_0": 3}, "indices": 4, "material": 0}
  ]}],
  "materials": [{"name": "dye", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                 "extensions": {"KHR_materials_unlit": {}}}],
  "textures": [{"source": 0, "sampler": 0}],
  "samplers": [{"magFilter": 9728}],
  "images": [{"uri": "../dye.png"}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"},
    {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
    {"bufferView": 1, "byteOffset": 16, "componentType": 5121, "count": 4, "type": "VEC4"},
    {"bufferView": 1, "byteOffset": 32, "componentType": 5123, "count": 6, "type": "SCALAR"},
    {"bufferView": 1, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "MAT4"}
  ],
  "bufferViews": [{"buffer": 0, "byteLength": 80, "byteStride": 20}, {"buffer": 0, "byteOffset": 80, "byteLength": 172}],
  "buffers": [{"uri": "flag.bin", "byteLength": 252}]
})";

template <class Number>
std::string Bytes(std::initializer_list<Number> numbers) {
    // Copies the numbers as they lie in memory, which matches glTF's byte order only on a
    // little-endian machine.
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(Number)};
}

std::string FlagBuffer() {
    const auto corners = Bytes<float>({0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 2, 0, 1, 0, 0, 2, 0, 0, 0});
    // Each number is one corner's four bytes: 255 reads as (255, 0, 0, 0), the full weight on the
    // first of its joints.
    const auto weights = Bytes<uint32_t>({255, 255, 255, 255});
    const auto joints = Bytes<uint32_t>({0, 0, 1, 1});
    const auto indices = Bytes<uint16_t>({0, 1, 2, 0, 2, 3});
    const auto poleBinding = Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const auto tipBinding = Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1});
    return corners + weights + joints + indices + poleBinding + tipBinding;
}

std::string FlagPicture() {
    Image picture(1, 2, {0, 0, 1});
    picture.Set(0, 0, {1, 0, 0});
    return picture.ToPng();
}

// The stored length counts the padding: 5 bytes grow to (5 + 3) / 4 * 4 = 8.
std::string Chunk(const std::string& kind, std::string bytes, char padding) {
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return Bytes({static_cast<uint32_t>(bytes.size())}) + kind + bytes;
}

}  // namespace

ArchiveEntries FlagModel(const std::string& changes) {
    return {{"models/flag.gltf", nlohmann::json::parse(flagDocument).patch(nlohmann::json::parse(changes)).dump()},
            {"models/flag.bin", FlagBuffer()},
            {"dye.png", FlagPicture()}};
}

std::string BinaryFlagModel() {
    const std::string buffer = FlagBuffer() + FlagPicture();
    auto document = nlohmann::json::parse(flagDocument);
    // A buffer without a uri is the binary chunk of the .glb, so the entry is replaced as a whole.
    document["buffers"][0] = {{"byteLength", buffer.size()}};
    // The document has two views, so index 2 appends a third, for the picture behind the model's
    // 252 bytes.
    document["bufferViews"][2] = {
        {"buffer", 0}, {"byteOffset", FlagBuffer().size()}, {"byteLength", FlagPicture().size()}};
    document["images"][0] = {{"bufferView", 2}, {"mimeType", "image/png"}};
    // The explicit length of 4 keeps the NUL that ends the chunk's name.
    const std::string chunks = Chunk("JSON", document.dump(), ' ') + Chunk({"BIN\0", 4}, buffer, '\0');
    constexpr uint32_t headerSize = 12;
    return "glTF" + Bytes({2U, headerSize + static_cast<uint32_t>(chunks.size())}) + chunks;
}

}  // namespace lantern
