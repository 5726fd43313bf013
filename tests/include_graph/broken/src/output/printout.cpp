#include <QPdfWriter>
#include "model/design.h"
#include "platform/qt/qt_dc.h"
#include "ui/pages.h"
#include "dialogs/export_dialog.h"
