#pragma once

#include <string>
#include <vector>

#include "platform/engine/cutscene/cutscene.h"
#include "platform/engine/scene/sole_component.h"

namespace lantern {

/// Plays movies. A movie is a template with a `Cutscene`, and usually a camera of its own. While it plays, the windows
/// are out of sight and reach, but for "CGOverUI" and the talks that the movie opens.
class MoiveManager : public SoleComponent<MoiveManager> {
public:
    /// From the request on, so also while the movie loads.
    bool isPlayCG = false;
    /// False until it has loaded.
    Ref<Cutscene> scene;

    /// Takes the place of any other movie. With `openRecord` 1 its end goes back to the last recorded window. A movie
    /// that cannot be played ends at once, as does every movie in the change-game mode.
    void LoadMovie(const std::string& name, int openRecord);
    /// Ends the movie, and lets the battle or the city go on.
    void CloseMovie();
    /// The same, if there is a movie.
    void StopScene();
    /// Takes the movie away, and lets nothing go on.
    void Discard();

    /// Brings a window that has loaded into sight over the movie, if there is one.
    void ShowOverMovie(const std::string& window);

private:
    Task Play(std::string name);
    void Begin(const std::string& name);

    TaskHandle load_;
    std::string name_;
    Ref<SceneObject> movie_;
    bool opensRecord_ = false;
    int windowCameraMask_ = 0;
    /// The objects of windows that are on the movie's layer.
    std::vector<Ref<SceneObject>> raised_;
};
BOOST_DESCRIBE_STRUCT(MoiveManager, (Component), (isPlayCG, scene, LoadMovie, CloseMovie, StopScene))

}  // namespace lantern
