// Pictures read from files or memory (BMP, JPEG, GIF, PNG) through Qt's image
// readers. Their size is counted in pixels of a 96 dots-per-inch screen, whatever
// resolution the file records.
#pragma once

#include <QImage>
#include <cstddef>

#include "platform/types.h"

class CDC;

class QByteArray;

namespace pv {

// The whole of a file; FALSE when it cannot be opened or read (or is over 512 MB).
bool ReadWholeFile(const char* path, QByteArray* bytes);

class Picture {
public:
    // FALSE when the file cannot be read or holds no picture Qt can decode.
    bool LoadFile(const char* path);
    bool LoadMemory(const void* bytes, size_t count);
    void Free() { m_image = QImage(); }
    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // The size in hundredths of a millimetre at 96 dots per inch.
    SIZE SizeHimetric() const;
    // The whole picture, upright, from (x, y) to (x + width, y + height) in the DC's
    // logical units (on a y-up page an upright picture has a negative height).
    bool Render(CDC* dc, int x, int y, int width, int height) const;
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

}  // namespace pv
