// The designs last opened or saved, newest first, kept in the user's settings so that every copy
// of the program and every start shares them.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

// The program's settings: the user's Plexaro/Plexaro.conf.
std::unique_ptr<QSettings> PlexaroSettings();

class TRecentDesigns {
public:
    static constexpr int kMax = 8;

    QStringList Paths() const;
    // Puts path first, once, dropping the oldest beyond kMax.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

private:
    void Store(const QStringList& paths);
};
