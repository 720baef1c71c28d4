// The printed report of the program: the example project printed through Qt's PDF
// printer, the report contents dialog, and the messages pagination leads to.
#include <QCoreApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "lib/KPWDLL.h"
#include "lighting/dialogs/isolux_drawing.h"
#include "platform/print.h"
#include "platform/testhooks.h"
#include "reports/print/amount_text.h"
#include "resources/command_ids.h"
#include "roomview/plan_viewport.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "shell/preferences.h"
#include "tests/report_pages/program_report.h"
#include "tests/report_pages/report_fixture.h"

namespace {

using report_test::ExampleProjectTest;

// The words read from the PDF are searched as UTF-8 bytes, so a name with accents has to be
// converted before it can be found.
std::string Utf8(const CString& text)
{
    return text.ToUnicode().toStdString();
}

// The budget total of models as the page works it out: each amount as printed.
std::string BudgetTotal(const std::vector<LuminaireModel>& models)
{
    // Each line is rounded before it is added, so the total agrees with the amounts a reader can
    // add up on the page; rounding only the sum could differ in the last digit. A subtotal of 100
    // gives 16 + 100 = 116.
    double subtotal = 0;
    for (const LuminaireModel& m : models) subtotal += RoundedAmount(m.placedCount * m.PRECIO);
    return std::string(FormatThousands(AmountText(RoundedAmount(subtotal * 0.16) + subtotal)));
}

// Page `page` of the PDF rendered by pdftoppm at 100 dpi.
QImage RenderedPage(const std::string& pdf, int page, const std::string& prefix)
{
    const std::string n = std::to_string(page);
    // With -singlefile the tool adds no page number of its own to the file name, so the page is
    // put in the prefix: page 5 ends up in prefix5.png. Different pages can then share one prefix.
    // The quotes keep paths with blanks in one piece.
    if (RunTool("pdftoppm -r 100 -png -singlefile -f " + n + " -l " + n + " '" + pdf + "' '" + prefix + n + "'").status != 0)
        return QImage();
    return QImage(QString::fromStdString(prefix + n + ".png"));
}

// Returns the index in the list, which is also the page number in the PDF, as entry 0 is the
// count. Pages start at 1, so 0 means that the code is not in the list.
int PageOf(const std::vector<int>& list, int code)
{
    for (size_t p = 1; p < list.size(); ++p)
        if (list[p] == code) return int(p);
    return 0;
}

TEST_F(ExampleProjectTest, PrintedThroughQtsPdfPrinter)
{
    StartOnExample();
    // Must come before printing: a room without results gets no result pages, and the searches for
    // them below would fail.
    CalculateAll();
    const std::string pdf = std::string(folder.File("report.pdf"));
    // The print command uses this shared printer, so format and file name have to be set before
    // the command is sent.
    QPrinter& printer = pv::ApplicationPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    Command(ID_FILE_PRINT_DIRECT);
    // QFile::copy does not overwrite, so a copy left by an earlier run would otherwise stay in
    // place.
    QFile::remove("report_example.pdf");
    QFile::copy(QString::fromStdString(pdf), "report_example.pdf");  // to look at
    const std::vector<int>& list = view->m_pageList;
    const auto& rooms = view->m_panel.Rooms();
    // Fatal, because the loop below reads rooms 0 to 2 by index.
    ASSERT_EQ(rooms.size(), 3u);
    for (const CRoom& room : rooms) EXPECT_EQ(room.m_results, 1) << room.m_name;
    ASSERT_GT(list.size(), 20u);

    const ToolRun info = RunTool("pdfinfo '" + pdf + "'");
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info.out, pages, std::regex("Pages: +([0-9]+)"))) << info.out;
    // The number of pages really in the PDF must equal the count that pagination promised.
    EXPECT_EQ(std::stoi(pages[1]), list[0]);

    // The words of the whole PDF are read once; each check then picks those of its own page.
    const std::vector<PdfWord> words = PdfWords(pdf);
    const std::string cover = PageText(words, 1);
    for (const char* text : {"Ejemplo", "Departamento", "Construcciones", "Mayor", "910", "proyectos@ejemplo.es",
                             "15/03/2024", "Planta baja"})
        EXPECT_NE(cover.find(text), std::string::npos) << text;
    for (int r = 0; r < 3; ++r) {
        const CRoom& room = rooms[size_t(r)];
        // The room's part of a page code: for room 2 it is 2000000, so the sheet of its model 1
        // has code 2003001.
        const int base = 1000000 * r;
        const std::string name = Utf8(room.m_name);
        EXPECT_NE(PageText(words, PageOf(list, base + pageRoomData)).find(name), std::string::npos) << name;
        for (int k = 0; k < int(room.m_models.size()); ++k)
            EXPECT_NE(PageText(words, PageOf(list, base + pageModelSheet + k)).find(Utf8(room.m_models[size_t(k)].MODELO)),
                      std::string::npos)
                << name << " model " << k;
        EXPECT_NE(PageText(words, PageOf(list, base + pageRoomBudget)).find(BudgetTotal(room.m_models)),
                  std::string::npos)
            << name;
        EXPECT_NE(PageText(words, PageOf(list, base + pageValues)).find("Media"), std::string::npos) << name;
    }
    // The global budget: every model of the project once, with the project's total.
    std::vector<LuminaireModel> summary;
    // The view keeps the summary in three parallel vectors. They are put back together as models
    // so that BudgetTotal can work out this total by the same rule as a room's.
    for (size_t i = 0; i < view->m_summaryModels.size(); ++i) {
        LuminaireModel m;
        m.MODELO = view->m_summaryModels[i];
        m.placedCount = view->m_summaryCounts[i];
        m.PRECIO = view->m_summaryPrices[i];
        summary.push_back(m);
    }
    // Fatal, because the next step takes the last page for the global budget.
    ASSERT_EQ(list.back(), pageGlobalBudget);
    // The list is one longer than the number of pages, so its last index is the last page number.
    const std::string global = PageText(words, int(list.size()) - 1);
    EXPECT_NE(global.find(BudgetTotal(summary)), std::string::npos) << global;
    for (const LuminaireModel& m : summary) EXPECT_NE(global.find(Utf8(m.MODELO)), std::string::npos);

    // Pixels of pages rendered at 100 dpi: the logo, the plan's outline, the isolux curves.
    const QImage page = RenderedPage(pdf, PageOf(list, pageRoomData), std::string(folder.File("page")));
    ASSERT_FALSE(page.isNull());
    page.save("report_example_room_data.png");
    EXPECT_LT(qGray(PagePixel(page, 130, -75)), 200) << "the logo";
    // The outline's corner (0, 0) of the first room in the plan box of side 1400 at (400, -2650).
    const CRoom& first = rooms[0];
    // The expected position comes from the room's own extent through the viewport, so the check
    // still holds if the example's outline changes size.
    const POINT corner = PlanViewport(DeviceBox{400, -2650, 1400}, -1,
                                      WorldBox{first.m_minX, first.m_minY, first.m_maxX, first.m_maxY})
                             .ToDevice(0, 0);
    int dark = 0;
    // Samples a 5 by 5 grid, 3 units apart, reaching 6 units to each side. More than 3 dark
    // samples of the 25 are enough, so a thin line or a small rounding shift does not fail the
    // test.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) dark += qGray(PagePixel(page, corner.x + dx * 3, corner.y + dy * 3)) < 128;
    EXPECT_GT(dark, 3) << "the outline's corner at " << corner.x << ", " << corner.y;
    // Page coordinates grow upwards and are negative down the sheet, so this point lies to the
    // left of the corner and above it.
    EXPECT_EQ(PagePixel(page, corner.x - 60, corner.y + 60), 0xFFFFFFu) << "outside the plan";
    const QImage isolux = RenderedPage(pdf, PageOf(list, pageIsolux), std::string(folder.File("page")));
    ASSERT_FALSE(isolux.isNull());
    isolux.save("report_example_isolux.png");
    // The curves of the two lowest coloured levels, below the legend, in the plan's box.
    int curve = 0;
    // The scan runs down the page, so y decreases from the upper edge to the lower.
    for (int y = -800; y > -2200; y -= 2)
        for (int x = 300; x < 1800; x += 2) {
            const QRgb c = PagePixel(isolux, x, y);
            for (int level : {1, 2}) {
                // COLORREF and QRgb store their channels in a different order, so the values can't
                // be compared whole and each channel is taken out separately.
                const COLORREF want = IsoluxLevelColour(level);
                // The sum is worked out before the comparison, so each match adds 1 to curve and a
                // miss adds 0. Channel differences of 20, 15 and 10 make 45 and count; the margin
                // also admits curve pixels slightly blended with the paper.
                curve += std::abs(qRed(c) - GetRValue(want)) + std::abs(qGreen(c) - GetGValue(want)) +
                             std::abs(qBlue(c) - GetBValue(want)) < 60;
            }
        }
    EXPECT_GT(curve, 30) << "isolux curve pixels";
}

TEST_F(ExampleProjectTest, ContentsDialogGivesBackSwitchesAndRoomsOnOkOnly)
{
    StartOnExample();
    auto& rooms = view->m_panel.Rooms();
    // A copy, since the command changes the view's array in place and the old values are needed
    // for both comparisons.
    std::vector<int> before(view->m_reportOptions, view->m_reportOptions + 14);
    // Cover off, the second room deselected, the values page on the zoom window.
    auto change = [](CDialog& d) {
        pv::test::PressButton(&d, IDC_CONTENTS_COVER);
        pv::test::PressButton(&d, IDC_CONTENTS_NUMBER_PAGES);
        // Index 1 is the second room. All rooms start selected, so this click takes it out of the
        // selection.
        pv::test::SelectItem(&d, IDC_CONTENTS_ROOMS, 1);
        pv::test::PressButton(&d, IDC_CONTENTS_ZOOM);
    };
    // The handler has to be registered before the command, which opens the dialog and only comes
    // back once it is closed. The same changes are made as in the OK run, so only the closing
    // button differs.
    pv::test::OnNextDialog(IDD_PRINT_CONTENTS, [&](CDialog& d) {
        change(d);
        pv::test::PressButton(&d, IDCANCEL);
    });
    Command(ID_REPORT_CONTENTS);
    EXPECT_EQ(std::vector<int>(view->m_reportOptions, view->m_reportOptions + 14), before);
    for (const CRoom& room : rooms) EXPECT_EQ(room.m_print, 1);

    pv::test::OnNextDialog(IDD_PRINT_CONTENTS, [&](CDialog& d) {
        change(d);
        pv::test::PressButton(&d, IDOK);
    });
    Command(ID_REPORT_CONTENTS);
    // Starting from the old values leaves the untouched switches in the comparison, so a change to
    // any other switch fails too. The two check boxes flip, whatever they were, while the zoom
    // choice sets its switch to 1.
    std::vector<int> expected = before;
    expected[optCover] = 1 - before[optCover];
    expected[optNumberPages] = 1 - before[optNumberPages];
    expected[optValuesArea] = 1;
    EXPECT_EQ(std::vector<int>(view->m_reportOptions, view->m_reportOptions + 14), expected);
    EXPECT_EQ(rooms[0].m_print, 1);
    EXPECT_EQ(rooms[1].m_print, 0);
    EXPECT_EQ(rooms[2].m_print, 1);
    PreferenceValues stored;
    BOOL languageRead = FALSE;
    // OK also writes the preferences file, so the switches are read back from disk and not just
    // from the view.
    ASSERT_TRUE(ReadPreferencesFile(folder.File("Preferencias.dat"), stored, languageRead));
    EXPECT_EQ(stored.reportOptions[optCover], expected[optCover]);
    EXPECT_EQ(stored.reportOptions[optNumberPages], expected[optNumberPages]);

    // Opened again: the dialog shows what the view holds.
    pv::test::OnNextDialog(IDD_PRINT_CONTENTS, [&](CDialog& d) {
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_CONTENTS_ZOOM))->GetCheck(), 1);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_CONTENTS_WHOLE_ROOM))->GetCheck(), 0);
        // GetSel gives 0 for an item that exists but is not selected and a negative value for one
        // that does not exist, so this also shows that the room is still listed.
        EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(IDC_CONTENTS_ROOMS))->GetSel(1), 0);
        pv::test::GrabWindow(&d).save("report_contents_dialog.png");
        // Some button has to close the dialog, or the command would not return. Cancel keeps the
        // view as it is.
        pv::test::PressButton(&d, IDCANCEL);
    });
    Command(ID_REPORT_CONTENTS);
    // In English: the texts of the other language.
    Command(ID_LANGUAGE_ENGLISH);
    // The language is changed before the dialog opens, so this checks the texts it is created
    // with.
    pv::test::OnNextDialog(IDD_PRINT_CONTENTS, [&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_STREQ(caption, "Report contents");
        pv::test::GrabWindow(&d).save("report_contents_dialog_en.png");
        pv::test::PressButton(&d, IDCANCEL);
    });
    Command(ID_REPORT_CONTENTS);
}

TEST_F(ExampleProjectTest, PaginationMessagesComeFromTheView)
{
    StartOnExample();
    auto& rooms = view->m_panel.Rooms();
    // The same model name at two prices: the global budget is left out and switched off.
    rooms[2].m_models[0].MODELO = rooms[0].m_models[0].MODELO;
    // Adding 1 makes the prices differ whatever the example's price is.
    rooms[2].m_models[0].PRECIO = rooms[0].m_models[0].PRECIO + 1;
    // Boxes shown earlier would otherwise be counted along with those of this print run.
    pv::test::ClearMessageBoxes();
    pv::PrintTestHooks pages;
    // The hooks object is local and only its address is handed over, so it is taken away again
    // straight after the command.
    pv::SetPrintTestHooks(&pages);
    Command(ID_FILE_PRINT_DIRECT);
    pv::SetPrintTestHooks(nullptr);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    // Both texts arrive in one box, joined by a line break.
    EXPECT_EQ(pv::test::ShownMessageBoxes()[0].text, KPWT(379) + "\n" + KPWT(380));
    // The switch itself is cleared in the view, not just the page left out of this one list.
    EXPECT_EQ(view->m_reportOptions[optGlobalBudget], 0);
    EXPECT_NE(view->m_pageList.back(), pageGlobalBudget);
    // Leaving out the budget must not stop the rest: all pages counted in the new list are still
    // printed.
    EXPECT_EQ(int(pages.pages.size()), view->m_pageList[0]);
    // No page at all: the user is told, nothing is printed.
    for (CRoom& room : rooms) room.m_print = 0;
    pv::test::ClearMessageBoxes();
    // The same hooks object is used again, and the pages of the first run would hide whether this
    // one printed something.
    pages.pages.clear();
    pv::SetPrintTestHooks(&pages);
    Command(ID_FILE_PRINT_DIRECT);
    pv::SetPrintTestHooks(nullptr);
    // The two prices still differ at this point, yet only the message about the empty report may
    // appear.
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(pv::test::ShownMessageBoxes()[0].text, KPWT(455));
    EXPECT_TRUE(pages.pages.empty());
}

// The preview keeps one painter over all pages: a clip left from the plan of one page
// must not hide the next pages. Every page shows its header, as the user sees it.
TEST_F(ExampleProjectTest, EveryPreviewPageShowsItsHeader)
{
    StartOnExample();
    CalculateAll();
    pv::PrintTestHooks hooks;
    pv::SetPrintTestHooks(&hooks);
    Command(ID_FILE_PRINT_PREVIEW);
    pv::SetPrintTestHooks(nullptr);
    // The preview command has just built the page list, so the number of pages is read only after
    // it.
    const int count = view->m_pageList[0];
    QPrintPreviewWidget preview(&pv::ApplicationPrinter());
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* p) {
        // One device context serves all the pages, attached once before the loop. A new one for
        // each page would start without the old clip and the test could not fail.
        CDC dc;
        // Inside the lambda a failure leaves only the lambda; the page count checked after the
        // update then stops the test.
        ASSERT_TRUE(dc.AttachDevice(p));
        CPrintInfo info;
        for (int page = 1; page <= count; ++page) {
            // The printer already stands on its first page when painting starts, so a new page is
            // asked for only from the second on. Otherwise the preview would begin with a blank
            // page.
            if (page > 1) p->newPage();
            info.m_nCurPage = UINT(page);
            view->OnPrint(&dc, &info);
        }
        dc.DetachImage();
    });
    // The pixel area examined below depends on this size together with the single page view and
    // the fit to the window; changing one of them moves the header.
    preview.resize(800, 1100);
    preview.setViewMode(QPrintPreviewWidget::SinglePageView);
    preview.show();
    // This makes the widget emit paintRequested, which runs the lambda above, so the connection
    // must exist by now.
    preview.updatePreview();
    preview.fitInView();
    ASSERT_EQ(preview.pageCount(), count);
    for (int page = 1; page <= count; ++page) {
        preview.setCurrentPage(page);
        // Lets the widget carry out the page change and repaint before its picture is taken.
        QCoreApplication::processEvents();
        const QImage image = preview.grab().toImage();
        int dark = 0;  // the logos and the firm's lines at the sheet's top left
        // The area holds 110 * 355 = 39050 pixels, of which 300 dark ones are enough; a header cut
        // off by a clip would leave it nearly white.
        for (int y = 55; y < 165; ++y)
            for (int x = 45; x < 400; ++x) dark += qGray(image.pixel(x, y)) < 128;
        // A picture is saved only for a page that is about to fail.
        if (dark < 300) image.save(QString("report_preview_page%1.png").arg(page));
        EXPECT_GE(dark, 300) << "page " << page;
    }
}

}  // namespace
