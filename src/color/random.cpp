/*
 * Creates the one shared generator on the first call to Program.
 */
#include "color/random.h"

TRandom& TRandom::Program() {
    static TRandom generator;
    return generator;
}
