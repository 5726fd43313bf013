#include <QString>
#include "model/rug.h"
