// The catalogue's photometry files: a fixed-width text header, then per plane
// one group with its C angle and one group per gamma angle (see
// lighting/photometry_code.h for the groups).
#pragma once

#include <string>
#include <vector>

#include "tools/catalogue/source_blocks.h"

struct CatalogPhotometry {
    std::string lampType;
    int height = 0, length = 0, width = 0;  // mm
    std::string colourTemperature;
    std::string colourRendering;
    std::string lightOutputRatio;  // per cent
    int watts = 0;
    double lampFlux = 0.0;
    int lamps = 1;
    double firstGamma = 0.0, lastGamma = 0.0, gammaStep = 0.0;
    std::vector<double> cAngles;   // the planes stored
    std::vector<double> values;    // cd/klm, plane after plane
    int GammaCount() const;        // as the reader counts them
};

// The photometry a source block describes, scaled so that the flux over the
// sphere is the light output ratio; false with a message for a bad block.
bool MakeCatalogPhotometry(const SourceBlock& block, CatalogPhotometry& out, std::string& error);

// Flux in lm per klm of the stored planes completed to a full turn as the reader
// completes them (one plane: the same all round; planes to C90: mirrored into
// each quadrant), trapezoids along gamma.
double CatalogFlux(const CatalogPhotometry& ph);

// The file's bytes; false when a field or value does not fit its width.
bool WriteCatalogPhotometry(const CatalogPhotometry& ph, std::string& bytes, std::string& error);
