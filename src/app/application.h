#pragma once

#include "app/options.h"
#include "base/singleton.h"

namespace lantern {

/// The running client: its window, and every singleton.
class Application {
public:
    explicit Application(Options options) : options_(std::move(options)) {}
    ~Application();

    /// Throws an error that tells a player what keeps the client from starting.
    void Start();
    /// Steps one frame, and answers whether another should follow. With no window in which to tell the player, a
    /// failure to load the game throws.
    bool Frame(float elapsed);
    /// Frames in real time, until the player quits or `--frames` is reached.
    void Run();
    /// Takes the screenshot that the options ask for.
    void Finish() const;

private:
    SingletonScope singletons_;
    Options options_;
};

}  // namespace lantern
