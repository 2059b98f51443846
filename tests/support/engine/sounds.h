#pragma once

#include <string>

namespace lantern {

/// The bytes of a mono WAV file at 22050 Hz whose every sample is `level`.
std::string SteadyWav(float seconds, int level = 8000);

}  // namespace lantern
