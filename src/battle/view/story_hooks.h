#pragma once

// The windows that hold a battle while they are shown, at normal speed. Their scripts report when they are done.

#include <memory>

namespace lantern {

struct ConfigSkill;

namespace CommonFunManager {

/// A talk or a movie. A talk task above 0 is recorded as done.
void OpenStory(int storyId, int talkTaskId, int openRecord);
void TalkUICloseCheck();

/// A talk within a movie, which waits for it.
void PlayCGStory(int storyId);
/// Skips the rest of the movie.
void CloseCG();
/// For the movie player: lets the battle go on, if there is one.
void ResumeAfterMovie();
/// The layer on which a talk shows its models.
int GetStorymodelLayer();

/// 1 pauses a simulated battle, and anything else resumes it. A replay is left alone.
void ChangeFightState(int pause);

/// The cut-in of a rage skill.
void UseSkill(std::shared_ptr<const ConfigSkill> skill, bool isme);
void UseSkillOver();

void ShowBoss(int showId);
void ShowBossOver();

}  // namespace CommonFunManager
}  // namespace lantern
