// clang-format off
#pragma once
#include "baja/x.h"
  #  include "media/z.h"
#include "otra/w.h"
