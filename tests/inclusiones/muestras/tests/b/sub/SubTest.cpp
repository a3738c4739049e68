#include "PruebaB.h"
#include "b/PruebaB.h"
