/*
 * Builds a whole PDF in memory from what a report supplies and then puts it in place of the target
 * file. Eight fixed objects come first, then each image, then each page with its content. Images
 * must precede pages because placing one needs the record kept in m_images when it was written.
 * Object numbers are computed from the page and image counts, so both are taken once at the start
 * and references can point ahead.
 */
#include "reports/pdf_writer.h"

#include "model/binary_file.h"
#include "reports/pdf_content.h"
#include "reports/pdf_file.h"

namespace {

const char kHeader[] = "%PDF-1.2\r\n%\xE2\xE3\xCF\xD3\r\n \r\n";

// The title is split after the second accented letter because the following c is a hex digit and
// would be read as part of the escape.
const char kInfo[] =
    "1 0 obj\r\n<<\r\n/Creator (PalvendoVX 2.0)\r\n/CreationDate ()\r\n/Title (C\xE1lculo lumino"
    "t\xE9"
    "ctnico)\r\n/Author ()\r\n/Producer (Corvanta PDF Engine 1.0)\r\n/Keywords ()\r\n/Subject ()\r\n>>\r\n"
    "endobj\r\n";
const char kProcSet[] = "2 0 obj\r\n[ /PDF /Text /ImageC /ImageI]\r\nendobj\r\n";
// The object numbers in these texts are fixed: the catalog refers to 4, 5 and 6, and
// WriteFixedObjects must write each text under the number it carries.
const char kCatalog[] =
    "3 0 obj\r\n<<\r\n/Pages 6 0 R\r\n/Type /Catalog\r\n/DefaultGray 4 0 R\r\n/DefaultRGB 5 0 R\r\n>>\r\nendobj\r\n";
const char kCalGray[] =
    "4 0 obj\r\n[/CalGray\r\n<<\r\n/WhitePoint [0.9505 1 1.0891 ]\r\n/Gamma 0.2468\r\n>>\r\n]\r\nendobj\r\n";
const char kCalRgb[] =
    "5 0 obj\r\n[/CalRGB\r\n<<\r\n/WhitePoint [0.9505 1 1.0891 ]\r\n/Gamma [0.2468 0.2468 0.2468 ]\r\n"
    "/Matrix [0.4361 0.2225 0.0139 0.3851 0.7169 0.0971 0.1431 0.0606 0.7141 ]\r\n>>\r\n]\r\nendobj\r\n";
const char kFontRegular[] =
    "7 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /TrueType\r\n/Name /F0\r\n/BaseFont /Arial\r\n"
    "/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n";
const char kFontBold[] =
    "8 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /TrueType\r\n/Name /F1\r\n/BaseFont /Arial,Bold\r\n"
    "/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n";

// A picture the writer can use as it is: a handled depth, all its rows, a full colour table.
bool Usable(DibPicture& picture)
{
    const bool depth = picture.bits == 1 || picture.bits == 4 || picture.bits == 8 || picture.bits == 24;
    if (!depth || picture.width < 1 || picture.height < 1 ||
        picture.rows.size() < size_t(DibRowBytes(picture.bits, picture.width)) * size_t(picture.height))
        return false;
    // The table gets exactly the entries the depth can address: 2, 16 or 256, and none for 24
    // bits. A short one is filled up, so no sample points past its end.
    picture.palette.resize(picture.bits == 24 ? 0 : size_t(1) << picture.bits);
    return true;
}

}  // namespace

PdfResult PdfWriter::WritePdf(const CString& path)
{
    m_pages = m_report.PageCount();
    if (m_pages < 1)
        return pdfNoPage;
    m_imageCount = m_report.ImageCount() > 0 ? m_report.ImageCount() : 0;
    m_images.assign(size_t(m_imageCount), PdfImage{});
    m_done = 0;
    // Everything is collected here and reaches the disk only in ReplaceFile, so a failed image or
    // page leaves an existing file at path untouched.
    PdfFile file(ObjectCount(m_pages, m_imageCount));
    // The size less one leaves out the closing zero of the literal.
    file.Write(std::string(kHeader, sizeof kHeader - 1));
    WriteFixedObjects(file);
    if (!WriteImages(file) || !WritePages(file))
        return pdfWriteFailed;
    file.WriteXref();
    switch (CBinaryFile::ReplaceFile(path, file.Bytes())) {
    case 0: return pdfWritten;
    case 1: return pdfCannotCreate;
    default: return pdfWriteFailed;
    }
}

void PdfWriter::WriteFixedObjects(PdfFile& file)
{
    // Index n - 1 holds object n. The null is object 6, the page tree, which depends on the page
    // count and is built in the loop.
    const char* fixed[] = {kInfo, kProcSet, kCatalog, kCalGray, kCalRgb, nullptr, kFontRegular, kFontBold};
    for (int n = 1; n <= 8; ++n) {
        file.BeginObject(n);
        if (fixed[n - 1]) {
            file.Write(fixed[n - 1]);
            continue;
        }
        CString pages("6 0 obj\r\n<<\r\n/Kids [");
        for (int i = 1; i <= m_pages; ++i)
            pages.AppendFormat("%d 0 R ", PageObject(i, m_imageCount));
        pages.AppendFormat("]\r\n/Count %d\r\n/Type /Pages\r\n/MediaBox [ 0 0 595 842]\r\n>>\r\nendobj\r\n", m_pages);
        file.Write(pages.str());
    }
}

bool PdfWriter::WriteImages(PdfFile& file)
{
    for (int j = 0; j < m_imageCount; ++j) {
        if (!WriteImage(file, j))
            return false;
        Advance();
    }
    return true;
}

bool PdfWriter::WriteImage(PdfFile& file, int image)
{
    DibPicture picture;
    int fit = 0;
    // A picture that is absent or unusable is replaced by the placeholder, so it does not stop the
    // report. Only failed compression does.
    if (!m_report.Picture(image, picture, fit) || !Usable(picture))
        picture = PlaceholderPicture();
    PdfImage& record = m_images[size_t(image)];
    record = {picture.bits, picture.width, picture.height, 0, fit};
    std::string samples(size_t(ComputeImageSize(record)), '\0');
    // The buffer is allocated by the computed size and then cut to the bytes CopyImageRows
    // reports.
    samples.resize(size_t(CopyImageRows(picture.rows.data(), reinterpret_cast<uint8_t*>(samples.data()), record)));
    std::string compressed;
    if (!FlateCompress(samples, compressed))
        return false;
    const int n = ImageObject(image);
    file.BeginObject(n);
    CString head;
    head.Format("%d 0 obj\r\n<<\r\n/Type /XObject\r\n/Subtype /Image\r\n/Name/im%d\r\n/Filter /FlateDecode\r\n", n,
                image + 1);
    CString tail;
    // The stream length is given as a reference to the next object, which holds the compressed
    // size.
    tail.Format("/Length %d 0 R\r\n>>\r\nstream\r\n", n + 1);
    file.Write(head.str() + ImageDictionary(picture) + tail.str() + compressed + "\r\nendstream\r\nendobj\r\n");
    file.WriteLengthObject(n + 1, int(compressed.size()));
    return true;
}

bool PdfWriter::WritePages(PdfFile& file)
{
    PdfContent content;
    for (int i = 1; i <= m_pages; ++i) {
        const int page = PageObject(i, m_imageCount);
        file.BeginObject(page);
        WritePageObject(file, page, page + 1);
        content.StartPage();
        // Images go into the content before the page is drawn, so text and lines lie over them.
        // Placements with an unknown image number are skipped.
        for (const ImagePlacement& p : m_report.Placements(i))
            if (p.image >= 0 && p.image < m_imageCount)
                PlaceImage(content, m_images[size_t(p.image)], p.image, p.x, p.y, p.width, p.height);
        m_report.DrawPage(i, content);
        content.FinishPage();
        // A page's content always takes the object number after the page itself, as the reference
        // written above expects.
        if (!file.WriteContentObject(page + 1, content.Bytes()))
            return false;
        Advance();
    }
    return true;
}

void PdfWriter::WritePageObject(PdfFile& file, int pageObj, int contentObj)
{
    CString text;
    text.Format("%d 0 obj\r\n<<\r\n/Type /Page\r\n/Parent 6 0 R\r\n/Resources <<\r\n/Font <<\r\n/F0 7 0 R\r\n"
                "/F1 8 0 R\r\n>>\r\n/XObject <<\r\n",
                pageObj);
    // Every page lists all images, used or not. Names count from 1 and images from 0, so im1 is
    // image 0, as in WriteImage.
    for (int j = 1; j <= m_imageCount; ++j)
        text.AppendFormat("/im%d %d 0 R\r\n", j, ImageObject(j - 1));
    text.AppendFormat(">>\r\n/ProcSet 2 0 R\r\n>>\r\n/Contents %d 0 R\r\n>>\r\nendobj\r\n", contentObj);
    file.Write(text.str());
}

// Images and pages count alike: with 3 images and 10 pages, the first finished page reports 4 of
// 13. Progress is optional.
void PdfWriter::Advance()
{
    ++m_done;
    if (m_progress)
        m_progress->Advance(m_done, m_pages + m_imageCount);
}
