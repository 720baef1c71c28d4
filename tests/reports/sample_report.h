// A report for the writer's tests: pages drawn by functions, pictures from BMP
// bytes (bytes that are no BMP stand for a picture that cannot be read).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reports/bmp_reader.h"
#include "reports/pdf_content.h"
#include "reports/pdf_writer.h"

struct SamplePicture {
    std::string bmp;
    int fit = 0;
};

struct SamplePage {
    std::vector<ImagePlacement> placements;
    std::function<void(PdfContent&)> draw = [](PdfContent&) {};
};

class SampleReport : public PdfReport {
public:
    std::vector<SamplePage> pages;
    std::vector<SamplePicture> pictures;

    int PageCount() override { return int(pages.size()); }
    int ImageCount() override { return int(pictures.size()); }
    bool Picture(int image, DibPicture& picture, int& fit) override
    {
        fit = pictures[size_t(image)].fit;
        return ParseBmp(pictures[size_t(image)].bmp, picture) == BmpResult::ok;
    }
    std::vector<ImagePlacement> Placements(int page) override { return pages[size_t(page - 1)].placements; }
    void DrawPage(int page, PdfContent& content) override { pages[size_t(page - 1)].draw(content); }
};

class RecordingProgress : public PdfProgress {
public:
    std::vector<std::pair<int, int>> steps;
    void Advance(int done, int total) override { steps.emplace_back(done, total); }
};
