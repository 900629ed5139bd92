#pragma once

#include <QIcon>

namespace ae {

// The program's icon, the picture of the desktop entry, in each of its sizes from 16 to 128 pixels: a window
// shows it at the pixel ratio of its screen from the size that the ratio asks for (24 pixels for 16 at 1.5,
// 32 at 2), never scaled up from a smaller one.
QIcon applicationIcon();

} // namespace ae
