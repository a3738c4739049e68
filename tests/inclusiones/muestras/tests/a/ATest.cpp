#include "PruebaA.h"
#include "a/A.h"
#include "a/internal/I.h"
#include "comun/C.h"
