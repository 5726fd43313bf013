#include "ui/recovery_offer.h"

namespace recovery {

void Offer(TWindow& window, TRecoveryOrphans& orphans, const std::function<bool(const TRecoveryRecord&)>& restore,
           const std::function<bool()>& closed) {
    for (std::size_t i = 0; i < orphans.Count(); ++i) {
        TRecoveryRecord record;
        const std::string problem = orphans.Read(i, record);
        if (!problem.empty()) {
            const std::string path = orphans.Path(i);
            const std::string aside = orphans.SetAside(i);
            window.MessageBox(path + ": " + problem + "\n\nThe file is kept in " + (aside.empty() ? path : aside) + ".",
                              "Recovery", TMsgButtons::Ok, TMsgIcon::Exclamation);
            continue;
        }
        // Two copies that crashed leave two questions: each says which design it is about.
        const std::string design = record.hasName ? orphans.DesignName(record.name) : std::string("Untitled");
        const TMsgResult answer =
            window.MessageBox("Plexaro did not close properly. Restore the design you were working on?\n\n" + design +
                                  ", last kept at " + orphans.KeptAt(i),
                              "Recovery", TMsgButtons::YesNo, TMsgIcon::Question);
        // The session ended while the question was open (a logout): nobody answered, and every
        // file stays where it is for the next start.
        if (closed()) return;
        if (answer != TMsgResult::Yes) {
            orphans.SetAside(i);
            continue;
        }
        // The old file goes only once the design lives on in this copy's own.
        if (!restore(record))
            orphans.SetAside(i);
        else
            orphans.Restored(i);
        break;
    }
}

}  // namespace recovery
