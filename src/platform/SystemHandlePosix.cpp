/*
 * Empties the object before closing, so a failed close is never repeated.
 */
#include "SystemHandle.h"

#include <unistd.h>

namespace ae {

bool SystemHandle::close() {
    return !isOpen() || ::close(static_cast<int>(release())) == 0;
}

} // namespace ae
