#pragma once

// The layers, sprites and clips of scene objects.

#include <string>

#include "base/ref.h"
#include "platform/engine/tasks/task.h"

namespace lantern {

class SceneObject;
class SpriteWidget;
class Widget;

namespace CommonFunManager {

/// Moves a tree to `layer`, but for the objects on `nLayer`. On the two layers of players, effects go to the effect
/// layer that belongs to it; on the story layer, anchors follow the story's camera.
void ChangeLayerIncludeChildren(Ref<SceneObject> obj, int layer, int nLayer = -1);
void DelChildren(SceneObject& obj);
/// Gives every skinned mesh of the tree the sorting order 0.
void SetMeshRender(Ref<SceneObject> obj);

void SetHeroCamp(int campId, SpriteWidget& sprite);
void SetHeroClasses(int classid, SpriteWidget& sprite);
/// With `isSnap` the widget takes the sprite's size.
void ChangeUISprite(const std::string& spriteName, SpriteWidget& sprite, bool isSnap);
/// The same a frame later.
Task ChangeSprite(std::string spriteName, Ref<SpriteWidget> sprite, bool isSnap);
void SetLabelPivot(Widget& widget, int typenum);
/// Blackens the sprites, labels and textures of the tree.
void SetColor(SceneObject& obj);
/// Stops the first sprite animation of the tree.
void ChangeAniState(SceneObject& obj);

inline constexpr float animationSpeedConstant = 0.5F;
/// Multiplies the speed of every clip by that.
void SetAnimationSpeed(SceneObject& obj);
/// From its beginning.
void PlayAnim(SceneObject& obj, const std::string& animName);
/// The cut-in of a skill, of the own side or the other.
void SkillShowPlayAni(SceneObject& obj, bool isme);
/// On the first player of the tree: starts the clip, if it has it, and sets the speed of all.
void SetAniAndSpeed(SceneObject& obj, const std::string& aniName, float speed);

}  // namespace CommonFunManager

}  // namespace lantern
