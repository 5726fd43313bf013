#include "app/printing.h"
#include "output/printout.h"
