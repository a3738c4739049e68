#pragma once

#include "Herr.h"
