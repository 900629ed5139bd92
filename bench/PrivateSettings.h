#pragma once

#include <filesystem>

namespace ae::bench {

// Points the settings of the benchmark program, and of the programs that it starts, into a fresh folder of
// its own for as long as it lives (XDG_CONFIG_HOME): no place or size that a window remembered from an
// earlier run shapes what is timed, and no run leaves settings among the user's.
class PrivateSettings {
public:
    PrivateSettings();
    ~PrivateSettings();
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

private:
    std::filesystem::path folder_;
};

} // namespace ae::bench
