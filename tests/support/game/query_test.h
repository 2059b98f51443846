/*
 * Fixture for checking Lua queries against a player's state that a test writes directly. The
 * helpers change the session's money, team and bag or the feature table, and the test then
 * evaluates Lua expressions on the result. As everything starts closed, a test opens just the
 * features its query depends on.
 */
#pragma once

#include "features/common/features.h"
#include "model/bag_info.h"
#include "model/team.h"
#include "net/messages/item.pb.h"
#include "net/messages/team.pb.h"
#include "support/game/script_world.h"

namespace lantern {

/// The world with every feature closed. In Lua, `each(array, "field")` is the array of that field.
class QueryTest : public ScriptWorldTest {
protected:
    // Closes the ids from 1 up to `jewelAwakening`, so a feature with a greater id would not be
    // covered by this loop.
    QueryTest() {
        for (int feature = 1; feature <= Feature::jewelAwakening; ++feature) Close(feature);
        state.Run(
            "function each(array, field) local t = {} for i, v in ipairs(array) do t[i] = v[field] end return t end");
    }

    static void Open(int feature) { PutRow(ConfigSystemOpen{.id = feature}); }
    static void Close(int feature) { PutRow(ConfigSystemOpen{.id = feature, .open = 99}); }

    // Currency ids start at `IDMIN_MONEY`, which is entry 0 of the array; a smaller id would index
    // before it.
    void SetMoney(int currency, int amount) { session->player->money[currency - IDMIN_MONEY] = amount; }
    protobuf::PBPositionInfo& Position(int index) { return *session->teamListInfo[0]->list[index]; }

    void PutItem(int id, int count) {
        bag->allPropInfo.Set(id, FromText<protobuf::PBItemInfo>(fmt::format("bid: {} num: {}", id, count)));
    }
    // The key is the `uid` in the text, so pieces that are to lie in the bag together need
    // different ones.
    void PutEquip(const std::string& text) {
        const auto piece = FromText<protobuf::PBEquipInfo>(text);
        bag->allEquipInfo.Set(piece->uid(), piece);
    }
    void PutJewel(const std::string& text) {
        const auto jewel = Jewelinfo::From(*FromText<protobuf::PBJewelInfo>(text));
        bag->allJewelinfodic.Set(jewel->uid, jewel);
    }
    struct RuneGrades {
        int star = 0;
        int level = 1;
        int awake = 0;
        int wearer = 0;
    };
    // The grades go to fixed places of `attrs`: star to 0, level to 4 and awake to 5. Star 2 at
    // level 3 gives {2, 0, 0, 0, 3, 0}.
    void PutRune(int uid, int kind, RuneGrades grades) {
        const List<int> attrs{grades.star, 0, 0, 0, grades.level, grades.awake};
        bag->allRuneinfoodic.Set(uid, Hold(Runeinfo{.uid = uid, .bid = kind, .attrs = attrs, .use = grades.wearer}));
    }

    /// Expects the Lua expression to be true with exactly `price` of the currency, and false with one less.
    void ExpectPrice(const std::string& check, int currency, int price) {
        SetMoney(currency, price - 1);
        ExpectValues({{check, "false"}});
        SetMoney(currency, price);
        ExpectValues({{check, "true"}});
    }

    Held<BagInfo> bag = session->bagInfo;
};

}  // namespace lantern
