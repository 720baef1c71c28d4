// Reading back the frame of a written PDF: the cross-reference table and the
// objects it points at.
#pragma once

#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

struct PdfFrame {
    size_t startxref = 0;
    std::vector<size_t> offsets;  // offsets[n - 1] is the offset of object n
};

// Parses startxref and the table it points at; offsets stay empty when either is malformed.
inline PdfFrame ReadFrame(const std::string& pdf)
{
    PdfFrame frame;
    const size_t at = pdf.rfind("startxref\r\n");
    if (at == std::string::npos)
        return frame;
    frame.startxref = std::strtoul(pdf.c_str() + at + 11, nullptr, 10);
    if (pdf.compare(frame.startxref, 8, "xref\r\n0 ") != 0)
        return frame;
    const size_t count = std::strtoul(pdf.c_str() + frame.startxref + 8, nullptr, 10);
    size_t entry = pdf.find("0000000000 65535 f\r\n", frame.startxref) + 20;
    for (size_t n = 1; n < count; ++n, entry += 20)
        frame.offsets.push_back(std::strtoul(pdf.c_str() + entry, nullptr, 10));
    return frame;
}

// The text of object n from its header to its "endobj".
inline std::string ObjectText(const std::string& pdf, const PdfFrame& frame, int n)
{
    const size_t from = frame.offsets[size_t(n - 1)];
    return pdf.substr(from, pdf.find("endobj", from) + 6 - from);
}

// The stream bytes of object n, as many as its length object holds.
inline std::string StreamBytes(const std::string& pdf, const PdfFrame& frame, int n)
{
    const std::string object = ObjectText(pdf, frame, n);
    const int lengthObject = std::atoi(object.c_str() + object.find("/Length ") + 8);
    const std::string length = ObjectText(pdf, frame, lengthObject);
    const size_t bytes = std::strtoul(length.c_str() + length.find("obj\r\n") + 5, nullptr, 10);
    const size_t start = frame.offsets[size_t(n - 1)] + object.find("stream\r\n") + 8;
    return pdf.substr(start, bytes);
}

inline std::string Inflate(const std::string& compressed)
{
    std::string out(compressed.size() * 20 + 1024, '\0');
    uLongf length = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK)
        return "<not inflated>";
    out.resize(length);
    return out;
}
