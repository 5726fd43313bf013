#include <QPainter>
#include "platform/raster.h"
#include "platform/qt/pictures.h"
#include "ui/pages.h"
