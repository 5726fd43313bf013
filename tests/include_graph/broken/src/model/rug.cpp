#include <QImage>
#include "ui/pages.h"
#include "color/objeto_color.h"
#include "output/plan_printout.h"
