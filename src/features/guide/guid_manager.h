#pragma once

#include "base/ref.h"
#include "base/singleton.h"
#include "config/rows/guide.h"
#include "features/guide/guide_events.h"

namespace lantern {

class SceneObject;

/// Walks a new player through the groups of `ConfigGuidInfo`, a step at a time. The server keeps the group to do next,
/// `PlayerInfo::guide`. Showing a step can report events, so every operation may be entered again before it returns.
class GuidManager : public Singleton<GuidManager> {
public:
    /// Makes the player's group the pending one.
    void SetCheckGuid();
    /// Starts the pending group if its conditions hold, passing over those whose goal is met.
    void CheckGuidStart();
    /// Starts it whatever its conditions.
    void StartGuide();
    void CheckNextGuid(GuidFinType checkType, const std::string& checkName);
    /// For scripts: with `bOver` the player's group becomes pending; without, the group runs, at the step of that
    /// index.
    void GuidRun(int index, bool bOver);
    /// Skips the group, if it names a next one.
    void JumpGuild();
    void ClearGuide();
    /// Tells the battle window's script the current step.
    void CheckFightUIGuid() const;

    /// The step on screen, or the first of the pending group; null while there is neither.
    ConfigGuidInfo::Ptr MNowGuidInfo() const { return mNowGuidInfo; }
    /// The index of the next step to show.
    int Step() const { return step; }
    bool isStart() const { return bStart; }
    bool CheckEndNowGuild() const;
    bool CheckRunGuild() const { return mNowGuidInfo && step > 0; }

private:
    void CheckStart();
    void RunGuide();
    /// False when the step needs a target and has none that can be pressed.
    bool Show(const ConfigGuidInfo::Ptr& shown);
    void SendOver() const;
    void GuidOver();
    void EndGroup();
    void DestroyOverlay();
    /// 0 when no step of the group names one.
    int NextGuidePoint() const;

    ConfigGuidInfo::Ptr mNowGuidInfo;
    /// The tables' own index of the group: replace it, but never change it.
    List<ConfigGuidInfo::Ptr> addList;
    bool bStart = false;
    int step = 0;
    Ref<SceneObject> mGuidObj;
};

}  // namespace lantern
