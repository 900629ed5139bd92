#pragma once

#include <filesystem>

namespace ae::fuzz {

// A temporary folder that a fuzz target reuses for every input, emptied before each one.
class FuzzWorkspace {
public:
    FuzzWorkspace();
    ~FuzzWorkspace();

    // The folder, emptied.
    const std::filesystem::path& fresh();

private:
    std::filesystem::path path_;
};

} // namespace ae::fuzz
