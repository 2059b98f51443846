// The skill camera, and the file of the opening battle: a 32-bit little-endian length, and a `PBRecordInfo`.

#include "assets/async_loader.h"
#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "battle/view/fight_renderer.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "model/player_info.h"
#include "net/encoding.h"
#include "net/messages/record.pb.h"
#include "platform/device/files.h"

namespace lantern {
namespace {

constexpr const char* maleRecord = "moviefightmale";
constexpr const char* femaleRecord = "moviefightfemale";
// Both helpers count this prefix, so the length they store is that of the payload alone.
constexpr size_t lengthSize = 4;

// The low byte goes first: 300 bytes of payload give 2C 01 00 00. Only the low 32 bits of the size
// are kept.
std::string WithLength(const std::string& bytes) {
    std::string file;
    for (size_t i = 0; i < lengthSize; ++i) file += static_cast<char>(bytes.size() >> (8 * i));
    return file + bytes;
}

// The result is a view into `file`, so the bytes behind it must outlive it. Bytes beyond the
// stored length are left out; a length greater than what follows the prefix throws.
std::string_view WithoutLength(std::string_view file) {
    size_t length = 0;
    // The cast to `uint8_t` comes before the widening, because a `char` of 0x80 or more may be
    // negative and would fill the upper bits with ones.
    for (size_t i = 0; i < lengthSize; ++i) length |= size_t{static_cast<uint8_t>(At(file, i))} << (8 * i);
    if (length > file.size() - lengthSize) throw Error("the record is cut short");
    return file.substr(lengthSize, length);
}

/// The last of the two leads in the list decides.
const char* RecordNameOf(const List<TestRoleInfo>& ownTeam) {
    constexpr int maleLead = 200005;
    constexpr int femaleLead = 200012;
    // A team with neither lead keeps the male record. A team of 200012 and then 200005 also ends
    // at the male one, since the loop doesn't stop at a match.
    const char* name = maleRecord;
    for (const TestRoleInfo& role : ownTeam) {
        if (role.id == maleLead) name = maleRecord;
        if (role.id == femaleLead) name = femaleRecord;
    }
    return name;
}

}  // namespace

void GameManager::CreateSkillCameraObj() {
    const auto model = PrefabsFactory::Instance().GetEffectPrefab("skillCamera");
    // A second call changes nothing, so there is at most one skill camera while the first still
    // stands.
    if (skillCameraObj || !model) return;
    // As a child of the main camera's object with a zero local position, the copy moves along with
    // it.
    skillCameraObj = model->Copy(mainCamera->Object());
    skillCameraObj->SetLocalPosition({});
    skillCameraObj->SetActive(false);
    // By now the object is switched off; `SkillCamera` still finds the camera because it searches
    // inactive objects too. The template must therefore hold a `Camera`.
    SkillCamera()->fieldOfView = mainCamera->fieldOfView;
}

Ref<Camera> GameManager::SkillCamera() const {
    return skillCameraObj ? skillCameraObj->GetInChildren<Camera>(Search::WithInactive) : nullptr;
}

// Plays back what `SaveCreatePlayerFightRecordTurn` wrote: the length is stripped, the rest
// decoded and handed to the session. Here the player's role picks the record, whereas saving goes
// by the heroes in `Attacks`.
void GameManager::GetCreatePlayerFightRecordTurn() {
    const char* name = Session()->player->role == 1 ? maleRecord : femaleRecord;
    DataLoader loader = AsyncLoader::Instance().LoadData(name, "CG/", ".bytes");
    Guarded(name, [&] {
        // The view from `WithoutLength` points into the loader's bytes, so `file` has to stay
        // alive until the decoding is done.
        const auto& file = loader.SyncLoad();
        if (!file) return LogWarning("没有假战斗数据！");
        Session()->AnalysisFightArena(*Decode<protobuf::PBRecordInfo>(WithoutLength(*file)));
    });
}

void GameManager::SaveCreatePlayerFightRecordTurn() {
    protobuf::PBRecordInfo record = FightRenderer::Instance().played.GetSendRecordCreatePlayerFight();
    // The record from the renderer gets the ids of both teams added here, in list order, before it
    // is encoded.
    for (const TestRoleInfo& role : Attacks) record.add_myteam()->set_pid(role.id);
    for (const TestRoleInfo& role : Defenders1) record.add_enemyteam()->set_pid(role.id);
    const auto folder = AsyncLoader::Instance().UPDATE_PATH / "StreamingAssets" / "CG";
    // Folder, name and extension must match those that `GetCreatePlayerFightRecordTurn` loads.
    WriteFileAtomically(folder / fmt::format("{}.bytes", RecordNameOf(Attacks)), WithLength(Encode(record)));
    LogInfo("保存战斗信息完成！");
}

}  // namespace lantern
