#include "app/frame.h"
#include <QDialog>
