/*
 * Checks how messages behave as script objects: fields are read and written by name, nested parts
 * and lists act on the message itself, and bad writes or const messages raise errors. Give parses
 * a text, publishes the message as a global and returns it, so a test can see what a script did to
 * it.
 */
#include <google/protobuf/text_format.h>

#include "net/encoding.h"
#include "net/messages/dart.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/record.pb.h"
#include "support/lua/script_test.h"

namespace lantern {
namespace {

class MessageObjects : public ScriptTest {
protected:
    // A bad text throws, so a typo cannot pass as a message with fewer fields. The last argument
    // replaces the message from NewMessage, which the test without an arena needs.
    template <class T>
    std::shared_ptr<T> Give(const char* name, const std::string& text, std::shared_ptr<T> message = NewMessage<T>()) {
        if (!google::protobuf::TextFormat::ParseFromString(text, message.get())) throw Error("Bad text: {}", text);
        state.SetGlobal(name, message);
        return message;
    }
};

TEST_F(MessageObjects, ReadsFieldsByTheirExactNames) {
    // initHP is 2^53 + 1, which a double cannot hold, so it must reach the script as an integer.
    // Among the fields left out, a list reads as one with Count 0 and a single message as nil.
    Give<protobuf::PBDartFightResponse>("fight", R"(
        win: 1 record { turnList { attacker { fullHP: 5000000000 initHP: 9007199254740993 jewels: [4, 5] } } })");
    state.Run("role = fight.record.turnList[0].attacker[0]");
    ExpectValues({
        {"{fight.cmd, fight.win, fight.result}", R"({208021, 1, ""})"},
        {"fight.reward", "nil"},
        {"fight.record.dam.Count", "0"},
        {"{role.fullHP == 5e9, tostring(role.initHP), role.jewels[1]}", R"({true, "9007199254740993", 5})"},
        {"fight.record == fight.record and role.jewels == role.jewels", "true"},
        {"fight.record.myTeam == fight.record.enemyTeam", "false"},
    });
    ExpectScriptErrors({{"return role.fullhp", R"(no field "fullhp")"}, {"return role.jewels[2]", "2"}});
}

TEST_F(MessageObjects, ConvertsToATableOfItsFields) {
    const auto item = Give<protobuf::PBEquipInfo>("equip", "uid: 3 gems: [4, 5]");
    state.SetGlobal("fields", lua::ToTable(item));
    ExpectValues({{"{fields.uid, fields.bid, fields.gems.Count}", "{3, 0, 2}"}});
}

TEST_F(MessageObjects, WritesReachTheMessageAndABadOneChangesNothing) {
    const auto bag = Give<protobuf::PBBagResponse>("bag", "items { bid: 1 } items { bid: 2 } capacity: [9, 8]");
    Give<protobuf::PBEquipInfo>("equip", "uid: 3");
    // The capacity goes from 9, 8 through 7, 9, 8 and 7, 8 to 7, 6. gems receives a copy, as items
    // still holds its second entry afterwards.
    state.Run(R"(bag.result = 'full' bag.items[0].num = 5 bag.equips:Add(equip) bag.gems = {bag.items[1]}
                 bag.capacity:Insert(0, 7) bag.capacity:Remove(9) bag.capacity[1] = 6)");
    // The list with 'two' fails at its second element, and the text below shows that the first was
    // not written either.
    ExpectScriptErrors({
        {"bag.result = 5", "expected string"},
        {"bag.capacity = {1, 'two'}", "expected integer"},
        {"bag.capacity = nil", "expected List"},
        {"bag.items[0] = equip", "expected PBItemInfo"},
        {"bag.items:Add(nil)", "expected PBItemInfo"},
    });
    EXPECT_EQ(bag->ShortDebugString(),
              "items { bid: 1 num: 5 } items { bid: 2 } equips { uid: 3 } gems { bid: 2 } "
              "result: \"full\" capacity: 7 capacity: 6");
}

TEST_F(MessageObjects, APartOutlivesItsFieldAndItsMessage) {
    Give<protobuf::PBDartFightResponse>("fight", "reward { key: 1 } record { myTeam { pid: 1 } myTeam { pid: 2 } }");
    // The swap gives pids 2, 1; first holds 2, and removing and adding leaves 1, 1. The parts must
    // keep these values after fight has been dropped and collected.
    state.Run(R"(reward, teams = fight.reward, fight.record.myTeam
                 teams[0], teams[1] = teams[1], teams[0]
                 first = teams[0] teams:RemoveAt(0) teams:Add(teams[0])
                 fight.reward = nil gone = fight.reward == nil fight = nil)");
    state.Collect();
    ExpectValues({{"{gone, reward.key, first.pid, teams[0].pid, teams.Count}", "{true, 1, 2, 1, 2}"}});
}

TEST_F(MessageObjects, APartOfAMessageWithoutAnArenaStaysSafeToRead) {
    Give("fight", "reward { key: 1 } record { myTeam { pid: 1 } }", std::make_shared<protobuf::PBDartFightResponse>());
    // Assigning record to itself must not lose its content. Parts held from a cleared field read
    // as 0 here, whereas in the test before reward.key stays 1.
    state.Run(R"(reward, team = fight.reward, fight.record.myTeam[0]
                 fight.record = fight.record kept = fight.record.myTeam[0].pid
                 fight.record.myTeam:Clear() fight.reward = nil)");
    ExpectValues({{"{kept, reward.key, team.pid}", "{1, 0, 0}"}});
}

TEST_F(MessageObjects, AConstantMessageIsReadOnlyAllTheWayDown) {
    auto bag = NewMessage<protobuf::PBBagResponse>();
    bag->add_items();
    // The const stands on the outer message alone; its items and their list have to take it over.
    state.SetGlobal("bag", std::shared_ptr<const protobuf::PBBagResponse>(bag));
    ExpectScriptErrors({{"bag.items[0].num = 1", "read-only"}, {"bag.items:Clear()", "read-only"}});
}

TEST_F(MessageObjects, ThePbModuleKnowsTheCatalogue) {
    // Fields that were not set stay out of the decoded table, whereas ToTable above gives bid as
    // 0.
    ExpectValues({{"pb.decode('protobuf.PBItemInfo', pb.encode('protobuf.PBItemInfo', {bid = 4}))", "{bid = 4}"}});
}

}  // namespace
}  // namespace lantern
