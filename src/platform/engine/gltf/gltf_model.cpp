/*
 * Parses a .gltf or .glb entry with tinygltf and gives access to its nodes, numbers and pictures.
 * Load reads the bytes, Parse runs the library with callbacks that lead back into the archive, and
 * ListNodes then names the nodes and checks that they form trees. Numbers are fetched later: Read
 * calls ReadNumbers, which follows an accessor to its view and gets the bytes from ViewBytes.
 * Pictures stay encoded until someone asks ImageFile for them.
 */
#include "platform/engine/gltf/gltf_model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <set>

#include "base/checked.h"
#include "platform/engine/archive/archive.h"

namespace lantern {
namespace {

// Bounds the recursion in PathOf and in the code that builds objects from the tree, and also ends
// the walk around a loop of nodes.
constexpr int deepestNode = 200;
/// The library takes on trust that the last chunk of a .glb has room for its own header.
constexpr size_t chunkHeaderSize = 8;

// Works on the text alone: "models/../textures/a.png" becomes "textures/a.png".
std::string EntryAt(const std::string& path) {
    return std::filesystem::path(path).lexically_normal();
}

/// The library reads through these alone, so that no model reaches a file outside its archive.
tinygltf::FsCallbacks FilesOf(Archive& archive) {
    // The callbacks capture nothing and get the archive back through user_data, so it must outlive
    // the parser that holds them.
    return {.FileExists = [](const std::string& path,
                             void* from) { return static_cast<Archive*>(from)->Has(EntryAt(path)); },
            .ExpandFilePath = [](const std::string& path, void*) { return path; },
            .ReadWholeFile =
                [](std::vector<unsigned char>* bytes, std::string*, const std::string& path, void* from) {
                    const std::string file = static_cast<Archive*>(from)->Read(EntryAt(path));
                    bytes->assign(file.begin(), file.end());
                    return true;
                },
            .user_data = &archive};
}

/// Leaves a picture undecoded. One in a buffer view stays there, since the library has not checked the view's range.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    // ImageFile makes the same test on bufferView to know where the bytes are.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

void Parse(Archive& archive, const std::string& entry, std::string bytes, tinygltf::Model& document) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(FilesOf(archive));
    parser.SetImageLoader(KeepImageFile, nullptr);
    // Taken before the padding goes on, so the library is told the true length and the added zeros
    // are not part of the model.
    const auto size = static_cast<unsigned>(bytes.size());
    bytes.append(chunkHeaderSize, '\0');
    // File names in the model are resolved against this folder: "wood.png" in "models/hall.gltf"
    // is looked up as "models/wood.png".
    const std::string folder = std::filesystem::path(entry).parent_path();
    std::string problem;
    std::string warning;
    const bool parsed = entry.ends_with(".glb")
                            ? parser.LoadBinaryFromMemory(&document, &problem, &warning,
                                                          reinterpret_cast<const uint8_t*>(bytes.data()), size, folder)
                            : parser.LoadASCIIFromString(&document, &problem, &warning, bytes.data(), size, folder);
    if (!parsed) throw Error("the model is damaged: {}", problem.substr(0, problem.find('\n')));
}

// Copies the bytes out instead of casting the pointer, since a number in the buffer need not be
// aligned for its type.
template <class Stored>
float NumberAt(const char* bytes, bool normalized) {
    Stored value{};
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Integers always pass; this stops the NaN and infinity that a stored float can hold.
    if (!std::isfinite(number)) throw Error("an accessor holds {}", number);
    if (!normalized || std::is_floating_point_v<Stored>) return number;
    // Scales by the type's largest value: an unsigned byte 51 becomes 0.2. Signed types reach one
    // step further down, so -128 / 127 is clamped to -1.
    return std::max(number / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0F);
}

// Chooses the conversion once for an accessor; ReadNumbers then calls it for each number.
auto NumberReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>;
        default: throw Error("there are no numbers of type {}", componentType);
    }
}

}  // namespace

std::shared_ptr<GltfModel> GltfModel::Load(Archive& archive, const std::string& entry) {
    // Stands outside the try, so an error from this read passes on as it is.
    std::string bytes = archive.Read(entry);
    auto model = std::make_shared<GltfModel>();
    model->document_ = std::make_shared<tinygltf::Model>();
    try {
        Parse(archive, entry, std::move(bytes), *model->document_);
        model->ListNodes();
    } catch (const std::exception& error) {
        throw Error("{}: {}", archive.Place(entry), error.what());
    }
    return model;
}

// The mirror is its own inverse, so the product goes into the file's axes, applies the matrix and
// comes back. A move by (1, 2, 3) becomes (-1, 2, 3), a scale stays as it is, and the determinant
// keeps its sign.
Mat4 GltfModel::ToOurMatrix(const Mat4& matrix) {
    Mat4 mirror{1};
    mirror[0].x = -1;
    return mirror * matrix * mirror;
}

void GltfModel::ListNodes() {
    const auto count = static_cast<int>(document_->nodes.size());
    nodes_.resize(count);
    for (int i = 0; i < count; ++i) {
        for (const int child : document_->nodes[i].children) {
            // The old parent is -1 the first time a child is claimed. Anything else means a second
            // claim, even by the same parent.
            if (std::exchange(At(nodes_, child).parent, i) >= 0) throw Error("node {} has two parents", child);
        }
    }
    std::set<std::pair<int, std::string>> taken;
    for (int i = 0; i < count; ++i) {
        int depth = 0;
        // Counts the node and all above it. A loop has no top, so its count passes the limit and
        // throws as well.
        for (int above = i; above >= 0; above = nodes_[above].parent) {
            if (++depth > deepestNode) throw Error("node {} lies too deep, or below itself", i);
        }
        std::string& name = nodes_[i].name = document_->nodes[i].name;
        // PathOf joins names with a slash, so a name may not contain one.
        std::ranges::replace(name, '/', '_');
        // An unnamed node 3 becomes "node3". If a sibling already has the name "arm", node 7
        // becomes "arm_7", and the suffix is repeated until the name is free.
        if (name.empty()) name = fmt::format("node{}", i);
        while (!taken.emplace(nodes_[i].parent, name).second) name += fmt::format("_{}", i);
    }
}

// Recurses up to the top node; ListNodes has ruled out loops by then.
std::string GltfModel::PathOf(int node) const {
    const auto& [name, parent] = At(nodes_, node);
    return parent < 0 ? name : PathOf(parent) + '/' + name;
}

std::string_view GltfModel::ViewBytes(int view) const {
    const auto& range = At(document_->bufferViews, view);
    const auto& buffer = At(document_->buffers, range.buffer).data;
    // Subtracts instead of adding offset and length, since a huge sum could wrap around. The first
    // test keeps the subtraction from going below zero. With 100 bytes and an offset of 40, a
    // length of 61 fails.
    if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset) {
        throw Error("view {} lies outside its buffer", view);
    }
    // The view points into the document, so it lasts no longer than the model.
    return {reinterpret_cast<const char*>(buffer.data()) + range.byteOffset, range.byteLength};
}

std::vector<float> GltfModel::ReadNumbers(int accessor, int width) const {
    const auto& layout = At(document_->accessors, accessor);
    if (layout.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", accessor);
    if (tinygltf::GetNumComponentsInType(layout.type) != width) {
        throw Error("accessor {} should have {} numbers to an element", accessor, width);
    }
    // Comes before the size is asked for, because it throws for an unknown type, for which the
    // library gives no usable size.
    const auto read = NumberReader(layout.componentType);
    const std::string_view bytes = ViewBytes(layout.bufferView);
    const size_t numberSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    const size_t elementSize = numberSize * width;
    // A stride of 0 means that elements are packed, so it becomes the element's size. Three floats
    // take 12 bytes; with a stride of 32 they start at 0, 32, 64. ViewBytes has already checked
    // the view's index.
    const size_t stride = std::max(document_->bufferViews[layout.bufferView].byteStride, elementSize);

    std::vector<float> numbers;
    for (size_t element = 0, at = layout.byteOffset; element < layout.count; ++element, at += stride) {
        // Checked for each element before it is read. The last one needs room for itself but not
        // for a full stride.
        if (at > bytes.size() || elementSize > bytes.size() - at)
            throw Error("accessor {} overruns its view", accessor);
        for (int i = 0; i < width; ++i) numbers.push_back(read(&bytes[at + i * numberSize], layout.normalized));
    }
    return numbers;
}

std::string_view GltfModel::ImageFile(int image) const {
    const auto& source = At(document_->images, image);
    if (source.bufferView >= 0) return ViewBytes(source.bufferView);
    if (source.image.empty()) throw Error("the image \"{}\" is missing", source.uri);
    return {reinterpret_cast<const char*>(source.image.data()), source.image.size()};
}

}  // namespace lantern
