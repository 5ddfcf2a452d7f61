// Marks the texts the engine and the help module hand to the screen, so that lupdate lists them
// for the translators; the front end translates them where it shows them.
#pragma once

// lupdate recognises the marker by its name alone, so the engine uses Qt's name without Qt. It
// is defined only when Qt's own definition has not been included first, and spelt as Qt spells
// it, so that a Qt header included later redefines it identically: both expand to the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace trivane {

// The translation contexts of the marked texts.
inline constexpr const char* GameTextContext = "Game"; // game/: status line, messages, errors
inline constexpr const char* HelpTextContext = "Help"; // help/: help topics, captions

} // namespace trivane
