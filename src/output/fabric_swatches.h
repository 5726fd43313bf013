// The swatch photos of a fabric library, for the realistic preview: a fabric of the library
// with a photo is drawn with it.
#pragma once

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "model/fabrics.h"
#include "output/realistic_renderer.h"

class TLibrarySwatches : public TSwatchSource {
public:
    // Reads every photo now, so that a render on another thread reads only images in memory.
    // A photo that is missing or cannot be read leaves its fabric drawn from its colours.
    TLibrarySwatches(const TFabricLibrary& library, const std::string& libraryPath);

    QImage Swatch(const TFabricKey& fabric) const override;
    bool Empty() const { return photos_.empty(); }

private:
    std::vector<std::pair<TFabricIdentity, QImage>> photos_;
};
