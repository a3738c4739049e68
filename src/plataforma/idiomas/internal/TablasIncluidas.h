#pragma once

#include "plataforma/idiomas/TablaTextos.h"

#include <vector>

namespace idiomas {

// The string tables built into the application, one per language code that has one, in the order
// of codigosIdioma(). Only the known codes are looked for, so no outside text picks a file.
std::vector<TablaIdioma> tablasIncluidas();

}  // namespace idiomas
