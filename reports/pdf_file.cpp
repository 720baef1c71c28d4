/*
 * Numbered objects are appended to one growing byte string, and the string's length at each start
 * is kept for the closing table. BeginObject therefore has to come right before an object's bytes,
 * and WriteXref after the last object.
 */
#include "reports/pdf_file.h"

#include <zlib.h>

#include "platform/cstring.h"

void PdfFile::BeginObject(int n)
{
    if (n >= 1 && size_t(n) <= m_offsets.size())
        m_offsets[size_t(n) - 1] = m_bytes.size();
}

void PdfFile::WriteLengthObject(int n, int length)
{
    BeginObject(n);
    CString text;
    text.Format("%d 0 obj\r\n%d\r\nendobj\r\n", n, length);
    Write(text.str());
}

bool PdfFile::WriteContentObject(int n, const std::string& content)
{
    std::string compressed;
    // Compressing before BeginObject means a failure leaves the bytes and offsets untouched.
    if (!FlateCompress(content, compressed))
        return false;
    BeginObject(n);
    CString head;
    head.Format("%d 0 obj\r\n<<\r\n/Length %d 0 R\r\n/Filter /FlateDecode\r\n>>\r\nstream\r\n", n, n + 1);
    Write(head.str() + compressed + "endstream\r\nendobj\r\n");
    WriteLengthObject(n + 1, int(compressed.size()));
    return true;
}

void PdfFile::WriteXref()
{
    const size_t start = m_bytes.size();
    const int size = ObjectCount() + 1;
    CString text;
    text.Format("xref\r\n0 %d\r\n0000000000 65535 f\r\n", size);
    for (size_t offset : m_offsets)
        text.AppendFormat("%010zu 00000 n\r\n", offset);
    // The numbers are fixed here, so callers must make object 1 the information dictionary and
    // object 3 the catalogue.
    text.AppendFormat("trailer\r\n<<\r\n/Size %d\r\n/Root 3 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n%zu\r\n%%%%EOF",
                      size, start);
    Write(text.str());
}

bool FlateCompress(const std::string& in, std::string& out)
{
    // This is the worst case; compress replaces length with the real size, which the second resize
    // applies.
    uLongf length = compressBound(uLong(in.size()));
    out.resize(length);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(in.data()),
                 uLong(in.size())) != Z_OK)
        return false;
    out.resize(length);
    return true;
}
