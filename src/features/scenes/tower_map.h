#pragma once

// A floor of the army-group tower: its boss and monsters, with their hp bars.

#include "base/list.h"
#include "base/ordered_map.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_instance.h"

namespace lantern {

class LoadManagerEx;

/// The map. It keeps the window's hp bars over their monsters.
struct ArmyGroupMapMag : Component {
    /// Their children are the slots of the enemies, the boss's first, and the anchors of attribute icons.
    Ref<SceneObject> EnemyposObj;
    Ref<SceneObject> enemyattriconposprefab;
    List<Ref<SceneObject>> enemyposlist;
    List<Ref<SceneObject>> enemyattriconposlist;
    /// What marks each slot when its enemy is dead.
    List<Ref<SceneObject>> deadObjs;
    /// Takes the clicks of the hp bars.
    Ref<SceneObject> TargetUI;
    /// The map's camera, and what it hangs under.
    Ref<SceneObject> CameraObj;
    Ref<SceneObject> CameraRotatepos;

    void OnCreate() override;
    void OnFrame() override { Refreshhps(); }

    /// Fills the two lists anew.
    void Getenemypos();
    void Refreshhps();
    /// The point among the windows that covers the point `height` above a slot.
    Vec3 OverSlot(int slot, float height) const;
};
BOOST_DESCRIBE_STRUCT(ArmyGroupMapMag, (Component),
                      (EnemyposObj, enemyattriconposprefab, enemyposlist, enemyattriconposlist, deadObjs, TargetUI,
                       CameraObj, CameraRotatepos, Getenemypos, Refreshhps))

/// What the tower's window calls. It serves one map after another.
class ArmyGroupTowerMag : public Singleton<ArmyGroupTowerMag> {
public:
    Ref<ArmyGroupMapMag> mapmag;
    Ref<SceneObject> MainCamerObj;
    Ref<Camera> GUICamera;
    /// The living enemies, by slot from 1.
    OrderedMap<int, Ref<SceneObject>> allmonsters;
    /// The role resources of all enemies, by slot from 0.
    OrderedMap<int, int> enemyids;
    /// The bars that follow the slots, in their order.
    List<Ref<SceneObject>> hpobjs;
    List<Ref<SceneObject>> mapdeadObjs;
    /// Destroyed when the tower is left.
    Ref<SceneObject> dragUIChildObj;

    /// The models of the current floor.
    static void QueueEnemies(LoadManagerEx& batch);

    void SetCamerapos();
    void AddEnemys();
    void Refreshallmonster();
    /// `index` counts from 1.
    void Removeenemy(int index);
    /// Makes a bar "Monsterhps/monsterhp_N" for each slot N that has an enemy. They last until the tower is left.
    void ShowMonsterAtts();
    void Addhpobj(Ref<SceneObject> obj) { hpobjs.Add(std::move(obj)); }
    void Clearallhps() { hpobjs.Clear(); }
    void OnExit();

    // The tower's camera stands still, but its window may call these.
    void OnDrag(Vec2 /*delta*/) {}
    void SetCameraDargobj() {}

private:
    void PlaceEnemy(int slot, int resourceID);

    Ref<SceneObject> bars_;
};
BOOST_DESCRIBE_STRUCT(ArmyGroupTowerMag, (),
                      (mapmag, MainCamerObj, GUICamera, allmonsters, enemyids, hpobjs, mapdeadObjs, dragUIChildObj,
                       SetCamerapos, AddEnemys, Refreshallmonster, Removeenemy, ShowMonsterAtts, Addhpobj, Clearallhps,
                       OnExit, OnDrag, SetCameraDargobj))

/// Hands the drags of its collider to the tower.
struct ArmyGTDragCamera : SceneInstance<ArmyGTDragCamera> {
    bool CanDrag = true;

    void OnDrag(Vec2 delta) {
        if (CanDrag) ArmyGroupTowerMag::Instance().OnDrag(delta);
    }
};
BOOST_DESCRIBE_STRUCT(ArmyGTDragCamera, (Component), (CanDrag, OnDrag))

}  // namespace lantern
