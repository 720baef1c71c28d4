// The report's own PDF writer: a fixed frame of objects (information, procedure
// set, catalogue, colour spaces, page tree, the regular and bold fonts), every
// picture as an image object, one page object with its compressed content per
// page, and the cross-reference table. The file is written whole beside the
// target and then put in its place.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "reports/dib_picture.h"
#include "reports/pdf_image.h"

class PdfContent;
class PdfFile;

// What a report gives the writer. Pages are numbered from 1, images from 0;
// every page may draw any image.
class PdfReport {
public:
    virtual ~PdfReport() = default;
    virtual int PageCount() = 0;
    virtual int ImageCount() = 0;
    // Picture image and its fit (1 kept in proportion, 0 stretched); false when it
    // cannot be had, and a white placeholder stands in for it.
    virtual bool Picture(int image, DibPicture& picture, int& fit) = 0;
    // The pictures page draws, in order, under the rest of its drawing.
    virtual std::vector<ImagePlacement> Placements(int page) = 0;
    virtual void DrawPage(int page, PdfContent& content) = 0;
};

// Told once per image and once per page as each is written.
class PdfProgress {
public:
    virtual ~PdfProgress() = default;
    virtual void Advance(int done, int total) = 0;
};

enum PdfResult {
    pdfWritten = 0,
    pdfCannotCreate = 1,   // the file cannot be created
    pdfNoPage = 2,         // nothing written
    pdfWriteFailed = 3,    // a write failed; an earlier file of that name is left as it was
};

class PdfWriter {
public:
    PdfWriter(PdfReport& report, PdfProgress* progress) : m_report(report), m_progress(progress) {}

    PdfResult WritePdf(const CString& path);

    // Object numbers of the file of pageCount pages and imageCount images.
    static int ImageObject(int image) { return 9 + 2 * image; }
    static int PageObject(int page, int imageCount) { return 9 + 2 * imageCount + 3 * (page - 1); }
    static int ObjectCount(int pageCount, int imageCount) { return 3 * pageCount + 2 * imageCount + 8; }

private:
    void WriteFixedObjects(PdfFile& file);
    bool WriteImages(PdfFile& file);
    bool WriteImage(PdfFile& file, int image);
    bool WritePages(PdfFile& file);
    void WritePageObject(PdfFile& file, int pageObj, int contentObj);
    void Advance();

    PdfReport& m_report;
    PdfProgress* m_progress;
    int m_pages = 0;
    int m_imageCount = 0;
    int m_done = 0;
    std::vector<PdfImage> m_images;
};
