// The paper every printout and PDF of the program is laid out on.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

// The paper of a locale: Letter where the locale's territory uses it (the United States,
// Canada, Mexico and the other countries of the Americas that do, the Philippines), A4
// everywhere else, the C locale included.
QPageSize LocalePageSize(const QLocale& locale);

// The paper of the system's locale: that of the paper category of the environment (LC_ALL,
// then LC_PAPER, then LANG), else of Qt's system locale.
QPageSize DefaultPageSize();

// The paper a user names: "a4" or "letter", in any case. Answers an invalid size for any other
// name.
QPageSize PageSizeNamed(const QString& name);
