// clang-format off
#include "baja/x.h"
#include "alta/y.h"
#include <vector>
