// The offer, when the program starts, of the designs that copies of it which ended without a
// clean exit left in their recovery files: a question per file, newest first, until one design
// is restored.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/window.h"
#include "ui/recovery_file.h"

// The files left behind, as the program's recovery keeps them.
class TRecoveryOrphans {
public:
    virtual ~TRecoveryOrphans() = default;
    virtual std::size_t Count() const = 0;
    // Reads file i into record: an empty text, or what is wrong with it.
    virtual std::string Read(std::size_t i, TRecoveryRecord& record) = 0;
    // File i's path as the messages give it, and the time it was last written ("HH:mm").
    virtual std::string Path(std::size_t i) const = 0;
    virtual std::string KeptAt(std::size_t i) const = 0;
    // The name the question gives a design that had a file of its own: that file's name.
    virtual std::string DesignName(const std::string& path) const = 0;
    // Moves file i aside, out of the next offers; where it went, or an empty text when it could
    // not be moved.
    virtual std::string SetAside(std::size_t i) = 0;
    // File i's design lives on in this copy: the file goes once this copy keeps the design.
    virtual void Restored(std::size_t i) = 0;
};

namespace recovery {

// Asks through window about each file in turn. A file that cannot be read is told of and set
// aside; a design the user declines is set aside; the first one the user takes is given to
// restore, and the offer ends there (a design restore refuses is set aside). closed answers
// whether the session ended while a question was open: then nobody answered, and every file
// stays where it is for the next start.
void Offer(TWindow& window, TRecoveryOrphans& orphans, const std::function<bool(const TRecoveryRecord&)>& restore,
           const std::function<bool()>& closed);

}  // namespace recovery
