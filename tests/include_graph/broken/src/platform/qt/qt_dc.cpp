#include <QPainter>
#include "ui/pages.h"
