#include "output/paper_font.h"

#include <QFontDatabase>
#include <QHashSeed>
#include <QStringList>
#include <algorithm>

// Outside any namespace: the resource's initialiser is declared where this is.
static QString RegisterPaperFont() {
    // The resource lives in a static library: nothing would pull it into the program unless
    // something names it.
    Q_INIT_RESOURCE(paper_font);
    QString family;
    for (const char* file : {":/paper-font/DejaVuSans.ttf", ":/paper-font/DejaVuSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) return {};
        family = families.front();
    }
    return family;
}

QString TPaperFont::Family() {
    static const QString family = RegisterPaperFont();
    return family;
}

QFont TPaperFont::Font(int pixels, bool bold) {
    QFont f(Family());
    f.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    return f;
}

void TPaperFont::FixPdfOrder() { QHashSeed::setDeterministicGlobalSeed(); }
