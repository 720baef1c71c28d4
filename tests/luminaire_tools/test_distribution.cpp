// The distribution tools' arithmetic: the panel's numbers, lines, grids, circles, their
// calculators and the commit of a preview.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "editors/luminaires/distribution.h"
#include "editors/luminaires/panel_numbers.h"

namespace {

using Outcome = StepOutcome;

PanelTexts Texts(std::initializer_list<const char*> values)
{
    PanelTexts t;
    int f = 0;
    // Values fill the fields in order from the first, and the rest keep their default. The list
    // must not be longer than the field array, as nothing checks it.
    for (const char* v : values) t.field[f++] = v;
    return t;
}

DistributionContext Room(double height = 3.0, double length = 1.0)
{
    DistributionContext c;
    c.roomHeight = height;
    c.luminaireLength = length;
    // Model numbers count from 1, so 2 of 3 is valid. The placements are expected to carry this
    // number.
    c.model = 2;
    c.modelCount = 3;
    return c;
}

LuminaireDistribution Between(double ax, double ay, double bx, double by)
{
    LuminaireDistribution d;
    // Both points lie at z = 0; the height of the luminaires comes from the panel text.
    d.m_pointA = Point3D(ax, ay, 0);
    d.m_pointB = Point3D(bx, by, 0);
    return d;
}

TEST(PanelNumbers, TextsAreReadRewrittenAndReadBack)
{
    // The value is read back from the rewritten text, so what is shown and what is computed agree:
    // 2.5674 with 3 decimals becomes 2.567 in both. An empty text and a lone minus count as 0, but
    // text without a leading number, inf, nan and hexadecimal are reported as no number.
    struct Case {
        const char* text;
        int decimals;
        bool isNumber;
        const char* rewritten;
        double value;
    } cases[] = {
        {"", 2, true, "0.00", 0},  // empty reads as a valid 0
        {"-", 2, true, "0.00", 0},
        {"abc", 2, false, "0.00", 0},
        {"0", 2, true, "0.00", 0},
        {"2.5674", 3, true, "2.567", 2.567},
        {"2.5", 2, true, "2.50", 2.5},
        {"1e3", 0, true, "1000", 1000},
        {"3.004", 2, true, "3.00", 3.0},
        {"12abc", 2, true, "12.00", 12},
        {"inf", 2, false, "0.00", 0},
        {"nan", 2, false, "0.00", 0},
        {"0x10", 2, false, "0.00", 0},
    };
    // The Spanish locale has a decimal comma, yet texts must be read and written with a point.
    // Where that locale is not installed, setlocale changes nothing and the second pass repeats
    // the first.
    for (const char* locale : {"C", "es_ES.UTF-8"}) {
        std::setlocale(LC_NUMERIC, locale);
        for (const Case& c : cases) {
            PanelNumber n = ReadPanelNumber(c.text, c.decimals);
            EXPECT_EQ(n.isNumber, c.isNumber) << c.text << " " << locale;
            EXPECT_STREQ(n.text, c.rewritten) << c.text << " " << locale;
            EXPECT_DOUBLE_EQ(n.value, c.value) << c.text << " " << locale;
        }
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    // Counts drop their fraction instead of rounding: 7.9 becomes 7, in the value and in the text.
    PanelCount k = ReadPanelCount("7.9");
    EXPECT_TRUE(k.isNumber);
    EXPECT_EQ(k.value, 7);
    EXPECT_STREQ(k.text, "7");
    EXPECT_FALSE(ReadPanelCount("x").isNumber);
}

TEST(PanelNumbers, CountTextsAreFormatsOnlyWithOneIntegerConversion)
{
    // A doubled percent sign is no conversion and may accompany the single integer one. With none,
    // two, or one of another type, the format is shown unchanged and the count is appended after a
    // blank.
    struct Case {
        const char* format;
        const char* shown;
    } cases[] = {
        {"Delete the %d selected luminaires?", "Delete the 4 selected luminaires?"},
        {"%i deleted, 100%% sure", "4 deleted, 100% sure"},
        {"%3d left", "  4 left"},
        {"%s luminaires", "%s luminaires 4"},  // a string conversion would read the count as a pointer
        {"%d of %d", "%d of %d 4"},
        {"%n", "%n 4"},
        {"no count", "no count 4"},
        {"100%", "100% 4"},
    };
    for (const Case& c : cases) EXPECT_STREQ(FormatCountText(c.format, 4), c.shown) << c.format;
}

TEST(Distribution, LinesPlaceTheirLuminairesAlongAToB)
{
    // A spaced line holds length / spacing + 1 luminaires at most, so 10 m at 2.5 m cuts a typed
    // 10 to 5, while a smaller count stays. For the line to (3, 4) the length is 5, each step is
    // (0.6, 0.8) and the turn is 53.13 degrees; reversed it is 53.13 + 180 = 233.13. The count of
    // 20000 is refused even though the line is long enough for it.
    struct Case {
        const char* name;
        bool spaced;
        Point3D a, b;
        // A continuous line takes this as its spacing and ignores the spacing text. With length 1,
        // a line of 3.99 cuts a typed 9 to 5.
        double length;  // the model's, for continuous lines
        const char* count;
        const char* height;
        const char* spacing;
        Outcome outcome;
        const char* countShown;
        int placed;
        // The offset from one luminaire to the next, and the turn about z in degrees that all of
        // them share.
        double stepX, stepY, rotZ;
    } cases[] = {
        {"cap", true, {0, 0, 0}, {10, 0, 0}, 1, "10", "2.5", "2.5", Outcome::Done, "5", 5, 2.5, 0, 0},
        {"below cap kept", true, {0, 0, 0}, {10, 0, 0}, 1, "3", "2.5", "2.5", Outcome::Done, "3", 3, 2.5, 0, 0},
        {"3-4-5", true, {0, 0, 0}, {3, 4, 0}, 1, "6", "2", "1", Outcome::Done, "6", 6, 0.6, 0.8, 53.130102},
        {"reversed", true, {3, 4, 0}, {0, 0, 0}, 1, "2", "2", "1", Outcome::Done, "2", 2, -0.6, -0.8, 233.130102},
        {"spacing rewritten", true, {0, 0, 0}, {10, 0, 0}, 1, "2", "2", "2.5674", Outcome::Done, "2", 2, 2.567, 0, 0},
        {"continuous 3.99", false, {0, 0, 0}, {3.99, 0, 0}, 1, "9", "2", "", Outcome::Done, "5", 5, 1, 0, 0},
        {"count 0", true, {0, 0, 0}, {10, 0, 0}, 1, "0", "2", "1", Outcome::Refused, "0", 0, 0, 0, 0},
        {"negative spacing", true, {0, 0, 0}, {10, 0, 0}, 1, "3", "2", "-1", Outcome::Refused, "3", 0, 0, 0, 0},
        {"height above", true, {0, 0, 0}, {10, 0, 0}, 1, "3", "3.01", "1", Outcome::Refused, "3", 0, 0, 0, 0},
        {"height rounds to room", true, {0, 0, 0}, {10, 0, 0}, 1, "1", "3.004", "1", Outcome::Done, "1", 1, 0, 0, 0},
        {"not a number", true, {0, 0, 0}, {10, 0, 0}, 1, "x", "2", "1", Outcome::Refused, "0", 0, 0, 0, 0},
        {"infinite height", true, {0, 0, 0}, {10, 0, 0}, 1, "1", "inf", "1", Outcome::Refused, "1", 0, 0, 0, 0},
        // Lengths of 0: coinciding points give the one luminaire at A, a line needs a
        // spacing and a continuous line a model with a length.
        {"A = B", true, {2, 2, 0}, {2, 2, 0}, 1, "5", "2", "1", Outcome::Done, "1", 1, 0, 0, 0},
        {"A = B continuous", false, {2, 2, 0}, {2, 2, 0}, 0, "5", "2", "", Outcome::Done, "1", 1, 0, 0, 0},
        {"spacing 0", true, {0, 0, 0}, {10, 0, 0}, 1, "5", "2", "0", Outcome::Refused, "5", 0, 0, 0, 0},
        {"DIMX 0", false, {0, 0, 0}, {10, 0, 0}, 0, "5", "2", "", Outcome::Refused, "5", 0, 0, 0, 0},
        {"too many", true, {0, 0, 0}, {1e6, 0, 0}, 1, "20000", "2", "0.001", Outcome::Refused, "20000", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LuminaireDistribution d = Between(c.a.x, c.a.y, c.b.x, c.b.y);
        PanelTexts t = Texts({c.count, c.height, c.spacing});
        DistributionContext room = Room(3.0, c.length);
        Outcome got = c.spaced ? d.ComputeLine(t, room) : d.ComputeContinuousLine(t, room);
        ASSERT_EQ(got, c.outcome) << c.name;
        // The rewritten count is compared before refusals are skipped, because the panel texts are
        // rewritten in that case too: "x" is shown as 0.
        EXPECT_STREQ(t[kField1006], c.countShown) << c.name;
        if (got == Outcome::Refused) continue;
        // An ASSERT, since the loop below indexes the preview up to the expected number.
        ASSERT_EQ(int(d.m_preview.size()), c.placed) << c.name;
        for (int i = 0; i < c.placed; i++) {
            const LuminairePlacement& p = d.m_preview[size_t(i)];
            EXPECT_NEAR(p.position.x, c.a.x + i * c.stepX, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(p.position.y, c.a.y + i * c.stepY, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(p.angles.z, c.rotZ, 1e-4) << c.name;  // the angle function's own pi
            EXPECT_EQ(p.angles.x, 0);
            // Lines store rotation order 4, whereas grids and circles store 0.
            EXPECT_EQ(p.rotationOrder, 4);
            EXPECT_EQ(p.modelNumber, 2);
            EXPECT_EQ(p.selected, 0);
        }
    }
}

TEST(Distribution, ARefusedHeightIsTheNextPreset)
{
    LuminaireDistribution d = Between(0, 0, 10, 0);
    PanelTexts t = Texts({"3", "3.01", "1"});
    EXPECT_EQ(d.ComputeLine(t, Room()), Outcome::Refused);
    // The height is kept although 3.01 exceeds the room's 3 m, so the panel offers the user's own
    // input again instead of an older value.
    EXPECT_DOUBLE_EQ(d.m_mountHeight, 3.01);
    PanelTexts next;
    d.PresetLine(next);
    EXPECT_STREQ(next[kField1009], "3.01");
}

struct GridCase {
    const char* name;
    Point3D a, b;
    bool separate;
    // V counts rows and U counts the luminaires within a row. The texts go in as both counts, then
    // both spacings, then the height, V before U each time.
    const char* nV;
    const char* nU;
    const char* sV;
    const char* sU;
    Outcome outcome;
    const char* nVShown;
    const char* nUShown;
    std::vector<std::pair<double, double>> first;  // the first positions, row by row
    size_t count;
};

TEST(Distribution, SquareGridsFillTheFrameRowByRow)
{
    // Without separation a side holds side / spacing + 1: 10 / 2 + 1 = 6 by 6 / 2 + 1 = 4, which
    // is 24. With separation it holds side / spacing, 5 x 3 = 15, and starts half a spacing
    // inside, at (1, 1). A separate side shorter than its spacing gives 0 and an empty preview
    // that still counts as done, whereas a side of length 0 without separation keeps one row.
    const GridCase cases[] = {
        {"10 x 6", {0, 0, 0}, {10, 6, 0}, false, "9", "9", "2", "2", Outcome::Done, "4", "6", {{0, 0}, {2, 0}}, 24},
        {"10 x 6 separate", {0, 0, 0}, {10, 6, 0}, true, "9", "9", "2", "2", Outcome::Done, "3", "5", {{1, 1}, {3, 1}},
         15},
        {"U and V apart", {0, 0, 0}, {8, 3, 0}, false, "2", "3", "1.5", "2.5", Outcome::Done, "2", "3",
         {{0, 0}, {2.5, 0}, {5, 0}, {0, 1.5}, {2.5, 1.5}, {5, 1.5}}, 6},
        {"down and left", {10, 6, 0}, {0, 0, 0}, false, "2", "2", "2", "2", Outcome::Done, "2", "2",
         {{10, 6}, {8, 6}, {10, 4}}, 4},
        {"side below spacing, separate", {0, 0, 0}, {1, 1, 0}, true, "3", "3", "2", "2", Outcome::Done, "0", "0", {}, 0},
        {"zero side", {0, 0, 0}, {5, 0, 0}, false, "3", "3", "1", "1", Outcome::Done, "1", "3", {{0, 0}, {1, 0}}, 3},
        {"spacing 0", {0, 0, 0}, {5, 5, 0}, false, "3", "3", "0", "1", Outcome::Refused, "3", "3", {}, 0},
        {"count 0", {0, 0, 0}, {5, 5, 0}, false, "0", "3", "1", "1", Outcome::Refused, "0", "3", {}, 0},
        {"too many", {0, 0, 0}, {1000, 1000, 0}, false, "5000", "5000", "0.001", "0.001", Outcome::Refused,
         "5000", "5000", {}, 0},
    };
    for (const GridCase& c : cases) {
        LuminaireDistribution d = Between(c.a.x, c.a.y, c.b.x, c.b.y);
        // The sides keep their sign, so a corner B to the left of and below A makes the grid grow
        // that way: from (10, 6) to (8, 6) and then (10, 4).
        d.m_gridU = Point3D(c.b.x - c.a.x, 0, 0);
        d.m_gridV = Point3D(0, c.b.y - c.a.y, 0);
        // The sides were assigned directly, so the units have to be updated after both are set and
        // before ComputeGrid.
        d.UpdateGridUnits();
        DistributionContext room = Room();
        room.separate = c.separate;
        PanelTexts t = Texts({c.nV, c.nU, c.sV, c.sU, "2.5"});
        ASSERT_EQ(d.ComputeGrid(t, room, GridKind::AxisAligned), c.outcome) << c.name;
        EXPECT_STREQ(t[kField1006], c.nVShown) << c.name;
        EXPECT_STREQ(t[kField1009], c.nUShown) << c.name;
        // A refused grid has its counts checked above but not its preview.
        if (c.outcome == Outcome::Refused) continue;
        ASSERT_EQ(d.m_preview.size(), c.count) << c.name;
        // The list holds just the leading positions of a grid, so its own size bounds the loop and
        // not the number placed.
        for (size_t i = 0; i < c.first.size(); i++) {
            EXPECT_NEAR(d.m_preview[i].position.x, c.first[i].first, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(d.m_preview[i].position.y, c.first[i].second, 1e-9) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(d.m_preview[i].position.z, 2.5);
            EXPECT_EQ(d.m_preview[i].rotationOrder, 0);
            // The angle stays 0 even when the sides run in negative directions.
            EXPECT_EQ(d.m_preview[i].angles.z, 0);
        }
    }
}

TEST(Distribution, GridAlongAWallTurnsWithIt)
{
    LuminaireDistribution d = Between(0, 0, 0, 0);
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    // The wall is turned by 30 degrees. U runs 4 m along it and V 2 m at a right angle to it,
    // which is why sine and cosine change places and one turns negative.
    d.m_gridU = Point3D(4 * c30, 4 * s30, 0);
    d.m_gridV = Point3D(-2 * s30, 2 * c30, 0);
    d.UpdateGridUnits();
    PanelTexts t = Texts({"2", "3", "2", "2", "2"});
    ASSERT_EQ(d.ComputeGrid(t, Room(), GridKind::AlongWall), Outcome::Done);
    ASSERT_EQ(d.m_preview.size(), 6u);
    // Index 1 is one spacing of 2 along U, about (1.732, 1). With three luminaires per row, index
    // 3 starts the second row, one spacing along V.
    EXPECT_NEAR(d.m_preview[1].position.x, 2 * c30, 1e-9);
    EXPECT_NEAR(d.m_preview[1].position.y, 2 * s30, 1e-9);
    EXPECT_NEAR(d.m_preview[3].position.x, -2 * s30, 1e-9);
    EXPECT_NEAR(d.m_preview[3].position.y, 2 * c30, 1e-9);
    EXPECT_NEAR(d.m_preview[0].angles.z, 30, 1e-4);
}

TEST(Distribution, CirclesStartAndStepByTheirAngles)
{
    // The start must lie from 0 up to but not including 360, and the step must be above 0. Later
    // angles may pass 360, as the fifth luminaire at 4 x 90 shows.
    struct Case {
        const char* n;
        const char* start;
        const char* step;
        const char* height;
        Outcome outcome;
        std::vector<double> degrees;
    } cases[] = {
        {"4", "45", "90", "2", Outcome::Done, {45, 135, 225, 315}},
        {"5", "0", "90", "2", Outcome::Done, {0, 90, 180, 270, 360}},  // no cap: the fifth on the first
        {"1", "359", "10", "2", Outcome::Done, {359}},
        {"1", "360", "10", "2", Outcome::Refused, {}},
        {"1", "-1", "10", "2", Outcome::Refused, {}},
        {"2", "0", "0", "2", Outcome::Refused, {}},
        {"0", "0", "30", "2", Outcome::Refused, {}},
        {"1", "0", "30", "-0.5", Outcome::Refused, {}},
        {"20000", "0", "1", "2", Outcome::Refused, {}},
    };
    for (const Case& c : cases) {
        // Both points are set to the centre (1, 2), and the radius is given separately.
        LuminaireDistribution d = Between(1, 2, 1, 2);
        d.m_radius = 3;
        PanelTexts t = Texts({c.n, c.start, c.step, c.height});
        ASSERT_EQ(d.ComputeCircle(t, Room()), c.outcome) << c.n << " " << c.start << " " << c.step;
        // Refused cases list no angles, so this also checks that a refusal leaves the preview
        // empty.
        ASSERT_EQ(d.m_preview.size(), c.degrees.size());
        for (size_t j = 0; j < c.degrees.size(); j++) {
            double a = c.degrees[j] * M_PI / 180;
            // The first luminaire at 45 degrees and radius 3 lies at 1 + 3 x 0.7071 = 3.121 across
            // and 4.121 up.
            EXPECT_NEAR(d.m_preview[j].position.x, 1 + 3 * std::cos(a), 1e-5) << c.n << " " << j;
            EXPECT_NEAR(d.m_preview[j].position.y, 2 + 3 * std::sin(a), 1e-5) << c.n << " " << j;
            EXPECT_EQ(d.m_preview[j].rotationOrder, 0);
        }
    }
}

TEST(Distribution, CalculatorsProposeCountsSpacingsAndSteps)
{
    struct Case {
        const char* name;
        // Each case sets the geometry it needs and then calls its calculator. Point A is left at
        // its default, the origin, so the x of point B is the length of the line.
        std::function<void(LuminaireDistribution&, PanelTexts&)> run;
        PanelTexts texts;
        PanelField field;
        const char* shown;
    };
    auto grid = [](double w, double h, bool separate) {
        // The sizes are captured by value, because the returned function runs after the outer one
        // has ended.
        return [=](LuminaireDistribution& d, PanelTexts& t) {
            d.m_gridU = Point3D(w, 0, 0);
            d.m_gridV = Point3D(0, h, 0);
            DistributionContext c = Room();
            c.separate = separate;
            d.CalculateGrid(t, c, GridKind::AxisAligned);
        };
    };
    // A spacing is the length divided by the gaps: 10 / (5 - 1) = 2.50 for a line, 6 / (4 - 1) =
    // 2.000 for a grid. A separate grid divides by the count, 10 / 5. One luminaire without
    // separation, or none with it, would divide by 0 and gives 0 instead. Circles show whole
    // degrees, so 360 / 7 = 51.43 becomes 51. A refused calculation leaves the text as it was,
    // here 7.
    const Case cases[] = {
        {"continuous", [](LuminaireDistribution& d, PanelTexts& t) {
             d.m_pointB = Point3D(3.99, 0, 0);
             EXPECT_EQ(d.CalculateContinuousLine(t, Room(3, 1)), Outcome::Done);
         }, Texts({"0"}), kField1006, "4"},
        {"continuous DIMX 0", [](LuminaireDistribution& d, PanelTexts& t) {
             d.m_pointB = Point3D(3.99, 0, 0);
             EXPECT_EQ(d.CalculateContinuousLine(t, Room(3, 0)), Outcome::Refused);
         }, Texts({"7"}), kField1006, "7"},
        {"line 5", [](LuminaireDistribution& d, PanelTexts& t) {
             d.m_pointB = Point3D(10, 0, 0);
             d.CalculateLine(t);
         }, Texts({"5", "", ""}), kField1010, "2.50"},
        {"line 1", [](LuminaireDistribution& d, PanelTexts& t) {
             d.m_pointB = Point3D(10, 0, 0);
             d.CalculateLine(t);
         }, Texts({"1", "", ""}), kField1010, "0.00"},
        {"line zero length", [](LuminaireDistribution& d, PanelTexts& t) { d.CalculateLine(t); },
         Texts({"4", "", ""}), kField1010, "0.00"},
        {"grid V", grid(10, 6, false), Texts({"4", "6"}), kField1010, "2.000"},
        {"grid U", grid(10, 6, false), Texts({"4", "6"}), kField1011, "2.000"},
        {"grid separate", grid(10, 6, true), Texts({"3", "5"}), kField1011, "2.000"},
        {"grid count 1", grid(10, 6, false), Texts({"1", "1"}), kField1010, "0.000"},
        {"grid separate count 0", grid(10, 6, true), Texts({"0", "0"}), kField1011, "0.000"},
        {"grid zero side", grid(0, 6, false), Texts({"3", "3"}), kField1011, "0.000"},
        {"circle 7", [](LuminaireDistribution& d, PanelTexts& t) { d.CalculateCircle(t); }, Texts({"7"}), kField1010,
         "51"},
        {"circle 0", [](LuminaireDistribution& d, PanelTexts& t) { d.CalculateCircle(t); }, Texts({"0"}), kField1010,
         "0"},
    };
    for (const Case& c : cases) {
        LuminaireDistribution d;
        // The calculators write their result into the panel texts, so each case works on a copy.
        PanelTexts t = c.texts;
        c.run(d, t);
        EXPECT_STREQ(t[c.field], c.shown) << c.name;
    }
}

TEST(Distribution, PointStepsAndSingleLuminaire)
{
    LuminaireDistribution d;
    d.m_mountHeight = 2.5;
    PanelTexts t = Texts({"1.234", "x"});
    // One bad field refuses the step, but the good one has already been stored, rounded to two
    // decimals.
    EXPECT_EQ(d.ReadPointA(t), Outcome::Refused);
    EXPECT_DOUBLE_EQ(d.m_pointA.x, 1.23);  // kept as read
    t = Texts({"1", "2"});
    ASSERT_EQ(d.ReadPointA(t), Outcome::Done);
    t = Texts({"4", "6"});
    // The corner is taken relative to point A, so A must have been read first: from (1, 2) to (4,
    // 6) the sides are 3 and 4, and both units point in the positive direction.
    ASSERT_EQ(d.ReadGridCorner(t), Outcome::Done);
    EXPECT_DOUBLE_EQ(d.m_unitU.x, 1);
    EXPECT_DOUBLE_EQ(d.m_unitV.y, 1);
    // The step also fills in the texts of the next panel, a spacing of 1.000 and the height from
    // m_mountHeight set above.
    EXPECT_STREQ(t[kField1010], "1.000");
    EXPECT_STREQ(t[kField1012], "2.50");

    std::vector<LuminairePlacement> room(1);
    // The order is x, y, height and then the three angles, so 20 is the one about y.
    t = Texts({"1", "2", "5", "10", "20", "30"});
    DistributionContext c = Room();
    c.rotationOrder = 3;
    ASSERT_EQ(d.AddSingle(t, c, room), Outcome::Done);  // above the 3 m ceiling: no range test
    ASSERT_EQ(room.size(), 2u);
    EXPECT_DOUBLE_EQ(room[1].position.z, 5);
    EXPECT_DOUBLE_EQ(room[1].angles.y, 20);
    EXPECT_EQ(room[1].rotationOrder, 3);
    EXPECT_EQ(room[1].modelNumber, 2);
    // The height of the single luminaire is remembered as the new mounting height.
    EXPECT_DOUBLE_EQ(d.m_mountHeight, 5);
    // Models 0 and 4 lie just outside the range 1 to 3, and rotation orders 6 and -1 are invalid
    // with a good model. Each refusal must leave the room's list as it was, which the size after
    // the loop confirms.
    for (auto bad : {std::make_pair(0, 0), std::make_pair(4, 0), std::make_pair(1, 6), std::make_pair(1, -1)}) {
        c.model = bad.first;
        c.rotationOrder = bad.second;
        EXPECT_EQ(d.AddSingle(t, c, room), Outcome::Refused) << bad.first << " " << bad.second;
    }
    EXPECT_EQ(room.size(), 2u);
}

TEST(Distribution, CommitAppendsThePreviewInOrderAfterAnUndoCopy)
{
    LuminaireDistribution d = Between(0, 0, 4, 0);
    PanelTexts t = Texts({"3", "2", "1"});
    ASSERT_EQ(d.ComputeLine(t, Room()), Outcome::Done);
    std::vector<LuminairePlacement> placements(2), undo;
    // The callback has to run before anything is appended; otherwise the copy would hold 5
    // placements instead of the 2 that were there.
    d.CommitPreview(placements, [&] { undo = placements; });
    EXPECT_EQ(undo.size(), 2u);
    ASSERT_EQ(placements.size(), 5u);
    // The preview follows the 2 existing placements, so index 3 is its second luminaire, one
    // spacing of 1 from A.
    EXPECT_DOUBLE_EQ(placements[3].position.x, 1);
    // The preview is emptied by the commit, so a second one cannot add the same luminaires again.
    EXPECT_TRUE(d.m_preview.empty());
    int undoCopies = 0;
    d.CommitPreview(placements, [&] { undoCopies++; });  // an empty preview still takes its copy
    EXPECT_EQ(undoCopies, 1);
    EXPECT_EQ(placements.size(), 5u);
}

}  // namespace
