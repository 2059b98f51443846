/*
 * Turns the settings of a player and of the device into a single text and back. `Written` and
 * `Read` are matching overloads, chosen by the type of each field, and `ForEachField` walks the
 * fields in the order of their description. The text holds no names, so position alone ties a
 * value to its field: a new field belongs at the end, since one put in the middle would shift all
 * later values of texts already stored.
 */
#include "core/game_setting_info.h"

#include "base/parse.h"
#include "base/text.h"

namespace lantern {
namespace {

template <class Number>
std::string Written(Number number) {
    return fmt::to_string(number);
}

std::string Written(bool flag) {
    return flag ? "1" : "0";
}

/// A ';' would shift every later field and so lose the whole record; it is stored as in a web address.
std::string Written(const std::string& text) {
    return ReplaceAll(text, ";", "%3B");
}

// Each item is closed by a comma: 3 and 5 give "3,5,".
template <class Item>
std::string Written(const List<Item>& items) {
    std::string text;
    for (const Item& item : items) text += Written(item) + ',';
    return text;
}

template <class Number>
void Read(const std::string& text, Number& number) {
    number = Parse<Number>(text);
}

void Read(const std::string& text, bool& flag) {
    flag = Parse(text) == 1;
}

void Read(const std::string& text, std::string& value) {
    value = ReplaceAll(text, "%3B", ";");
}

// Skipping empty pieces drops the one after the closing comma, and makes an empty text an empty
// list. It also lets lists with and without that comma be read alike.
template <class Item>
void Read(const std::string& text, List<Item>& items) {
    items = {};
    for (const std::string& piece : Split(text, ',')) {
        if (!piece.empty()) Read(piece, items.Items().emplace_back());
    }
}

}  // namespace

void GameSettingInfo::LoadData(const std::string& data) {
    const auto fields = Split(data, ';');
    size_t next = 0;
    ForEachField<GameSettingInfo>([&]<class Field>(Field) {
        // The last piece is left unread, as it is what follows the final ';'. From "1;2;" two
        // fields are read, but from "1;2" only the first, because the second may have been cut
        // off.
        if (next + 1 < fields.size()) Read(fields[next++], Field::Get(*this));
    });
}

std::string GameSettingInfo::SaveData() const {
    std::string data;
    ForEachField<GameSettingInfo>([&]<class Field>(Field) {
        // This one list has no closing comma.
        const bool isPair = Field::name == std::string_view("activeRedPointList");
        // The pair 0 and 0 is stored as "0,0;", where another list would give "0,0,;".
        data += (isPair ? Join(activeRedPointList, ",") : Written(Field::Get(*this))) + ';';
    });
    return data;
}

void GlobalSetting::Take(const List<int>& values) {
    // The clone keeps the caller's list from growing. With the initial settings, values of 0 and 1
    // become 0, 1, 2, 0, 0, 1, 0.
    List<int> filled = values.Clone();
    for (int i = filled.Count(); i < setting.Count(); ++i) filled.Add(setting[i]);
    setting = filled;
}

void GlobalSetting::LoadData(const std::string& data) {
    List<int> values;
    // Only the text before the first ';' counts.
    Read(Split(data, ';').front(), values);
    Take(values);
}

std::string GlobalSetting::SaveData() const {
    return Written(setting) + ';';
}

}  // namespace lantern
