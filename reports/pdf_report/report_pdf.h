// The report of a paginated project as a PDF: every page of the page list drawn
// as its printed page, with the report's pictures, the model photos of the model
// sheets and the grey maps of the grey-level pages as images.
#pragma once

#include <vector>

#include "reports/pdf_writer.h"
#include "reports/print/report_page.h"

// Images of the page list: the report's three pictures, one per model sheet and
// one per grey-level page.
int ReportImageCount(const std::vector<int>& pageList);

class ReportPdf : public PdfReport {
public:
    // doc and everything it points at must outlive the report; none of it is changed.
    explicit ReportPdf(const ReportDocument& doc);

    int PageCount() override;
    int ImageCount() override { return int(m_sources.size()); }
    bool Picture(int image, DibPicture& picture, int& fit) override;
    std::vector<ImagePlacement> Placements(int page) override;
    void DrawPage(int page, PdfContent& content) override;

private:
    // Where an image comes from: a file of the program folder, a model's photo
    // or a room's grey map.
    struct ImageSource {
        CString path;
        int room = -1;   // grey map of this room when path is empty
        int fit = 1;
    };
    void CollectPageImages();

    const ReportDocument& m_doc;
    std::vector<ImageSource> m_sources;
    std::vector<std::vector<ImagePlacement>> m_placements;  // page i at index i - 1
};
