// A page rendered by pdftoppm, read back pixel by pixel.
#pragma once

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>

// Holds a rendered page so that tests can read the colour at any place. The constructor parses all
// the bytes; a wrong header or too few pixels leaves both sizes at 0, to be checked before At,
// which tests no range.
struct Rgb {
    int r, g, b;
};

// A binary PPM as pdftoppm writes it.
class Ppm {
public:
    explicit Ppm(const std::string& bytes)
    {
        std::istringstream in(bytes);
        std::string magic;
        int maxValue = 0;
        in >> magic >> m_width >> m_height >> maxValue;
        // Skips exactly one byte after the header, since pixel bytes may look like white space.
        in.get();
        m_pixels.assign(std::istreambuf_iterator<char>(in), {});
        if (magic != "P6" || maxValue != 255 || m_pixels.size() < size_t(3 * m_width * m_height))
            m_width = m_height = 0;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const
    {
        const size_t at = 3 * (size_t(y) * size_t(m_width) + size_t(x));
        return {uint8_t(m_pixels[at]), uint8_t(m_pixels[at + 1]), uint8_t(m_pixels[at + 2])};
    }

private:
    int m_width = 0, m_height = 0;
    std::string m_pixels;
};
