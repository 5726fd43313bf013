// A Qt text as the std::string the tests compare with.
#pragma once

#include <QString>
#include <string>

inline std::string S(const QString& s) { return s.toStdString(); }
