#pragma once

#include "a/internal/I.h"
