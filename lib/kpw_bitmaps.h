// Bitmap and colour helpers: pixels between device bitmaps (16, 24 or 32 bits,
// rows top-down) and device-independent rows (24 or 4 bits, rows padded to 4
// bytes), a 24-bit BMP writer, the 16-colour palette and the 5-bit level tables.
#pragma once

class KPWRgb {
public:
    KPWRgb() = default;
    KPWRgb(int red, int green, int blue) : r(red), g(green), b(blue) {}
    KPWRgb& operator=(const KPWRgb& o) = default;
    int r = 0;
    int g = 0;
    int b = 0;
};

class CKPWDLL {
public:
    CKPWDLL() {}
    CKPWDLL& operator=(const CKPWDLL& o) = default;
    int value;
};

// All zero until KPWInicializacion has run.
extern KPWRgb KPWpaleta[16];
extern unsigned char KPWb16[32];
extern unsigned char KPWib16[256];

void KPWInicializacion();

// Byte size of a device-independent buffer: height rows of 4 * ceil(bits * width / 32).
int KPWTamanoDestinoBMP(int bitsPerPixel, int width, int height);

KPWRgb KPWDe16BitToRGB(unsigned char low, unsigned char high);
// Index of the first palette colour equal to c, or 0.
unsigned char KPWDeRGBa4Bit(KPWRgb c);

// Results of the conversions and the writer.
constexpr int KPW_BMP_OK = 0;
constexpr int KPW_BMP_BAD_SIZE = 1;   // a buffer is too small for the picture, or none was given
constexpr int KPW_BMP_BAD_DEPTH = 2;  // a depth the conversion does not handle; nothing written
constexpr int KPW_BMP_CANNOT_WRITE = 3;

// Device bits (srcBits 16, 24 or 32) to 24-bit bottom-up rows or 4-bit rows in the
// same order. The source row stride is srcSize / height; dstSize must hold
// KPWTamanoDestinoBMP(dstBits, width, height) bytes. Nothing happens (and the result
// is KPW_BMP_OK) when width or height is 0 or below.
int KPWCDCToBMP(unsigned char* src, int srcSize, unsigned char* dst, int dstSize, int width, int height,
                int srcBits, int dstBits);
// 24-bit bottom-up rows to device bits (dstBits 16, 24 or 32) top-down; strides are
// srcSize / height and dstSize / height.
int KPWBMPToCDC(unsigned char* src, int srcSize, unsigned char* dst, int dstSize, int width, int height,
                int dstBits);
// Writes a 24-bit BMP file of the bottom-up padded rows; byteCount must be the
// rows' size for width x height. An existing file is replaced.
int KPWGrabaBMP(const char* path, unsigned char* pixels, int byteCount, int width, int height, int bitsPerPixel);
