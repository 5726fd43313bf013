#include <QMainWindow>
#include "dialogs/about.h"
