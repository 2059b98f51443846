/*
 * Gives a layout node checked access to its keyed values, and cuts names out of asset paths.
 */
#include "ui/layout/ctrl_info.h"

#include "base/text.h"

namespace lantern {

const KeyValue& CtrlInfo::ValueOf(int key) const {
    if (const KeyValue* value = values.Find(key)) return *value;
    throw Error("the node {} lacks the key {}", name, KeyName(key));
}

void CtrlInfo::PutValue(int key, KeyValue value) {
    if (values.Contains(key)) throw Error("the node {} has the key {} twice", name, KeyName(key));
    // BlankValue supplies the kind to compare with, so a key without a name accepts a text and
    // nothing else.
    if (value.index() != BlankValue(key).index()) throw Error("the key {} holds another kind of value", KeyName(key));
    values.Set(key, std::move(value));
}

std::string CtrlInfo::GetFileNameParent(std::string_view fullPath) {
    return ReplaceAll(ReplaceAll(fullPath, "Assets/TempAssets/GUI/", ""), ".png", "");
}

std::string CtrlInfo::GetFullName(std::string_view fullPath) {
    return Split(ReplaceAll(fullPath, "\\", "/"), '/').back();
}

// Stops at the first dot: "a\icon.v2.png" gives "icon".
std::string CtrlInfo::GetFileName(std::string_view fullPath) {
    return Split(GetFullName(fullPath), '.').front();
}

}  // namespace lantern
