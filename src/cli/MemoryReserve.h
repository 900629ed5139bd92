#pragma once

#include <cstddef>

namespace ae {

// Memory held back for a command that runs out of it. Once an allocation fails, the reserve is given back and
// std::bad_alloc thrown: as the exception unwinds, the command's values are freed, and what freeing them and
// the message that follows allocate (nlohmann's destructor does) finds room in what the reserve gave back.
class MemoryReserve {
public:
    MemoryReserve() = delete;

    // Holds `bytes` back and installs the new-handler that gives them back; once per program.
    static void hold(std::size_t bytes);
};

} // namespace ae
