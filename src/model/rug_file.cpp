#include "model/rug.h"

int TRug::Save(const std::string&) { return 0; }
int TRug::Open(const std::string&) { return 0; }
