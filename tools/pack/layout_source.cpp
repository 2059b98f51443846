/*
 * Turns the JSON source of a window into a tree of CtrlInfo nodes with their keys filled in.
 * ReadLayoutSource wraps the root in a Node, which stacks it over its parts, reads the header
 * fields and hands the tree to a NodeReader. Read checks a node's fields, works out its Place,
 * reads the children with that Place as their parent, and only then lets PutKeys fill the keys,
 * since some defaults need the finished node. Position, rotation, depth and atlas are handed down
 * through Place.
 */
#include "pack/layout_source.h"

#include <algorithm>

#include "base/json_reader.h"
#include "base/parse.h"

namespace lantern::pack {
namespace {

/// How far a control lies above its parent, unless it says: room for the parts of any control.
constexpr int depthStep = 5;
// Used when neither the node nor its kind gives a size: a bare GUI_SPRITE gets a MOVE of 100 by
// 100.
constexpr Vec2 defaultSize{100, 100};
constexpr int deepestNesting = 100;

// Allowed at the root only: Read gets an empty list for children, so a "template" in a child is an
// unknown key.
constexpr std::string_view headerFields[] = {"template", "background", "record", "preloads"};
// Allowed for every kind, so these need no entry in the defaults.
constexpr std::string_view nodeFields[] = {"name",   "kind",     "at",   "angle", "size", "depth", "atlas",
                                           "script", "children", "SHOW", "BIND",  "CALL", "from"};

template <class T>
T As(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

/// z may be left out, and is then that of `usual`.
Vec3 AsVector(const Json& json, Vec3 usual = {}) {
    return json.IsArray() && json.Items().size() == 2 ? Vec3(As<Vec2>(json), usual.z) : As<Vec3>(json);
}

/// A node laid over the part that it is made `from`, which may be made from another.
class Node {
public:
    Node(const Json& own, const std::optional<Json>& parts) : layers_{own} {
        while (const auto from = layers_.back().Find("from")) {
            const auto part = parts ? parts->Find(from->Text()) : std::nullopt;
            // Has to come before the next check, which dereferences `parts`: without parts, each
            // `from` ends here.
            if (!part) from->Fail("there is no such part");
            // A chain without repeats holds at most the node and each part once. With two parts
            // that is three layers, so a `from` in the third must lead back to a part already
            // used.
            if (layers_.size() > parts->Members().size()) from->Fail("the part is made from itself");
            layers_.push_back(*part);
        }
    }

    const Json& Own() const { return layers_.front(); }
    const std::vector<Json>& Layers() const { return layers_; }

    // The nearest layer wins with its whole value; nothing is merged. A node's own "script"
    // replaces that of its part, binds included.
    std::optional<Json> Find(std::string_view field) const {
        for (const Json& layer : layers_) {
            if (auto value = layer.Find(field)) return value;
        }
        return std::nullopt;
    }

    /// Those of its part come first.
    std::vector<Json> Children() const {
        std::vector<Json> all;
        for (const Json& layer : layers_) {
            const auto children = layer.Find("children");
            const auto added = children ? children->Items() : std::vector<Json>();
            // Layers run from the node to its deepest part, so inserting at the front turns them
            // round: own [c] over a part with [a, b] gives [a, b, c].
            all.insert(all.begin(), added.begin(), added.end());
        }
        return all;
    }

private:
    std::vector<Json> layers_;
};

template <class T>
T FieldOr(const auto& object, std::string_view field, T fallback) {
    const auto json = object.Find(field);
    if (!json) return fallback;
    if constexpr (std::is_same_v<T, Vec3>) return AsVector(*json, fallback);
    return As<T>(*json);
}

/// `usual` gives the kind.
KeyValue ReadValue(const Json& json, const KeyValue& usual) {
    if (const auto* vector = std::get_if<Vec3>(&usual)) return AsVector(json, *vector);
    // The visit serves only to learn which type `usual` holds; its value is not used. Vectors are
    // handled above, so that they may leave out z.
    return std::visit([&]<class T>(const T&) -> KeyValue { return As<T>(json); }, usual);
}

/// A plain value, or {"TYPE": value}: {"UILABEL": "top/title"}, {"FLOAT": 2}.
BindValue ReadBind(const std::string& name, const Json& json) {
    BindValue bind{name};
    Json value = json;
    if (json.IsObject()) {
        const auto members = json.Members();
        const auto type = members.size() == 1 ? EnumFromName<LuaValType>(members.front().first) : std::nullopt;
        if (!type) json.Fail(R"(expected one type with its value, such as {"UILABEL": "title"})");
        bind.type = *type;
        value = members.front().second;
    } else if (json.IsNumber()) {
        // Goes by the value, not the spelling: 2 and 2.0 are INT, 2.5 is FLOAT. A whole number
        // meant as a FLOAT needs the {"FLOAT": 2} form.
        bind.type = json.Number() == std::trunc(json.Number()) ? LuaValType::INT : LuaValType::FLOAT;
    } else {
        bind.type = json.IsText() ? LuaValType::STRING : LuaValType::BOOL;
    }
    WithStoredField(bind, [&](auto& field) { ReadJson(value, field); });
    return bind;
}

/// A name stands for both the module and the class.
ScriptInfo ReadScript(const Json& json) {
    if (json.IsText()) return {json.Text(), json.Text()};
    for (const auto& [field, value] : json.Members()) {
        if (field != "file" && field != "class" && field != "binds") value.Fail("a script has no such field");
    }
    ScriptInfo script{.luaClass = json.At("class").Text()};
    script.luaFile = FieldOr(json, "file", script.luaClass);
    if (const auto binds = json.Find("binds")) {
        for (const auto& [name, value] : binds->Members()) script.luaParams.push_back(ReadBind(name, value));
    }
    return script;
}

/// Where a node lies, and what it hands down to its children.
struct Place {
    Vec3 at{};
    Vec3 world{};
    Quat rotation = noRotation;
    // One step below zero, so that a root without a "depth" comes out at 0 and its children at 5.
    int depth = -depthStep;
    std::string atlas = "CommonAtlas";
};

class NodeReader {
public:
    NodeReader(std::optional<Json> parts, Preloads preloads) : parts_(std::move(parts)), preloads_(preloads) {}

    CtrlInfo ReadRoot(const std::string& window, const Node& json) {
        return Read(json, {.name = window, .type = GUIType::GUI_FORM}, {}, headerFields);
    }

private:
    CtrlInfo Read(const Node& json, CtrlInfo node, const Place& parent, std::span<const std::string_view> otherFields) {
        const auto keys = defaults_.Find(EnumName(node.type));
        if (!keys) json.Own().Fail(fmt::format("there is no control of the kind {}", EnumName(node.type)));
        // The layers of parts are checked too, so a part can serve only kinds that know all its
        // keys.
        for (const Json& layer : json.Layers()) {
            for (const auto& [field, value] : layer.Members()) {
                const bool known = keys->Find(field) || std::ranges::count(nodeFields, field) ||
                                   std::ranges::count(otherFields, field);
                if (!known) value.Fail(fmt::format("a {} has no such key", EnumName(node.type)));
            }
        }

        Place place{.at = FieldOr(json, "at", Vec3{}),
                    .depth = FieldOr(json, "depth", parent.depth + depthStep),
                    .atlas = FieldOr(json, "atlas", parent.atlas)};
        node.angle = FieldOr(json, "angle", Vec3{});
        // The stored position counts from the window's origin, not from the parent: with no
        // rotation, a child at (10, -20) in a parent at (100, 50) gets (110, 30). "$at" still
        // gives the local one.
        node.pos = place.world = parent.world + parent.rotation * place.at;
        place.rotation = parent.rotation * FromEuler(node.angle);
        node.size = FieldOr(json, "size", FieldOr(*keys, "size", defaultSize));
        if (const auto script = json.Find("script")) node.script = ReadScript(*script);
        // Children come before PutKeys, because "$children" counts node.childs.
        for (const Json& child : json.Children()) node.childs.push_back(ReadChild(Node(child, parts_), place));

        PutKeys(json, *keys, node, place);
        AddPreloads(node);
        // Only now, since "$size" and "$left" read the size while the keys are put.
        if (node.type != GUIType::GUI_IMAGE) node.size = {};
        return node;
    }

    CtrlInfo ReadChild(const Node& json, const Place& parent) {
        // Node catches a loop of `from`, but not a part whose children start from that same part;
        // this would recurse without end. A hundred levels below the root pass, and the next one
        // fails.
        if (++nesting_ > deepestNesting) json.Own().Fail("the nodes nest too deeply: does a part hold itself?");
        const GUIType kind = FieldOr(json, "kind", GUIType::GUI_CONTROL);
        // The name is read from the node itself, not from its part, so that each use of a part
        // must give its own. The kind may come from the part.
        CtrlInfo child = Read(json, {.name = json.Own().At("name").Text(), .type = kind}, parent, {});
        --nesting_;
        return child;
    }

    static void PutKeys(const Node& json, const Json& keys, CtrlInfo& node, const Place& place) {
        // Either one brings both: a node with only "BIND" also gets a CALL of "OnClick", and one
        // with only "CALL" a BIND of "/".
        if (json.Find("BIND") || json.Find("CALL")) {
            node.Put(Keys::BIND, FieldOr<std::string>(json, "BIND", "/"));
            node.Put(Keys::CALL, FieldOr<std::string>(json, "CALL", "OnClick"));
        }
        node.Put(Keys::SHOW, FieldOr(json, "SHOW", true));
        for (const auto& [name, usual] : keys.Members()) {
            const auto key = KeyNamed(name);
            if (!key) continue;  // the default size
            // The blank value tells which type the key holds, and so how its default is read.
            KeyValue value = BlankValue(*key);
            const bool stands = usual.IsText() && usual.Text().starts_with('$');
            const KeyValue meant = stands ? StandsFor(usual.Text().substr(1), node, place) : ReadValue(usual, value);
            // "$size" and "$left" give two numbers, but a key may hold three; z is then 0.
            const bool needsZ = std::holds_alternative<Vec3>(value) && std::holds_alternative<Vec2>(meant);
            value = needsZ ? Vec3(std::get<Vec2>(meant), 0) : meant;
            // Read over the default, so a vector may leave out z: [10, 20] for VECTOR3_4 of a
            // GUI_MODEL gives (10, 20, -100). A '$' in the layout's own text is not resolved.
            if (const auto given = json.Find(name)) value = ReadValue(*given, value);
            node.PutValue(*key, std::move(value));
        }
    }

    // Fixed words are tried first, then "depth+N", where "depth+2" at depth 10 gives 12. Any other
    // word must name a key that the node already holds.
    static KeyValue StandsFor(const std::string& word, const CtrlInfo& node, const Place& place) {
        constexpr std::string_view aboveDepth = "depth+";
        if (word == "at") return place.at;
        if (word == "world") return place.world;
        if (word == "angle") return node.angle;
        if (word == "size") return node.size;
        if (word == "left") return Vec2(-node.size.x / 2, 0);
        if (word == "atlas") return place.atlas;
        if (word == "children") return static_cast<int>(node.childs.size());
        if (word == "depth") return place.depth;
        if (word.starts_with(aboveDepth)) return place.depth + Parse<int>(word.substr(aboveDepth.size()));
        return node.ValueOf(KeyNamed(word).value());
    }

    void AddPreloads(const CtrlInfo& node) {
        const auto add = [&](GUIResType type, KeyType<std::string> key) {
            if (const auto name = node.Find(key); name && !name->empty()) preloads_.Add({type, *name});
        };
        for (const auto key : {Keys::UIATLASNAME, Keys::UIATLASNAME1, Keys::UIATLASNAME2, Keys::UIATLASNAME3}) {
            add(GUIResType::ATLAS, key);
        }
        add(node.Find(Keys::PACKEDTEX) == true ? GUIResType::PACKTEX : GUIResType::IMAGE, Keys::IMAGE);
    }

    Json defaults_ = LayoutDefaults();
    std::optional<Json> parts_;
    Preloads preloads_;
    int nesting_ = 0;
};

}  // namespace

WindowLayout ReadLayoutSource(const std::string& window, const Json& json, const std::optional<Json>& parts) {
    const Node source(json, parts);
    // Looks through the parts as well, so the root cannot start from a part that has a "name" or
    // "kind".
    for (const char* fixed : {"name", "kind"}) {
        if (const auto given = source.Find(fixed)) given->Fail("the root is a form, and is named after its file");
    }
    WindowLayout layout{.templateName = FieldOr<std::string>(source, "template", ""),
                        .background = FieldOr(source, "background", false),
                        .recordType = FieldOr(source, "record", GUIRecordType::RECORD_NONE),
                        .preloads = FieldOr(source, "preloads", Preloads())};
    layout.root = NodeReader(parts, layout.preloads).ReadRoot(window, source);
    layout.preloads = WithoutRepeats(layout.preloads);
    return layout;
}

}  // namespace lantern::pack
