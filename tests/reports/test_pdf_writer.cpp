/*
 * Writes small blank reports and the sample document to temporary folders and checks the bytes of
 * the resulting PDF and what is left in the folder. The successful cases parse the cross-reference
 * table, look up objects by number and inflate their streams. The failing cases provoke an error
 * before or during the write and expect a matching result code; where a file existed before, it
 * must stay byte for byte the same with nothing beside it. Folder locks, the file size limit, the
 * signal handling and the locale affect more than one call, so they are undone before the results
 * are compared.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "tests/reports/pdf_parse.h"
#include "tests/reports/sample_document.h"
#include "tests/zkr/zkr_test_util.h"

namespace {

// Gives each picture a different width, 3 + j, so that a mixed-up image shows in the size of its
// samples.
SampleReport Blank(int pages, int images)
{
    SampleReport r;
    r.pages.resize(size_t(pages));
    for (int j = 0; j < images; ++j) {
        BmpSpec s;
        s.width = 3 + j;
        s.height = 2;
        r.pictures.push_back({MakeBmp(s), 1});
    }
    return r;
}

// The xref count includes entry 0, which belongs to no object. With 1 page and 3 images, the
// images start at 9, 11 and 13, the page is 15, its content 16 and the length 17, so the table has
// 18 entries.
struct FrameCase {
    int pages;
    int images;
    std::string kids;
    int xrefCount;
};

class PdfFrames : public testing::TestWithParam<FrameCase> {};

// Images from object 9 on, then page, content and length per page; every
// table entry points at its object's header and startxref at the table.
TEST_P(PdfFrames, NumberTheObjectsAndPointAtEachOne)
{
    TempDir dir;
    SampleReport report = Blank(GetParam().pages, GetParam().images);
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(dir.File("a.pdf").c_str()), pdfWritten);
    const std::string pdf = ReadAll(dir.File("a.pdf"));
    ASSERT_EQ(pdf.substr(0, 20), std::string("%PDF-1.2\r\n%\xE2\xE3\xCF\xD3\r\n \r\n"));
    ASSERT_EQ(pdf.substr(pdf.size() - 7), "\r\n%%EOF");
    const PdfFrame frame = ReadFrame(pdf);
    ASSERT_EQ(int(frame.offsets.size()) + 1, GetParam().xrefCount);
    EXPECT_NE(pdf.find("/Size " + std::to_string(GetParam().xrefCount) + "\r\n"), std::string::npos);
    // Entry n - 1 holds the offset of object n. The compared length is the digits of n plus the 8
    // characters of " 0 obj" and its line end.
    for (size_t n = 1; n <= frame.offsets.size(); ++n)
        EXPECT_EQ(pdf.compare(frame.offsets[n - 1], std::to_string(n).size() + 8, std::to_string(n) + " 0 obj\r\n"),
                  0)
            << "object " << n;
    EXPECT_NE(ObjectText(pdf, frame, 6).find("/Kids [" + GetParam().kids + "]\r\n/Count " +
                                             std::to_string(GetParam().pages) + "\r\n"),
              std::string::npos);
    for (int j = 0; j < GetParam().images; ++j) {
        const std::string image = ObjectText(pdf, frame, 9 + 2 * j);
        EXPECT_NE(image.find("/Name/im" + std::to_string(j + 1) + "\r\n"), std::string::npos);
        const std::string samples = Inflate(StreamBytes(pdf, frame, 9 + 2 * j));
        // Three bytes per pixel without row padding: the first image, 3 by 2, must inflate to 18
        // bytes.
        EXPECT_EQ(samples.size(), size_t(3 * (3 + j) * 2)) << j;
        EXPECT_NE(image.find("\r\nendstream\r\nendobj"), std::string::npos);
    }
    for (int i = 0; i < GetParam().pages; ++i) {
        // Pages are numbered from 1 here, and a page's content is always the object right after
        // it.
        const int page = PdfWriter::PageObject(i + 1, GetParam().images);
        const std::string object = ObjectText(pdf, frame, page);
        EXPECT_NE(object.find("/Contents " + std::to_string(page + 1) + " 0 R"), std::string::npos);
        const int m = GetParam().images;
        if (m > 0) {
            // The last image m is object 7 + 2m, for example 17 for five images. The >> straight
            // after it shows that no further image is listed.
            EXPECT_NE(object.find("/im" + std::to_string(m) + " " + std::to_string(7 + 2 * m) + " 0 R\r\n>>"),
                      std::string::npos);
        }
        // A page that places and draws nothing still holds an empty text block, and nothing else.
        EXPECT_EQ(Inflate(StreamBytes(pdf, frame, page + 1)), "BT\r\n1 0 0 1 0 0 Tm\r\nET\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, PdfFrames,
                         testing::Values(FrameCase{1, 3, "15 0 R ", 18},
                                         FrameCase{4, 5, "19 0 R 22 0 R 25 0 R 28 0 R ", 31},
                                         FrameCase{2, 0, "9 0 R 12 0 R ", 15}));

TEST(PdfWriter, ReportsProgressOncePerImageAndPage)
{
    TempDir dir;
    SampleReport report = Blank(4, 5);
    RecordingProgress progress;
    ASSERT_EQ(PdfWriter(report, &progress).WritePdf(dir.File("a.pdf").c_str()), pdfWritten);
    ASSERT_EQ(progress.steps.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(progress.steps[size_t(i)], std::make_pair(i + 1, 9));
}

// The page's pictures come first, under what the page draws; a placement of an
// image the file does not hold is left out.
TEST(PdfWriter, PlacesThePicturesBeforeThePageDrawing)
{
    TempDir dir;
    SampleReport report = Blank(1, 2);
    // Placements count images from 0 while names count from 1, so 1 becomes /im2 and 7 would be
    // /im8, which this report lacks. The second image is listed first to show that the order of
    // the list is kept.
    report.pages[0].placements = {{1, 0, 0, 100, 100}, {7, 0, 0, 10, 10}, {0, 0, 0, 100, 100}};
    report.pages[0].draw = [](PdfContent& c) { c.PdfStroke(); };
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(dir.File("a.pdf").c_str()), pdfWritten);
    const std::string pdf = ReadAll(dir.File("a.pdf"));
    // With two images the page is object 9 + 2 * 2 = 13 and its content 14.
    const std::string content = Inflate(StreamBytes(pdf, ReadFrame(pdf), 14));
    const size_t second = content.find("/im2 Do"), first = content.find("/im1 Do"), stroke = content.find("S\r\n");
    EXPECT_LT(second, first);
    EXPECT_LT(first, stroke);
    // Needed because a failed search returns the largest value, which would satisfy the comparison
    // above.
    EXPECT_NE(stroke, std::string::npos);
    EXPECT_EQ(content.find("/im8"), std::string::npos);
}

TEST(PdfWriter, NoPageWritesNothing)
{
    TempDir dir;
    SampleReport report = Blank(0, 3);
    EXPECT_EQ(PdfWriter(report, nullptr).WritePdf(dir.File("a.pdf").c_str()), pdfNoPage);
    // Not even an empty or temporary file may remain.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(PdfWriter, FolderThatCannotBeMadeIsReported)
{
    TempDir dir;
    // A plain file takes the name of the folder, so no folder can be made there.
    WriteAll(dir.File("plain"), "x");
    SampleReport report = Blank(1, 3);
    EXPECT_EQ(PdfWriter(report, nullptr).WritePdf(dir.File("plain/a.pdf").c_str()), pdfCannotCreate);
}

// A folder that takes no new file: by its mode, or for root (whom modes do not
// stop) by the immutable attribute, taken off again at the end.
class LockedFolder {
public:
    // Locking can fail, for instance where the file system has no such attribute; the object then
    // reports Locked() as false and the test is skipped.
    explicit LockedFolder(const std::string& path) : m_path(path)
    {
        if (geteuid() != 0) {
            m_locked = chmod(path.c_str(), 0555) == 0;
            return;
        }
        m_fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        if (m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0) {
            // Adds the bit to the flags just read and keeps those in m_flags, so the destructor
            // can put back exactly what was there.
            int locked = m_flags | FS_IMMUTABLE_FL;
            m_locked = ioctl(m_fd, FS_IOC_SETFLAGS, &locked) == 0;
        }
    }
    ~LockedFolder()
    {
        // An open descriptor marks the attribute route; without one, only a mode that was really
        // changed is set back.
        if (m_fd >= 0) {
            if (m_locked)
                ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
            close(m_fd);
        } else if (m_locked) {
            chmod(m_path.c_str(), 0755);
        }
    }
    bool Locked() const { return m_locked; }

private:
    std::string m_path;
    int m_fd = -1;
    int m_flags = 0;
    bool m_locked = false;
};

TEST(PdfWriter, UnwritableFolderKeepsTheEarlierFile)
{
    TempDir dir;
    const std::string folder = dir.File("out");
    std::filesystem::create_directory(folder);
    SampleReport report = sample::Document();
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf((folder + "/a.pdf").c_str()), pdfWritten);
    const std::string earlier = ReadAll(folder + "/a.pdf");
    // One more page makes the new report differ from the first, so an overwritten file would be
    // noticed.
    report.pages.push_back({});
    {
        // The inner block ends the lock before the folder is read and the temporary directory is
        // cleaned up, also when the test is skipped.
        LockedFolder lock(folder);
        if (!lock.Locked())
            GTEST_SKIP() << "this file system cannot lock a folder";
        EXPECT_EQ(PdfWriter(report, nullptr).WritePdf((folder + "/a.pdf").c_str()), pdfCannotCreate);
    }
    EXPECT_EQ(ReadAll(folder + "/a.pdf"), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// A write that stops part way (the file size limit stands in for a full disk)
// is reported and leaves the earlier file and no other.
TEST(PdfWriter, FailedWriteKeepsTheEarlierFile)
{
    TempDir dir;
    SampleReport report = Blank(1, 3);
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(dir.File("a.pdf").c_str()), pdfWritten);
    const std::string earlier = ReadAll(dir.File("a.pdf"));
    BmpSpec noise;
    noise.width = noise.height = 64;
    std::mt19937 random(7);
    // Random colours barely compress: 64 * 64 * 3 = 12288 bytes stay far above the 4096 allowed.
    // The fixed seed repeats the same picture in every run.
    noise.pixel = [&](int, int) { return uint32_t(random()) & 0xFFFFFFu; };
    report.pictures[0].bmp = MakeBmp(noise);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // returns an error that the writer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const PdfResult result = PdfWriter(report, nullptr).WritePdf(dir.File("a.pdf").c_str());
    // Only the soft limit was lowered, so it can be raised again. This comes before the checks,
    // whose own output could otherwise meet the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, pdfWriteFailed);
    EXPECT_EQ(ReadAll(dir.File("a.pdf")), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(PdfWriter, SameBytesUnderACommaLocale)
{
    TempDir dir;
    SampleReport report = sample::Document();
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(dir.File("c.pdf").c_str()), pdfWritten);
    // Copied into a string because the next setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "the Spanish locale is made by scripts/setup";
    const PdfResult result = PdfWriter(report, nullptr).WritePdf(dir.File("es.pdf").c_str());
    // Set back before the assertion, which would leave the test early and keep the comma locale
    // for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(result, pdfWritten);
    const std::string c = ReadAll(dir.File("c.pdf"));
    EXPECT_EQ(ReadAll(dir.File("es.pdf")), c);
    // The sample holds five images, and the page's content is one object after the page. A number
    // with a decimal point must occur there and a comma nowhere, since a comma would break the PDF
    // numbers.
    const std::string firstPage = Inflate(StreamBytes(c, ReadFrame(c), PdfWriter::PageObject(1, 5) + 1));
    EXPECT_NE(firstPage.find("28.33 "), std::string::npos);
    EXPECT_EQ(firstPage.find(','), std::string::npos);
}

}  // namespace
