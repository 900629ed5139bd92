#pragma once

// Marks a text of the core that a window shows, so that the translators see it: it stands for the text
// itself, unchanged, for the core never translates. A window translates it where it shows it, with
// QCoreApplication::translate(context, text) and the same context. The translation tools read it as they read
// Qt's QT_TRANSLATE_NOOP.
#define AE_TRANSLATE_NOOP(context, text) text
