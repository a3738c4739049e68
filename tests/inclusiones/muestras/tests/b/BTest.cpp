#include "Herr.h"
#include "a/PruebaA.h"
#include "comun/C.h"
