/*
 * Settles on Letter or A4 from a locale, the environment or a name. DefaultPageSize only finds the
 * locale and leaves the choice to LocalePageSize, so one list of territories decides for both.
 */
#include "platform/qt/page_size.h"

#include <algorithm>
#include <iterator>

QPageSize LocalePageSize(const QLocale& locale) {
    static const QLocale::Territory kLetter[] = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,     QLocale::Belize,     QLocale::Chile,
        QLocale::Colombia,     QLocale::CostaRica,  QLocale::ElSalvador, QLocale::Guatemala,  QLocale::Nicaragua,
        QLocale::Panama,       QLocale::PuertoRico, QLocale::Venezuela,  QLocale::Philippines};
    const bool letter = std::find(std::begin(kLetter), std::end(kLetter), locale.territory()) != std::end(kLetter);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize DefaultPageSize() {
    // The paper is a category of its own in the environment; Qt's system locale follows the
    // numbers' category instead.
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        QString value = qEnvironmentVariable(name);
        // An empty variable counts as unset. The first that is not empty decides, and the later
        // ones are not asked.
        if (value.isEmpty()) continue;
        // Cuts off the encoding, then the modifier: de_DE.UTF-8 and de_DE@euro both become de_DE,
        // and that name gives A4.
        value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (value == QLatin1String("C") || value == QLatin1String("POSIX")) return LocalePageSize(QLocale::c());
        return LocalePageSize(QLocale(value));
    }
    return LocalePageSize(QLocale::system());
}

QPageSize PageSizeNamed(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("a4")) return QPageSize(QPageSize::A4);
    if (n == QLatin1String("letter")) return QPageSize(QPageSize::Letter);
    return QPageSize();
}
