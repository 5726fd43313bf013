#include "app/printing.h"
#include "platform/qt/printout.h"
