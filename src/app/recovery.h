// Keeping an unsaved design safe from a crash: while the design has changes, it is written to a
// recovery file of this copy of the program every interval; a clean exit, a save or a New
// removes it. A copy holds a lock beside its file, so that another copy, starting, offers only
// the files of copies that are no longer running.
//
// The folder is the user's data folder's recovery/ (QStandardPaths::AppLocalDataLocation); the
// files of this copy are PID-STARTMS.recovery and PID-STARTMS.lock. The interval is 30 seconds;
// the environment variable PLEXARO_RECOVERY_MS, a number of milliseconds, sets another one.
//
// The folder is the user's alone (0700) and so are the files (0600): they hold unsaved designs
// and the names of the user's files. A copy that cannot take its lock (a full disk, a read-only
// folder) says so once and tries again at every interval; it still offers the files of copies
// that crashed, which only need reading.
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
    // Why this copy has no lock, "FOLDER: REASON"; empty while it has one.
    const QString& OffReason() const { return offReason_; }
    const QString& Folder() const { return folder_; }
    // This copy's recovery file.
    QString OwnFile() const;

    // Writes the source's design now when it has changes (and the file does not already hold
    // it), or removes this copy's file when it has none; without a lock, tries to take one
    // first. Returns whether this copy's file holds what there is to keep: false when a write
    // failed or there is no lock.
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
    // copies without a file are cleared away. Where no lock can be taken (a folder that cannot
    // be written), a file whose copy is not running is offered without one.
    std::vector<TOrphan> TakeOrphans() const;
    // Moves the orphan into the folder's old/, its name prefixed with the time it was set
    // aside; returns the new path, or an empty text when it could not be moved.
    QString SetAside(TOrphan& orphan) const;
    // Removes the orphan once its design lives on in this copy's file.
    void Drop(TOrphan& orphan) const;
    // Holds the orphan, whose design this copy has restored, until this copy's own file holds
    // the design (then it goes) or the design has no changes left to keep (then it goes too: the
    // user saved it or gave it up).
    void Adopt(TOrphan orphan);

signals:
    // A write failed: the reason.
    void WriteFailed(const QString& reason);
    // Recovery is off: no lock could be taken. Told once, however often the next tries fail.
    void Off(const QString& reason);
    // A lock was taken after all: recovery works from now on.
    void On();

private:
    bool Start();
    void Discard();
    void DropAdopted();
    void RemoveStrayTemporaries() const;

    TSource source_;
    QString folder_;
    QString stem_;
    std::unique_ptr<QLockFile> lock_;
    QString offReason_;
    std::vector<TOrphan> adopted_;

    QTimer timer_;
    std::vector<uint8_t> written_;  // what this copy's file holds; empty when there is none
};
