/*
 * Parses a text into one immutable tree and hands out light handles, each a pointer to a node plus
 * a share in the whole document. Any handle therefore keeps the entire tree alive, and node
 * addresses stay valid while one exists. The typed readers check the node's kind first and report
 * a mismatch through `Fail`, which finds the node's path by comparing addresses from the root
 * down.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace lantern {
namespace {

using Node = nlohmann::ordered_json;

/// Readers recurse, so a document may not nest without end.
constexpr int maxDepth = 256;

const Node& NodeAt(const void* node) {
    return *static_cast<const Node*>(node);
}

/// The path from `from` down to `target`. It is only needed for errors, so it is searched for and not carried along.
std::optional<std::string> PathTo(const Node& from, const void* target) {
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items()) {
        // List items have their index as key, so the range of the first of several lamps reads
        // "/lamps/0/range".
        if (const auto rest = PathTo(member.value(), target)) return fmt::format("/{}{}", member.key(), *rest);
    }
    return std::nullopt;
}

}  // namespace

struct Json::Document {
    std::string file;
    Node root;
};

Json Json::Parse(std::string_view text, std::string file) {
    // This throws `Error`, which is no `Node::exception`, so it passes the handler below
    // unchanged.
    const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
        if (depth > maxDepth) throw Error("{}: nested more than {} deep", file, maxDepth);
        return true;
    };
    try {
        Node root = Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        const auto document = std::make_shared<const Document>(Document{std::move(file), std::move(root)});
        // The root's address is taken only after the tree has moved into the shared document; the
        // local `root` dies on return.
        return {document, &document->root};
    } catch (const Node::exception& error) {
        const std::string_view problem = error.what();
        // The library's messages open with a bracketed identifier; this skips it and the space
        // after it. `file` is still intact here, because parsing throws before it is moved.
        throw Error("{}: {}", file, problem.substr(problem.find(']') + 2));
    }
}

bool Json::IsNull() const {
    return NodeAt(node_).is_null();
}
bool Json::IsNumber() const {
    return NodeAt(node_).is_number();
}
bool Json::IsText() const {
    return NodeAt(node_).is_string();
}
bool Json::IsArray() const {
    return NodeAt(node_).is_array();
}
bool Json::IsObject() const {
    return NodeAt(node_).is_object();
}

bool Json::Bool() const {
    if (!NodeAt(node_).is_boolean()) Fail("expected true or false");
    return NodeAt(node_).get<bool>();
}

int64_t Json::Integer() const {
    const Node& node = NodeAt(node_);
    if (!node.is_number_integer()) Fail("expected a whole number");
    // Whole numbers above the signed range are held as unsigned: 9223372036854775808 is refused
    // here instead of turning negative.
    if (node.is_number_unsigned() && !std::in_range<int64_t>(node.get<uint64_t>())) Fail("the number is too large");
    return node.get<int64_t>();
}

double Json::Number() const {
    if (!IsNumber()) Fail("expected a number");
    return NodeAt(node_).get<double>();
}

// The reference points into the tree, so it lasts only while some handle of this document does.
const std::string& Json::Text() const {
    if (!IsText()) Fail("expected a text");
    return NodeAt(node_).get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Json> items;
    for (const Node& item : NodeAt(node_)) items.push_back({document_, &item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : NodeAt(node_).items())
        members.emplace_back(member.key(), Json(document_, &member.value()));
    return members;
}

// A member whose value is null still counts as found; only a missing key gives nothing.
std::optional<Json> Json::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = NodeAt(node_).find(key);
    if (found == NodeAt(node_).end()) return std::nullopt;
    return Json(document_, &*found);
}

Json Json::At(std::string_view key) const {
    if (auto member = Find(key)) return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

std::string Json::Placed(std::string_view problem) const {
    const std::string place = PathTo(document_->root, node_).value_or("");
    return fmt::format("{}: {}: {}", document_->file, place.empty() ? "/" : place, problem);
}

void Json::Fail(std::string_view problem) const {
    throw Error("{}", Placed(problem));
}

}  // namespace lantern
