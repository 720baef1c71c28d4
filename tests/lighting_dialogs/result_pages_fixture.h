// Rooms with written result files, and the two kinds of surface every result page
// is drawn on: a screen image and a metric page (tenths of a millimetre, y up).
// Both are 500 x 500 pixels and the page maps one unit to one pixel, so a box
// given as (left, bottom, side) on the screen and (left, -bottom, side) on the
// page covers the same pixels.
#pragma once

#include <QDir>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "lighting/dialogs/calc_result_pages.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "platform/dc.h"
#include "platform/file.h"
#include "tests/lighting/test_calc_fixtures.h"
#include "tests/platform/wnd_test_app.h"

namespace pages_test {

constexpr int kSide = 500;

inline bool WriteMarker(const char* path)
{
    CFile f;
    return f.Open(path, CFile::modeCreate | CFile::modeWrite) && f.Write("ROOM", 4) && f.Close();
}

// The floor grid of an N x N result in file order (column j, row k at j x N + k)
// from a function of the grid point's centre.
inline std::vector<double> GridValues(const CRoom& room, int n, const std::function<double(double, double)>& f)
{
    std::vector<double> values;
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            values.push_back(f(room.m_minX + (room.m_maxX - room.m_minX) * (2 * j + 1) / (2.0 * n),
                               room.m_minY + (room.m_maxY - room.m_minY) * (2 * k + 1) / (2.0 * n)));
    return values;
}

// Result files with only a floor grid (every point reached unless flags say not).
inline RoomResultFiles GridResults(int n, std::vector<double> values, std::vector<BYTE> flags = {})
{
    RoomResultFiles r;
    r.gridPoints = n;
    r.routePoints = 2;
    r.gridValues = std::move(values);
    r.gridFlags = flags.empty() ? std::vector<BYTE>(r.gridValues.size(), 0) : std::move(flags);
    return r;
}

// A reader of the files written into a fresh folder for the room.
struct ReadPages {
    ReadPages(const std::string& name, CRoom& room, const RoomResultFiles& files, int direction)
    {
        const std::string folder = calc_test::FreshFolder("pages/" + name);
        written = files.Write(folder.c_str(), WriteMarker);
        pages.m_folder = folder.c_str();
        pages.m_room = &room;
        pages.m_project = &project;
        pages.m_verticalDirection = direction;
    }
    bool written = false;
    CProject project;
    CCalcResultPages pages;
};

// A white 500 x 500 surface: the screen (direction 1) or a metric page (-1).
class Surface {
public:
    explicit Surface(int direction) : m_direction(direction), m_image(kSide, kSide, QImage::Format_RGB32)
    {
        EnsureTestApp();
        m_image.fill(Qt::white);
        if (direction == 1) {
            m_dc.AttachImage(&m_image);
        } else {
            m_image.setDotsPerMeterX(10000);  // 254 dots per inch: a tenth of a millimetre each
            m_image.setDotsPerMeterY(10000);
            m_dc.AttachDevice(&m_image);
            m_dc.SetMapMode(MM_LOMETRIC);
        }
    }
    CDC* dc() { return &m_dc; }
    // The logical y of pixel row y.
    int Y(int y) const { return m_direction * y; }
    const QImage& Image()
    {
        m_dc.DetachImage();
        return m_image;
    }
    void Save(const std::string& name)
    {
        const std::string dir = std::string(PV_BINARY_DIR) + "/pictures/result_pages";
        QDir().mkpath(QString::fromStdString(dir));
        Image().save(QString::fromStdString(dir + "/" + name + ".png"));
    }

private:
    int m_direction;
    QImage m_image;
    CDC m_dc;
};

inline COLORREF Pixel(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// True when a pixel of the colour lies within `reach` pixels of (x, y).
inline bool ColourNear(const QImage& image, int x, int y, COLORREF colour, int reach = 1)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.rect().contains(x + dx, y + dy) && Pixel(image, x + dx, y + dy) == colour) return true;
    return false;
}

// Bounding box of the pixels of one colour; empty when there are none.
inline QRect ColourBounds(const QImage& image, COLORREF colour, const QRect& within = QRect(0, 0, kSide, kSide))
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (Pixel(image, x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace pages_test
