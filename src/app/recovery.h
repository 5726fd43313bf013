// Keeping an unsaved design safe from a crash: while the design has changes, it is written to a
// recovery file of this copy of the program every interval; a clean exit, a save or a New
// removes it. A copy holds a lock beside its file, so that another copy, starting, offers only
// the files of copies that are no longer running.
//
// The folder is the user's data folder's recovery/ (QStandardPaths::AppLocalDataLocation); the
// files of this copy are PID-STARTMS.recovery and PID-STARTMS.lock. The interval is 30 seconds;
// the environment variable PLEXARO_RECOVERY_MS, a number of milliseconds, sets another one.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/recovery_file.h"

class TRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultInterval = 30000;  // milliseconds

    // What to keep: the design with its name while it has changes, nothing when it has none.
    using TSource = std::function<std::optional<TRecoveryRecord>()>;

    // folder empty: the user's data folder's recovery/. The timer starts at once.
    explicit TRecovery(TSource source, const QString& folder = QString(), QObject* parent = nullptr);
    ~TRecovery() override;

    static QString DefaultFolder();
    // The interval PLEXARO_RECOVERY_MS names, or the default.
    static int IntervalFromEnvironment();

    void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    int Interval() const { return timer_.interval(); }
    // Whether this copy has a folder and a lock of its own; without them nothing is written.
    bool Active() const { return lock_ != nullptr; }
    const QString& Folder() const { return folder_; }
    // This copy's recovery file.
    QString OwnFile() const;

    // Writes the source's design now when it has changes (and the file does not already hold
    // it), or removes this copy's file when it has none. Returns false when a write failed.
    bool Keep();
    // Told whether the design has changes after each command: without them this copy's file
    // goes at once; with them the timer keeps it.
    void Settled(bool changed);
    // A clean exit: this copy's file and lock go.
    void Finish();

    // A recovery file left by a copy that is no longer running. While it is held, no other copy
    // takes it.
    struct TOrphan {
        QString path;
        std::unique_ptr<QLockFile> lock;
    };
    // The files left by copies that ended without a clean exit, newest first. Locks of such
    // copies without a file are cleared away.
    std::vector<TOrphan> TakeOrphans() const;
    // Moves the orphan into the folder's old/, its name prefixed with the time it was set
    // aside; returns the new path, or an empty text when it could not be moved.
    QString SetAside(TOrphan& orphan) const;
    // Removes the orphan once its design lives on in this copy's file.
    void Drop(TOrphan& orphan) const;

signals:
    // A write failed: the reason.
    void WriteFailed(const QString& reason);

private:
    void Discard();

    TSource source_;
    QString folder_;
    QString stem_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    std::vector<uint8_t> written_;  // what this copy's file holds; empty when there is none
};
