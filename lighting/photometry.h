// Luminous intensity distribution of one luminaire model: intensities in cd/klm
// over C planes and gamma angles (gamma 0 straight down), read from an EULUMDAT
// file or from the catalogue's own photometry format.
//
// After a successful read the object is normalised: gamma runs from 0 to at least
// 180 in equal steps, the planes cover a full turn at C angle j = j x C step, and
// the opposite-plane array holds the plane 180 degrees away. A read that fails
// leaves the object cleared (plane count 0), so no model ever uses the data of the
// model read before it. Queries are const and store nothing: one object may be
// queried from many threads at once.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"

class CDC;

class CPhotometry {
public:
    // Results of ReadEulumdat.
    enum {
        eulumdatRead = 0,
        eulumdatUnreadable = 1,   // too few lines, or counts or angles out of range
        eulumdatCannotOpen = 3,
        eulumdatResampled = 4,    // read; the listed gamma angles were resampled to equal steps
    };

    CPhotometry() = default;
    virtual ~CPhotometry() = default;

    // Each Read* keeps the path in m_path and parses the file's bytes.
    int ReadEulumdat(const char* path);
    void ReadCatalogPhotometry(const char* path);
    // The bytes of an EULUMDAT file; results as ReadEulumdat (never eulumdatCannotOpen).
    int ParseEulumdat(const std::string& bytes);
    void ParseCatalogPhotometry(const std::string& bytes);
    // Completes the table to gamma 0-180 and a full turn of planes; clears the
    // object when the data cannot be normalised.
    void NormalizePhotometry();
    // Forgets every photometric datum (the source path and coding variant stay).
    void Clear();

    // Intensity of stored plane `plane` at `gamma` degrees, cubic along gamma; never below 0.
    double IntensityAt(double gamma, int plane) const;
    // Index of the plane whose C angle lies within 0.1 degree of c (c >= 180 taken
    // as c - 180 once); -1 when none.
    int FindCPlane(double c) const;
    // Intensity in cd/klm that a luminaire at (lx, ly, lz), turned by the three
    // angles in degrees in rotation order 0-5, sends towards (px, py, pz). 0 for an
    // object without data.
    double IntensityTowards(double lx, double ly, double lz, double px, double py, double pz,
                            double angleX, double angleY, double angleZ, int order) const;

    // Draws the distribution as a polar diagram into the rectangle of dc (bottom above
    // top on a y-up page, ySign -1 there): unit mode 1 in cd/klm, else in cd; the gamma
    // step of the curves in degrees; the label font in tenths of a point; layout 0-3
    // places the centre; the margins are 0.005 x marginFactor of the rectangle's size.
    // Drawn by the dialogs library.
    void DrawPolarDiagram(CDC* dc, int left, int top, int right, int bottom, int unitMode, double gammaStep,
                          int pointSize, int framePenWidth, int curvePenWidth, int layout, COLORREF background,
                          int marginFactor, int ySign) const;

    CString m_luminaireName;
    CString m_lampType;
    short m_lampCount = 0;
    double m_lampFlux = 0.0;        // lm
    short m_lampWattage = 0;        // W
    CString m_colourRendering;
    CString m_colourTemperature;
    CString m_lightOutputRatio;     // per cent, as text
    int m_length = 0;               // mm
    int m_width = 0;
    int m_height = 0;
    CString m_path;                 // the path given to the last read
    int m_gammaCount = 0;           // Ng: intensities per plane
    int m_planeCount = 0;
    int m_codingVariant = 1;        // variant of the catalogue group decoder
    double m_firstGamma = 0.0;
    double m_lastGamma = 0.0;
    double m_gammaStep = 0.0;
    double m_cStep = 0.0;
    std::vector<double> m_intensity;  // plane-major: plane p, gamma index g at p x Ng + g
    std::vector<double> m_cAngles;
    std::vector<int> m_opposite;      // index of the plane 180 degrees away

private:
    void RebuildOpposite();
};

// Degrees to radians, as the photometry uses it.
constexpr double kPhotometryDegToRad = 0.017453292519943;
