#include "model/rug.h"
#include "geometry/punto.h"
#include "platform/types.h"
