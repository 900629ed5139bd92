#pragma once

#include "catalogue/TagEntry.h"

#include <QMetaType>

namespace ae {

// The four notifications that carry data between the windows, and the keys of their user information. Each
// name has one observer; every poster shows the receiving window before it posts.

// AppController -> ArtiController (LoadWindowData), after showing the editor. "headerArray": a HeaderArray.
inline constexpr char kWindowOpened[] = "KAVWindowOpened";
// ArtiController -> AppController (RefreshData), after a save, written or not. No user information.
inline constexpr char kWindowClosed[] = "KAVWindowClosed";
// ArtiController -> EffectModifiers, after showing the panel. "modifierData": Bytes; "artiWindow": QWidget*.
inline constexpr char kOpenEffectModifiers[] = "KAVOpenEffectModifiers";
// EffectModifiers -> ArtiController (SaveEMData), on OK. "modifierData": the new 18-byte block, as Bytes.
inline constexpr char kCloseEffectModifiers[] = "KAVCloseEffectModifiers";

inline constexpr char kHeaderArrayKey[] = "headerArray";
inline constexpr char kModifierDataKey[] = "modifierData";
inline constexpr char kArtiWindowKey[] = "artiWindow";

} // namespace ae

// The catalogue's HeaderArray, as a value that "KAVWindowOpened" can carry.
Q_DECLARE_METATYPE(ae::HeaderArray)
