// Behaviours that place an effect, or wait for the camera to reach a place.

#include "effects/battle_links.h"
#include "effects/register_effect.h"
#include "platform/engine/cutscene/cutscene.h"

namespace lantern {
namespace {

/// Stands on the middle line of the map.
struct SkillShowPosSet : Component {
    void OnStart() override {
        const Vec3 pos = Object().Position();
        Object().SetPosition({0, pos.y, pos.z});
    }
};
REGISTER_EFFECT(SkillShowPosSet, (Component), ());

/// Leaves the bone or actor that it was created under, and stays where it is in the world.
struct SetParentNull : Component {
    float ShowDelay = 0;
    float startTime = 0;
    bool detached = false;

    void OnFrame() override {
        if (startTime >= ShowDelay && !std::exchange(detached, true)) Object().SetParent(BattleEffectRoot());
        startTime += Time::Delta();
    }
};
REGISTER_EFFECT(SetParentNull, (Component), (ShowDelay));

/// Plays a cutscene once the camera has come as far as `endZ`.
struct moveToActive : Component {
    float endZ = 0;
    Ref<Cutscene> cut;
    bool bPlayed = false;

    void OnFrame() override {
        const auto camObj = BattleCameraRoot();
        if (camObj && camObj->Position().z >= endZ && !std::exchange(bPlayed, true)) cut->Play();
    }
};
REGISTER_EFFECT(moveToActive, (Component), (endZ, cut, bPlayed));

/// Places a buff tip, and ends it.
struct ShowBuffManager : Component {
    static constexpr int capacity = 1024;

    /// Its first `startindex` bytes are records: a 32-bit little-endian length, and a text of that many bytes.
    std::vector<uint8_t> data = std::vector<uint8_t>(capacity);
    int startindex = 0;

    void SetLastBuff(Vec3 pos) { Object().SetLocalPosition(pos); }
    void DeleteLastBuff() { Object().Destroy(1); }
    void SetBuff(Vec3 pos, float time) {
        SetLastBuff(pos);
        Object().Destroy(time);
    }

    /// Drops the complete records.
    void ReadMessage() {
        constexpr int lengthSize = 4;
        startindex = std::clamp(startindex, 0, static_cast<int>(data.size()));
        while (startindex >= lengthSize) {
            int64_t length = 0;
            for (int i = lengthSize - 1; i >= 0; --i) length = length << 8 | At(data, i);
            if (lengthSize + length > startindex) return;
            const int size = lengthSize + static_cast<int>(length);
            std::shift_left(data.begin(), data.begin() + startindex, size);
            startindex -= size;
        }
    }
};
REGISTER_EFFECT(ShowBuffManager, (Component), (data, startindex, SetBuff, SetLastBuff, DeleteLastBuff, ReadMessage));

}  // namespace
}  // namespace lantern
