// Gives the fake screens' header its meta-object code.
#include "PantallasFalsas.h"
