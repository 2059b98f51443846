#pragma once

// Small changes that scripts make to scene objects through `Database`. An object that lacks the component is left
// alone.

#include <optional>
#include <string>

#include "base/ref.h"
#include "platform/engine/tasks/task.h"

namespace lantern {

class SceneObject;
class SpriteWidget;

namespace Database {

// Animation
/// Sets the speed of all clips.
void ModificationSpeed(Ref<SceneObject> obj, float speed);
/// Plays the default clips of both.
void GetAnimation(SceneObject& obj, SceneObject& obj1);
/// Unless the first clip is playing, starts it and queues a fade to the second. All clips take the speed of the last.
void SetAnimation(SceneObject& obj, const std::string& aniName1, const std::optional<std::string>& aniName2);
/// The `type` of `SetTalkHeroTexAni`, named like its clip.
enum TalkHeroAni { talkherotexani = 1 };
void SetTalkHeroTexAni(SceneObject& obj, int type);

// Widgets
/// Takes a tenth off the alpha of its texture widget.
void SetColor(SceneObject& obj);
/// Raises it by one frame's worth.
void SetPos(SceneObject& obj);
/// Gives the sprite a loaded atlas, or none when it is not loaded. An empty name changes nothing.
void SetAtlas(SpriteWidget& sprite, const std::string& name);
/// The same for any name; then sets the sprite name, unless that is empty.
void SetAtlas(SpriteWidget& sp, const std::string& atlas, const std::optional<std::string>& sprName);
/// Fits the field of view of the camera below it to the height of the windows' view.
void SetTeamInfo(SceneObject& obj);
/// The button that searches for ore: shows its second child, sends the request and fades in; or fades out and hides it.
void PlayOrPauseTween(SceneObject& obj, bool flag);

/// Shows the red-packet effect for three seconds, once it has loaded.
Task SetRedPacket();
/// Starts that on the main behaviour.
void CreatRedPacket();

}  // namespace Database

}  // namespace lantern
