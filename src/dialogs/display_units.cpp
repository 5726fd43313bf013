/*
 * Keeps the display unit in the user's settings under one key, as the text "in" or "cm".
 * DisplayUnits goes to the locale only when that text is absent or is neither of the two. A unit
 * set therefore overrides the locale until ForgetDisplayUnits removes the key.
 */
#include "dialogs/display_units.h"

#include <QLocale>
#include <QSettings>

namespace {

const char* const kKey = "display/units";

// The program's settings, where the recent designs are kept too.
#define PLEXARO_SETTINGS(name) \
    QSettings name(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Plexaro"), QStringLiteral("Plexaro"))

}  // namespace

text_format::TUnits DisplayUnits() {
    PLEXARO_SETTINGS(settings);
    const QString kept = settings.value(QString::fromLatin1(kKey)).toString();
    if (kept == QLatin1String("in")) return text_format::TUnits::Inches;
    if (kept == QLatin1String("cm")) return text_format::TUnits::Centimetres;
    // The C locale is no braider's: it keeps the program's own inches.
    const QLocale locale;
    // This test must come before the next one: Qt counts the C locale as metric, which would give
    // centimetres.
    if (locale.language() == QLocale::C) return text_format::TUnits::Inches;
    // Qt's two imperial systems, US and UK, both come out as inches.
    return locale.measurementSystem() == QLocale::MetricSystem ? text_format::TUnits::Centimetres
                                                               : text_format::TUnits::Inches;
}

void SetDisplayUnits(text_format::TUnits units) {
    PLEXARO_SETTINGS(settings);
    settings.setValue(QString::fromLatin1(kKey),
                      units == text_format::TUnits::Centimetres ? QStringLiteral("cm") : QStringLiteral("in"));
}

void ForgetDisplayUnits() {
    PLEXARO_SETTINGS(settings);
    settings.remove(QString::fromLatin1(kKey));
}
