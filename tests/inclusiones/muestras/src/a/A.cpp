#include "A.h"
#include "a/internal/I.h"
#include "a/parte/internal/P.h"
