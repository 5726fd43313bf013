/*
 * Loads the library's photos once, in the constructor, and answers each lookup by a linear search
 * over the fabric's three identifying fields; the first match wins, and a null image means none.
 */
#include "output/fabric_swatches.h"

#include "output/fabric_file.h"

TLibrarySwatches::TLibrarySwatches(const TFabricLibrary& library, const std::string& libraryPath) {
    for (const TFabric& f : library.fabrics) {
        if (f.swatch.empty()) continue;
        const QImage photo(QString::fromStdString(SwatchPath(libraryPath, f)));
        if (!photo.isNull()) photos_.emplace_back(f.identity, photo);
    }
}

QImage TLibrarySwatches::Swatch(const TFabricKey& fabric) const {
    const TFabricIdentity id{fabric.colour, fabric.kind, fabric.second};
    for (const auto& [identity, photo] : photos_)
        if (identity == id) return photo;
    return QImage();
}
