#include "A.h"
#include "a/internal/I.h"
