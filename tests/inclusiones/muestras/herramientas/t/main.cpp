#include "Herr.h"
#include "comun/C.h"
#include "sub/S.h"
