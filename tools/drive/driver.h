#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/application.h"
#include "base/list.h"
#include "base/math.h"

namespace lantern {

/// Gives a scenario the table `drive`, through which it steps the client and acts as a player does.
class Driver {
public:
    /// From here on the wall clock moves with the frames, and logged errors are counted.
    explicit Driver(Application& application);
    ~Driver();

    /// Throws when the scenario fails or leaves a logged error untaken.
    void Play(const std::filesystem::path& scenario);

private:
    void Bind(const std::filesystem::path& folder);
    void Frames(int count);
    void WaitFor(const std::string& what, const std::function<bool()>& holds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames);

    Application& application_;
    List<std::string> errors_;
};

}  // namespace lantern
