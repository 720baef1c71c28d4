// The print preview of the example project's report opened on a real display.
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTimer>

#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "tests/report_pages/program_report.h"

namespace {

using report_test::ExampleProjectTest;

TEST_F(ExampleProjectTest, PreviewShowsTheReportPages)
{
    pv::test::SetScripting(true);  // dialogs and boxes answered by the test on a real screen too
    StartOnExample();
    QImage shot;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QPrintPreviewDialog* preview = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) preview = d;
        if (!preview) return;
        if (++ticks < 5) return;  // let it lay out and paint its pages
        shot = preview->grab().toImage();
        preview->reject();
    });
    poll.start(200);
    Command(ID_FILE_PRINT_PREVIEW);
    poll.stop();
    ASSERT_FALSE(shot.isNull());
    shot.save("report_preview.png");
    // White sheets with dark print on them stand on the preview's background.
    int white = 0, dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const int g = qGray(shot.pixel(x, y));
            white += g == 255;
            dark += g < 80;
        }
    EXPECT_GT(white, shot.width() * shot.height() / 10);
    EXPECT_GT(dark, 200);
}

}  // namespace
