#include "a/A.h"
#include "a/internal/I.h"
#include "soporte/S.h"
