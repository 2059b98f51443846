/*
 * Checks the way between protobuf messages and the bytes and command ids that travel. Outgoing
 * messages pass through Encode or ToEnvelope, which leave out default values; incoming bodies are
 * wrapped in a NetMessage and decoded by type or by name. Share then hands out parts that keep
 * their message alive, and the dispatcher picks a handler by command id. The dispatcher is a
 * single shared instance, so a registration lasts beyond the call that made it.
 */
#include <set>

#include <google/protobuf/text_format.h>

#include "net/message_dispatcher.h"
#include "net/message_fields.h"
#include "net/messages/dart.pb.h"
#include "net/messages/fight.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "support/base/errors.h"
#include "support/base/hex.h"
#include "support/net/catalogue.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Throws on bad text, so a typing mistake in a test cannot pass as an empty message.
template <class T>
T FromText(const std::string& text) {
    T message;
    if (!google::protobuf::TextFormat::ParseFromString(text, &message)) throw Error("Bad text: {}", text);
    return message;
}

TEST(Catalogue, EveryCommandIdBelongsToExactlyOneMessage) {
    // A multiset keeps duplicates: an id claimed by two messages counts 2 and one that no message
    // claims counts 0, and both fail the check below.
    std::multiset<int> claimed;
    for (const auto* type : MessageTypes()) {
        const auto* cmd = type->FindFieldByName("cmd");
        // enum_type() is null for a field that is not an enum, so a plain number named cmd claims
        // nothing. A new message carries its id as the default of cmd, which ToEnvelope reads.
        if (cmd && cmd->enum_type()) claimed.insert(ToEnvelope(*NewMessage(type->full_name())).cmd);
    }
    const auto* commands = protobuf::PlayerCmd_descriptor()->file();
    for (int module = 0; module < commands->enum_type_count(); ++module) {
        for (int i = 0; i < commands->enum_type(module)->value_count(); ++i) {
            const auto* id = commands->enum_type(module)->value(i);
            EXPECT_EQ(claimed.count(id->number()), 1) << id->name();
        }
    }
}

// The expected bytes are those of `protoc --encode` for the same text without its defaults.
TEST(Encoding, LeavesOutDefaultsAtEveryDepthAndPacksNoList) {
    // The list param keeps its zero, since dropping an element would shift the others: 1800, then
    // -1 in ten bytes, then 18ac02 for 300, each with its own tag 18. Single fields set to 0
    // vanish, so the second attack shrinks to the empty record 0a00. The command goes into the
    // envelope and not into the body.
    const auto fight = FromText<protobuf::PBEndFightRequest>(R"(
        cmd: END_FIGHT_REQUEST type: 1 param: [0, -1, 300]
        data { turnList { rounds { attacks { position: 2 type: 0 defender: [6, 7] delta: -5000000000 last: 0 }
                                   attacks { position: 0 } } } }
        skillInfo { skillid: 9 turn: 0 count: 1 })");
    EXPECT_EQ(ToEnvelope(fight),
              (Envelope{100020, FromHex("1001180018ffffffffffffffffff0118ac0222190a172a150a110802180618"
                                        "0720809ce8afedffffffff010a002a0408092001")}));
    EXPECT_TRUE(fight.skillinfo(0).has_turn()) << "the caller's message is left alone";

    EXPECT_EQ(Encode(FromText<protobuf::PBProfilesRequest>("pid: 7 name: '灯' type: 0")), FromHex("10071a03e781af"));
    EXPECT_EQ(Encode(FromText<protobuf::PBProfilesRequest>("name: ''")), "");
    EXPECT_ERROR(ToEnvelope(protobuf::PBItemInfo()), "no command id");
}

TEST(NetMessage, KeepsTheUnknownFieldsOfAnOpaqueRecord) {
    // Field 12 holds four bytes, of which 1000 is an explicit zero in field 2. In a field the
    // schema does not know, a zero cannot be told to be a default, so it must survive encoding.
    const std::string body = FromHex(
        "6204"
        "0805"
        "1000");
    EXPECT_EQ(Encode(*NetMessage(body).To<protobuf::PBDartHomeResponse>()), body);
}

TEST(NetMessage, DecodesByNameAndRefusesWhatItCannotRead) {
    EXPECT_EQ(NetMessage(FromHex("1007")).ToObject("protobuf.PBScriptResponse")->ShortDebugString(), "code: 7");
    // The name has to include the package, as in the line above.
    EXPECT_ERROR(NetMessage("").ToObject("PBScriptResponse"), "No message is named");
    // 1a05 announces five bytes for field 3 and then ends.
    EXPECT_ERROR(NetMessage(FromHex("1a05")).To<protobuf::PBScriptResponse>(), "Malformed protobuf.PBScriptResponse");
}

TEST(MessageFields, SharedPartsOutliveTheirMessageAndAbsentOnesAreEmpty) {
    const auto bag =
        FromText<protobuf::PBBagResponse>("equips { uid: 1 gems: [4, 5] use { key: 3 } } equips { uid: 2 }");
    auto answer = NetMessage(Encode(bag)).To<protobuf::PBBagResponse>();
    const auto equips = Share(answer, answer->equips());
    // Built from a part that is itself shared, so the wearer must hold the whole message through
    // two levels once answer is reset.
    const auto wearer = Share(equips[0], At(equips[0]->use(), 0));
    answer.reset();

    EXPECT_EQ(equips[1]->uid(), 2);
    EXPECT_EQ(wearer->key(), 3);
    EXPECT_THAT(ToList(equips[0]->gems()), ElementsAre(4, 5));

    // 6200 is field 12 with length 0, so bless is present but has no content, whereas hinfo was
    // not sent and gives null.
    const auto home = NetMessage(FromHex("6200")).To<protobuf::PBDartHomeResponse>();
    EXPECT_TRUE(Share(home, home->bless())) << "present, though empty";
    EXPECT_FALSE(Share(home, home->hinfo()));
}

TEST(MessageDispatcher, AHandlerMayBeTakenOverWhileItRuns) {
    auto& dispatcher = MessageDispatcher::Instance();
    std::vector<std::string> calls;
    // The handler removes itself in its first step and still reads name afterwards, so the
    // dispatcher must keep the running callback alive until it returns. Forty characters exceed
    // the usual small-string buffer, which puts name in heap memory that a destroyed callback
    // would have freed.
    dispatcher.Register(1, [&, name = std::string(40, 'a')](NetMessage&) {
        dispatcher.GetCallback(1, /*remove=*/true);
        dispatcher.Register(1, [&](NetMessage&) { calls.emplace_back("second"); });
        calls.push_back(name);
    });
    // Command 2 has no handler at this point and is passed over without an error.
    for (const int cmd : {1, 2, 1}) dispatcher.Dispatch(cmd, "");
    EXPECT_THAT(calls, ElementsAre(std::string(40, 'a'), "second"));

    // Entries are registered in order: command 2 is in place before command 1 is refused, and it
    // stays registered after the throw.
    const OnMsg table[] = {{2, "Fresh", [](NetMessage&) {}}, {1, "Twice", [](NetMessage&) {}}};
    EXPECT_ERROR(dispatcher.Register(table), "Command 1 has a handler already");
    EXPECT_TRUE(dispatcher.GetCallback(2, /*remove=*/false));
}

}  // namespace
}  // namespace lantern
