#include "a/parte/internal/P.h"
