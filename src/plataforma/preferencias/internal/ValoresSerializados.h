#pragma once

#include <QByteArray>

namespace preferencias {

// Whether an INI settings text holds a value that the settings layer would rebuild from a binary
// stream: a value (or an element of a comma-separated value) starting with "@Variant(" or
// "@DateTime(", however it is quoted, escaped or split over lines. This application only ever
// stores booleans, integers and texts, which are never written so (a text starting with "@" is
// written as "@@..." or "@String(...)"), so such a file was not written here; reading it would
// hand the stream's counts and types to the binary reader, which trusts them (a count of a
// billion strings is reserved at once).
bool contieneValorSerializado(const QByteArray& ini);

}  // namespace preferencias
