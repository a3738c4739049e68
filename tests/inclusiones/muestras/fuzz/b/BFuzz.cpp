#include "a/internal/I.h"
#include "soporte/S.h"
