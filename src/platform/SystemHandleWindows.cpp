/*
 * release() runs before CloseHandle, so the destructor cannot close the value twice.
 */
#include "SystemHandle.h"

#include <windows.h>

namespace ae {

bool SystemHandle::close() {
    return !isOpen() || CloseHandle(reinterpret_cast<HANDLE>(release())) != 0;
}

} // namespace ae
