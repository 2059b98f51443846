#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/math.h"

namespace tinygltf {
class Model;
}

namespace lantern {

class Archive;

/// A parsed .gltf or .glb file. Every index in its document comes from outside: use `At`.
class GltfModel {
public:
    struct Node {
        /// Unique among its siblings, and fit for a path.
        std::string name;
        /// -1 for a node at the top.
        int parent = -1;
    };

    static bool IsModelFile(std::string_view entry) { return entry.ends_with(".gltf") || entry.ends_with(".glb"); }
    /// Files that the model names are entries of the same archive, relative to its folder.
    static std::shared_ptr<GltfModel> Load(Archive& archive, const std::string& entry);

    // The file's axes are right-handed. Mirroring x keeps a model upright and facing +z.
    static Vec3 ToOurAxes(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
    static Quat ToOurRotation(Vec4 xyzw) { return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z)); }
    static Mat4 ToOurMatrix(const Mat4& matrix);

    const tinygltf::Model& Document() const { return *document_; }
    const std::vector<Node>& Nodes() const { return nodes_; }
    /// From the root of the model's template.
    std::string PathOf(int node) const;

    /// The numbers of an accessor whose elements have `width` each, unconverted. All are finite.
    std::vector<float> ReadNumbers(int accessor, int width) const;
    /// The same, as elements of `float`, `Vec2`, `Vec3`, `Vec4` or `Mat4`.
    template <class Element>
    std::vector<Element> Read(int accessor) const {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): a `float` element is rightly one number wide
        const std::vector<float> numbers = ReadNumbers(accessor, sizeof(Element) / sizeof(float));
        std::vector<Element> elements(numbers.size() * sizeof(float) / sizeof(Element));
        std::ranges::copy(std::as_bytes(std::span(numbers)), std::as_writable_bytes(std::span(elements)).begin());
        return elements;
    }
    /// The bytes of a picture file.
    std::string_view ImageFile(int image) const;

private:
    void ListNodes();
    std::string_view ViewBytes(int view) const;

    std::shared_ptr<tinygltf::Model> document_;
    std::vector<Node> nodes_;
};

}  // namespace lantern
