#include "model/guild_war.h"

#include "model/from_message.h"
#include "net/messages/guild_war.pb.h"

namespace lantern {
namespace {

/// In place, so that the windows that hold the record see the change.
void Update(Held<GBattleInfo>& record, const protobuf::PBGBattleInfo& guild) {
    if (!record) record = Hold(GBattleInfo{});
    record->SetGBattleInfo(guild);
}

}  // namespace

void GBattleInfo::SetGBattleInfo(const protobuf::PBGBattleInfo& guild) {
    CopyNamesakes(*this, guild);
}

void PengLaiInfo::SetPengLaiInfo(const protobuf::PBGBattleHomeResponse& answer) {
    CopyNamesakes(*this, answer);
    Update(myguild, answer.myguild());
    // An opponent once held stays the same record, emptied by an answer that names none.
    if (opguild || answer.has_opguild()) Update(opguild, answer.opguild());
}

void PengLaiInfo::SetPengLaiInfo(const protobuf::PBGBattleFightResponse& answer) {
    CopyNamesakes(*this, answer);
    Update(myguild, answer.myguild());
    Update(opguild, answer.opguild());
}

ArmygroupTowerInfo::ArmygroupTowerInfo()
    : homeinfo(NewMessage<protobuf::PBGTowerHomeResponse>()),
      fightinfo(NewMessage<protobuf::PBGTowerFightResponse>()),
      towerinfo(NewMessage<protobuf::PBGTowerInfo>()) {}

}  // namespace lantern
