/*
 * Decodes pictures from a file or memory into a QImage and draws them on a CDC. LoadFile reads the
 * whole file and passes it to LoadMemory; both free the old picture first, so a failed load leaves
 * the Picture null.
 */
#include "platform/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/dc.h"
#include "platform/file.h"

namespace pv {

bool ReadWholeFile(const char* path, QByteArray* bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    int64_t length = file.GetLength();
    // The limit also keeps the length within the UINT that Read takes.
    if (length < 0 || length > 512LL * 1024 * 1024)
        return false;
    bytes->resize(qsizetype(length));
    return file.Read(bytes->data(), UINT(length)) == UINT(length);
}

bool Picture::LoadFile(const char* path)
{
    Free();
    QByteArray bytes;
    return ReadWholeFile(path, &bytes) && LoadMemory(bytes.constData(), size_t(bytes.size()));
}

bool Picture::LoadMemory(const void* bytes, size_t count)
{
    Free();
    if (!bytes || count == 0)
        return false;
    // fromRawData does not copy, so the caller's bytes must stay alive until the reader has
    // decoded them.
    QByteArray data = QByteArray::fromRawData(static_cast<const char*>(bytes), qsizetype(count));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    m_image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

SIZE Picture::SizeHimetric() const
{
    // 96 pixels give 2540, which is one inch.
    return SIZE{MulDiv(Width(), 2540, 96), MulDiv(Height(), 2540, 96)};
}

bool Picture::Render(CDC* dc, int x, int y, int width, int height) const
{
    if (!dc || IsNull())
        return false;
    return dc->DrawImage(x, y, width, height, m_image) != FALSE;
}

}  // namespace pv
