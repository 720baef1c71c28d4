/*
 * Samples an analytic intensity shape into a table of planes and gamma angles, scales it to a
 * wanted flux and serialises it. MakeCatalogPhotometry fills the values with raw ShapeValue
 * results first, because CatalogFlux has to integrate them before the scale is known.
 * WriteCatalogPhotometry then pads the header fields and appends the encoded groups. All three
 * index the values as plane * GammaCount() + gamma, so the gamma range and step must stay as they
 * were when the values were sampled.
 */
#include "tools/catalogue/photometry_writer.h"

#include <cmath>
#include <sstream>

#include "lighting/photometry.h"
#include "lighting/photometry_code.h"
#include "platform/cstring.h"

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// Relative intensity of a shape towards (C, gamma), degrees.
bool ShapeValue(const std::string& shape, const std::vector<double>& p, double c, double g, double& value)
{
    const double cr = c * kRad, gr = g * kRad;
    // Zero from the horizontal upwards, so that pow below never gets a negative base, which gives
    // NaN with a fractional exponent.
    const double below = g < 90.0 ? std::cos(gr) : 0.0;
    if (shape == "downlight" && p.size() == 1) {
        value = std::pow(below, p[0]);
    } else if (shape == "bulkhead" && p.size() == 3) {
        // The exponent slides from p[0] in the C0 plane to p[1] in C90; at C45 it is their mean.
        // Above the horizontal the value grows from 0 to p[2] at gamma 180.
        const double exponent = p[0] * std::cos(cr) * std::cos(cr) + p[1] * std::sin(cr) * std::sin(cr);
        value = g <= 90.0 ? std::pow(std::max(below, 0.0), exponent) : p[2] * -std::cos(gr);
    } else if (shape == "batwing" && p.size() == 2) {
        // The sine term lifts the sides: with positive exponents the value straight down is 0.25,
        // and the peak lies off the axis.
        value = std::pow(below, p[0]) * (0.25 + std::pow(std::sin(gr), p[1]));
    } else if (shape == "forward" && p.size() == 4) {
        // d = (sin g sin C, -sin g cos C, -cos g); f = (0, -fy, -fz) / |f|.
        const double along = (std::sin(gr) * std::cos(cr) * p[1] + std::cos(gr) * p[2]) / std::hypot(p[1], p[2]);
        // The cosine to the aiming direction is clamped before the power. With p[1] = p[2] = 1 it
        // reaches 1 at C0, gamma 45. p[3] is an even glow added below the horizontal only.
        value = std::pow(std::max(along, 0.0), p[0]) + (g < 90.0 ? p[3] : 0.0);
    } else {
        // Reached for an unknown name and also for a known one with the wrong count of parameters.
        return false;
    }
    return true;
}

std::vector<double> Numbers(const std::string& text, std::string& word)
{
    // The first word goes to the caller, the remaining ones become numbers in their order.
    std::istringstream in(text);
    in >> word;
    std::vector<double> numbers;
    for (std::string n; in >> n;) numbers.push_back(pv::ParseDouble(n.c_str()));
    return numbers;
}

// Header field: the text, a "*" when it is shorter than the width, filler spaces.
bool PutField(std::string& header, size_t offset, size_t width, const std::string& text)
{
    // A star inside the text would look like the end mark, so it is refused just as an overlong
    // text is.
    if (text.size() > width || text.find('*') != std::string::npos) return false;
    std::string field = text;
    // In a width of 5, "90" becomes "90*  ", while a text of exactly 5 characters gets no star.
    if (field.size() < width) field += '*';
    field.resize(width, ' ');
    header.replace(offset, width, field);
    return true;
}

std::string Decimal(double v)
{
    // Zeros go only while a point is left: "100.00" shrinks to "100." and then "100", where the
    // loop stops and the integer's own zeros survive.
    CString s = pv::FormatDouble(v, 2);
    while (s.Find('.') >= 0 && (s.Right(1) == "0" || s.Right(1) == ".")) s = s.Left(s.GetLength() - 1);
    return s.c_str();
}

}  // namespace

// Both ends count: 0 to 90 in steps of 5 gives 19. The step must not be zero.
int CatalogPhotometry::GammaCount() const { return int((lastGamma - firstGamma) / gammaStep) + 1; }

double CatalogFlux(const CatalogPhotometry& ph)
{
    const int ng = ph.GammaCount(), stored = int(ph.cAngles.size());
    // A single plane has no neighbour to take a step from; 180 makes the turn two halves, both
    // served by plane 0.
    const double cStep = stored == 1 ? 180.0 : ph.cAngles[1] - ph.cAngles[0];
    const int turn = int(std::lround(360.0 / cStep));
    double sum = 0.0;
    for (int j = 0; j < turn; ++j) {
        // The stored plane that stands for plane j of the full turn.
        int p = j;
        if (stored == 1) p = 0;
        else if (stored < turn) {
            // Folds the turn onto the stored quarter. With a 15 degree step, turn is 24 and
            // quarter 6: plane 19 gives q = 7 and so p = 5, the mirror image about C90.
            const int quarter = turn / 4;
            const int q = j % (2 * quarter);
            p = q <= quarter ? q : 2 * quarter - q;
        }
        for (int g = 0; g + 1 < ng; ++g) {
            const double g0 = (ph.firstGamma + g * ph.gammaStep) * kRad, g1 = g0 + ph.gammaStep * kRad;
            const double i0 = ph.values[size_t(p * ng + g)], i1 = ph.values[size_t(p * ng + g + 1)];
            // Mean of intensity times sin(gamma) at both ends, times the two angle steps in
            // radians; the sine accounts for the rings narrowing towards the poles.
            sum += 0.5 * (i0 * std::sin(g0) + i1 * std::sin(g1)) * (g1 - g0) * cStep * kRad;
        }
    }
    return sum;
}

bool MakeCatalogPhotometry(const SourceBlock& block, CatalogPhotometry& out, std::string& error)
{
    // Clears a reused object, since the planes and values below are appended. The first gamma
    // stays 0; no key sets it.
    out = CatalogPhotometry();
    out.lampType = block.Get("lamp");
    out.height = int(block.Number("height"));
    out.length = int(block.Number("length"));
    out.width = int(block.Number("width"));
    out.colourTemperature = block.Get("colour_temperature");
    out.colourRendering = block.Get("colour_rendering");
    out.lightOutputRatio = block.Get("light_output_ratio");
    out.watts = int(block.Number("watts"));
    out.lampFlux = block.Number("lamp_flux");
    out.lamps = int(block.Number("lamps"));
    out.lastGamma = block.Number("last_gamma");
    out.gammaStep = block.Number("gamma_step");
    const int planes = int(block.Number("planes"));
    const double cStep = block.Number("c_step");
    const double lor = block.Number("light_output_ratio");
    std::string shape;
    const std::vector<double> params = Numbers(block.Get("shape"), shape);
    // A step of 0 is accepted for a single plane, which needs none.
    const int turn = cStep > 0 ? int(std::lround(360.0 / cStep)) : 0;
    // One plane, a quarter turn (mirrored into each quadrant) or the full turn.
    const bool planesFit = planes == 1 || (turn % 4 == 0 && planes == turn / 4 + 1) || planes == turn;
    // The negated comparisons also turn away NaN, which a plain "<= 0" would let through.
    if (!planesFit || !(out.gammaStep > 0) || out.lastGamma > 180 || !(lor > 0)) {
        error = block.name + ": planes, steps or light output ratio out of range";
        return false;
    }
    const int ng = out.GammaCount();
    for (int p = 0; p < planes; ++p) {
        out.cAngles.push_back(p * cStep);
        for (int g = 0; g < ng; ++g) {
            double v;
            if (!ShapeValue(shape, params, p * cStep, out.firstGamma + g * out.gammaStep, v)) {
                error = block.name + ": unknown shape " + block.Get("shape");
                return false;
            }
            out.values.push_back(v);
        }
    }
    // The ratio is in per cent and the flux per 1000 lm, hence the 10: 80 per cent means 800 lm. A
    // downlight of exponent 1 has a raw flux near 3.14, so its peak becomes about 254.6.
    const double scale = 10.0 * lor / CatalogFlux(out);
    for (double& v : out.values) v = std::round(v * scale * 100.0) / 100.0;
    return true;
}

bool WriteCatalogPhotometry(const CatalogPhotometry& ph, std::string& bytes, std::string& error)
{
    std::string h(kCatalogHeaderSize, ' ');
    const int planes = int(ph.cAngles.size());
    // The fields touch: each offset is the previous offset plus its width, ending at byte 127.
    // Changing a width moves all that follow.
    const bool fits = PutField(h, 0, 50, ph.lampType) && PutField(h, 50, 2, std::to_string(planes)) &&
                      PutField(h, 52, 5, std::to_string(ph.height)) && PutField(h, 57, 3, "") &&
                      PutField(h, 60, 5, std::to_string(ph.length)) && PutField(h, 65, 5, std::to_string(ph.width)) &&
                      PutField(h, 70, 20, ph.colourTemperature) && PutField(h, 90, 2, ph.colourRendering) &&
                      PutField(h, 92, 4, ph.lightOutputRatio) && PutField(h, 96, 7, std::to_string(ph.watts)) &&
                      PutField(h, 103, 7, Decimal(ph.lampFlux)) && PutField(h, 110, 1, std::to_string(ph.lamps)) &&
                      PutField(h, 111, 1, "0") && PutField(h, 112, 5, Decimal(ph.firstGamma)) &&
                      PutField(h, 117, 5, Decimal(ph.lastGamma)) && PutField(h, 122, 5, Decimal(ph.gammaStep));
    if (!fits) {
        error = "a header field does not fit its width";
        return false;
    }
    bytes = h;
    const int ng = ph.GammaCount();
    char group[kPhotometryGroupSize];
    for (int p = 0; p < planes; ++p)
        for (int g = -1; g < ng; ++g) {
            // Index -1 stands for the plane's C angle, which goes ahead of its intensities.
            const double v = g < 0 ? ph.cAngles[size_t(p)] : ph.values[size_t(p * ng + g)];
            if (!EncodePhotometryGroup(v, CPhotometry().m_codingVariant, group)) {
                error = "value " + Decimal(v) + " does not fit a group";
                return false;
            }
            bytes.append(group, kPhotometryGroupSize);
        }
    return true;
}
