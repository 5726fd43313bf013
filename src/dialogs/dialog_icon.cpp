#include "dialogs/dialog_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The dialogs' pictures live in a resource file of the ui library; a static library drops the
// resource unless something refers to it. The macro must stand outside any namespace.
static void LoadIcons() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(dialogs);
        return true;
    }();
    (void)loaded;
}

namespace {
// A dialog icon is 21 by 20 dialog units: 32 pixels in the dialog font.
constexpr int kIconSize = 32;

}  // namespace

QLabel* DialogIconLabel(const QString& name, QWidget* parent) {
    LoadIcons();
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QSvgRenderer svg(QStringLiteral(":/dialog_icons/%1.svg").arg(name.toLower()));
    if (svg.isValid()) {
        const qreal dpr = label->devicePixelRatioF();
        QPixmap pm(QSize(kIconSize, kIconSize) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p, QRectF(0, 0, kIconSize, kIconSize));
        p.end();
        label->setPixmap(pm);
    }
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}
