#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace lantern {

class Archive;

/// A sound from a WAV or Ogg entry, decoded when it is loaded.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(Archive& archive, const std::string& entry);
    /// Decodes the entry as `Load` does, for a program that plays nothing: a mixer that it starts has a silent device.
    static void CheckDecodes(Archive& archive, const std::string& entry);

    /// The entry's name without its folders and extension.
    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const;

private:
    friend class Voice;

    std::string name_;
    std::shared_ptr<Mix_Chunk> samples_;
};

}  // namespace lantern
