#include "a/A.h"
#include "t/Herr.h"
