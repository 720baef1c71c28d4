// The luminaire catalogue as a user works it: a family and a model chosen, the
// properties confirmed, the model copied into the room or over a model of a list.
#include <gtest/gtest.h>

#include <set>

#include "dialog_test_app.h"
#include "lighting/catalogue_photo.h"
#include "lighting/dialogs/luminaire_catalog_dlg.h"
#include "lighting/dialogs/luminaire_select_dlg.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

using namespace luminaire_test;

namespace {

// The cast is unchecked, so pass only the dialog that opened under IDD_LUMINAIRE_CATALOGUE; the
// scripts receive it as a plain CDialog.
CLuminaireCatalogDlg& Catalogue(CDialog& d)
{
    return static_cast<CLuminaireCatalogDlg&>(d);
}

// Chooses a family by its text and then the model entry, as clicks do.
void Choose(CDialog& d, const char* family, int model)
{
    // Looks the family up by its whole text from the start of the list (-1), so callers don't
    // depend on its position.
    const int index = Catalogue(d).m_families.FindStringExact(-1, family);
    // An ASSERT in a helper leaves only the helper: the calling script goes on with nothing
    // selected.
    ASSERT_GE(index, 0) << family;
    pv::test::SelectItem(&d, IDC_CATALOGUE_FAMILIES, index);
    // The model comes second because its index counts in the list that the chosen family fills.
    pv::test::SelectItem(&d, IDC_CATALOGUE_MODELS, model);
}

// Accepts the properties dialog that "Aceptar" opens, after `edit` ran on it.
void AcceptPropertiesNext(std::function<void(CLuminaireSelectDlg&)> edit = {})
{
    // Call this before pressing the catalogue's accept button, since that press opens the
    // properties dialog and the script must already be waiting. The lambda holds its own copy of
    // `edit` because it runs after this function has returned.
    pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES, [edit](CDialog& d) {
        auto& props = static_cast<CLuminaireSelectDlg&>(d);
        if (edit) edit(props);
        pv::test::PressButton(&d, IDC_LUMPROPS_ACCEPT);
    });
}

std::vector<CString> ComboItems(const CComboBox& combo)
{
    // The vector gets its full size first, so GetLBText can write each text straight into its
    // element, in list order.
    std::vector<CString> items(size_t(combo.GetCount()));
    for (int i = 0; i < combo.GetCount(); ++i) combo.GetLBText(i, items[size_t(i)]);
    return items;
}

// The dialog keeps a pointer to `room`, so `room` is declared before it and is destroyed after it.
class CatalogueDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Also puts the texts back to Spanish, which a test that ends in English would otherwise
        // leave behind, and empties the logs of message boxes and dialogs.
        EnsureApp();
        dlg.m_language = 0;
        dlg.m_programFolder = ProgramFolder();
        dlg.m_room = &room;
    }
    CRoom room;
    CLuminaireCatalogDlg dlg;
};

// Every case has its own room and dialog, so a size of 1 afterwards means that one acceptance
// copied exactly one model.
TEST_F(CatalogueDialog, PickAFamilyAndAModelAndAddItToTheRoom)
{
    // The expected numbers are those after conversion: DL100's flux of 123.6 becomes 124 in the
    // row, in the properties and in the copied model, while DL100P's power of 7.5 arrives as 7.
    // Index 2 is DL200, so DL60 is model 3. The byte \xed is the accented i of the single-byte
    // texts.
    const struct {
        int model;
        const char* name;
        const char* fluxRow;
        double flux;
        double power;
        const char* permanent;
    } cases[] = {
        // Downlights by model name: DL100 (flux 123.6), DL100P (power 7.5, maintained), DL200, DL60.
        {0, "DL100", "Flujo luminoso 124 lm.", 124.0, 2.0, "No"},
        {1, "DL100P", "Flujo luminoso 100 lm.", 100.0, 7.0, "S\xed"},
        {3, "DL60", "Flujo luminoso 60 lm.", 60.0, 1.0, "No"},
    };
    for (const auto& c : cases) {
        CRoom target;
        CLuminaireCatalogDlg d;
        d.m_programFolder = ProgramFolder();
        d.m_room = &target;
        CString shownFlux, shownModel, propertiesFlux;
        pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, [&](CDialog& open) {
            Choose(open, "Downlight empotrable", c.model);
            // Texts are read while the window is open and compared after DoModal. This grid holds
            // label and value together in column 0; the properties grid has the flux value in row
            // 14, column 1.
            shownFlux = Catalogue(open).m_grid.GetTextMatrix(4, 0);
            Catalogue(open).m_models.GetLBText(Catalogue(open).m_models.GetCurSel(), shownModel);
            AcceptPropertiesNext([&](CLuminaireSelectDlg& p) { propertiesFlux = p.m_grid.GetTextMatrix(14, 1); });
            pv::test::PressButton(&open, IDC_CATALOGUE_ACCEPT);
        });
        EXPECT_EQ(d.DoModal(), IDOK) << c.name;
        EXPECT_STREQ(shownModel, c.name);
        EXPECT_STREQ(shownFlux, c.fluxRow) << c.name;
        EXPECT_STREQ(propertiesFlux, pv::FormatDouble(c.flux, 0)) << c.name;
        ASSERT_EQ(target.m_models.size(), 1u) << c.name;
        const LuminaireModel& m = target.m_models[0];
        EXPECT_STREQ(m.MODELO, c.name);
        EXPECT_STREQ(m.FAMILIA, "Downlight empotrable");
        EXPECT_DOUBLE_EQ(m.FLUJO, c.flux) << c.name;
        EXPECT_DOUBLE_EQ(m.POTENCIA, c.power) << c.name;
        EXPECT_STREQ(m.PERMANENTE, c.permanent) << c.name;
        EXPECT_STREQ(m.POLAR, "DL.lum");
        EXPECT_STREQ(m.FOTO, CString(c.name) + ".bmp");
        // A newly added model starts with no placements, at 100 percent flux and with photometry
        // source 0, whereas a replaced model keeps its own three values.
        EXPECT_EQ(m.placedCount, 0);
        EXPECT_EQ(m.fluxPercentage, 100);
        EXPECT_EQ(m.photometrySource, 0);
    }
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

// Two families are chosen in turn, so the second model list also proves that the first family's
// models were removed.
TEST_F(CatalogueDialog, ListsEachFamilyOnceAndShowsTheDescriptionOnLines)
{
    std::vector<CString> families, downlights;
    CString description;
    pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, [&](CDialog& d) {
        families = ComboItems(Catalogue(d).m_families);
        Choose(d, "Estanca permanente", 0);
        Catalogue(d).m_description.GetWindowText(description);
        Choose(d, "Downlight empotrable", 0);
        downlights = ComboItems(Catalogue(d).m_models);
        pv::test::PressButton(&d, IDC_CATALOGUE_CLOSE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Comparing whole vectors checks order and duplicates too. The last literal is split after
    // \xf1 because a hex escape takes in every hex digit that follows, and the "a" of the next
    // letters is one.
    EXPECT_EQ(families, (std::vector<CString>{"Antip\xe1nico", "Downlight empotrable", "Estanca permanente",
                                              "Se\xf1" "alizaci\xf3n y evacuaci\xf3n"}));
    EXPECT_EQ(downlights, (std::vector<CString>{"DL100", "DL100P", "DL200", "DL60"}));
    // "pasillos" has 8 letters, so the line break must follow it directly. If neither text is
    // found the test still fails: -1 is compared with 7.
    EXPECT_EQ(description.Find("\r\n"), description.Find("pasillos") + 8) << description;
    EXPECT_TRUE(room.m_models.empty());
}

TEST_F(CatalogueDialog, ClosingWithoutAcceptingCopiesNothing)
{
    // Enter ends the dialog with IDOK and still copies nothing, so IDOK alone doesn't tell a
    // caller that a model was added.
    const struct {
        const char* what;
        std::function<void(CDialog&)> act;
        INT_PTR result;
    } cases[] = {
        {"Enter", [](CDialog& d) { pv::test::PressKey(&d, VK_RETURN); }, IDOK},
        {"Escape", [](CDialog& d) { pv::test::PressKey(&d, VK_ESCAPE); }, IDCANCEL},
        {"properties cancelled",
         [](CDialog& d) {
             pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES,
                                    [](CDialog& p) { pv::test::PressButton(&p, IDC_LUMPROPS_CANCEL); });
             pv::test::PressButton(&d, IDC_CATALOGUE_ACCEPT);
             // Checked between the two closings: cancelling the properties must bring the user
             // back to a running catalogue.
             EXPECT_TRUE(d.IsModalRunning() && d.IsWindowVisible()) << "the catalogue stays open";
             pv::test::PressButton(&d, IDC_CATALOGUE_CLOSE);
         },
         IDCANCEL},
    };
    for (const auto& c : cases) {
        CLuminaireCatalogDlg d;
        d.m_programFolder = ProgramFolder();
        d.m_room = &room;
        pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, c.act);
        EXPECT_EQ(d.DoModal(), c.result) << c.what;
        EXPECT_TRUE(room.m_models.empty()) << c.what;
    }
}

TEST_F(CatalogueDialog, ReplacingAModelOfAListKeepsItsPlacedCountAndFluxPercentage)
{
    // The values 4, 80 and 1 differ from the 0, 100 and 0 of an added model, so overwriting any of
    // them would show.
    std::vector<LuminaireModel> models(3);
    for (LuminaireModel& m : models) {
        m.MODELO = "OLD";
        m.placedCount = 4;
        m.fluxPercentage = 80;
        m.photometrySource = 1;
    }
    // The index counts from 0, so 2 is the last of the three models. With m_targetModels set, the
    // copy goes to that list and not to the room.
    dlg.m_editIndex = 2;
    dlg.m_targetModels = &models;
    pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, [&](CDialog& d) {
        Choose(d, "Antip\xe1nico", 1);
        AcceptPropertiesNext([](CLuminaireSelectDlg& p) { p.m_grid.SetTextMatrix(15, 1, "99.5"); });
        pv::test::PressButton(&d, IDC_CATALOGUE_ACCEPT);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(models[2].MODELO, "AP600");
    EXPECT_DOUBLE_EQ(models[2].PRECIO, 99.5) << "the price the user typed";
    EXPECT_EQ(models[2].placedCount, 4);
    EXPECT_EQ(models[2].fluxPercentage, 80);
    EXPECT_EQ(models[2].photometrySource, 1);
    EXPECT_STREQ(models[1].MODELO, "OLD");
    EXPECT_TRUE(room.m_models.empty()) << "the room's own models are not the target";
}

TEST_F(CatalogueDialog, ALanguageWithoutCatalogueShowsEmptyLists)
{
    dlg.m_language = 2;
    // Starting at -1 keeps a script that never ran from passing as two empty lists.
    int families = -1, models = -1;
    CString fluxRow, permanentRow;
    // The script presses no button; the dialog is expected to end as cancelled all the same.
    pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, [&](CDialog& d) {
        families = Catalogue(d).m_families.GetCount();
        models = Catalogue(d).m_models.GetCount();
        fluxRow = Catalogue(d).m_grid.GetTextMatrix(4, 0);
        permanentRow = Catalogue(d).m_grid.GetTextMatrix(2, 0);
        SaveShot(pv::test::GrabWindow(&d), "catalogue_empty");
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(families, 0);
    EXPECT_EQ(models, 0);
    EXPECT_STREQ(fluxRow, "Flujo luminoso 0 lm.");
    EXPECT_STREQ(permanentRow, "Permanente: No");
}

TEST_F(CatalogueDialog, ShowsThePhotoAndThePolarDiagramInBothLanguages)
{
    for (int language : {0, 1}) {
        // The texts and the dialog's m_language are set separately, so both must change together.
        UseLanguage(language);
        CLuminaireCatalogDlg d;
        d.m_language = language;
        d.m_programFolder = ProgramFolder();
        d.m_room = &room;
        QImage shot;
        CRect photo, polar;
        pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, [&](CDialog& open) {
            // Chosen by position because the family names depend on the language. No model is
            // clicked: the family alone must bring up the photo and the diagram.
            pv::test::SelectItem(&open, IDC_CATALOGUE_FAMILIES, 2);
            shot = pv::test::GrabWindow(&open);
            photo = Catalogue(open).m_photoRect;
            const int side = Catalogue(open).m_polarSide;
            polar = CRect(Catalogue(open).m_polarLeft, Catalogue(open).m_polarTop, Catalogue(open).m_polarLeft + side,
                          Catalogue(open).m_polarTop + side);
        });
        d.DoModal();
        SaveShot(shot, language == 0 ? "catalogue_es" : "catalogue_en");
        ASSERT_FALSE(shot.isNull());
        // Counts the distinct colours inside a rectangle, leaving out 2 pixels along each edge so
        // that a border doesn't count as content.
        auto colours = [&](const CRect& r) {
            std::set<QRgb> seen;
            for (int y = r.top + 2; y < r.bottom - 2; ++y)
                for (int x = r.left + 2; x < r.right - 2; ++x) seen.insert(shot.pixel(x, y));
            return seen.size();
        };
        // A photo has many shades, while a line diagram on a plain ground has few, hence the two
        // limits.
        EXPECT_GT(colours(photo), 20u) << "the photo is drawn";
        EXPECT_GT(colours(polar), 3u) << "the diagram is drawn";
        EXPECT_EQ(QColor(shot.pixel(polar.left + 3, polar.top + 3)), QColor(Qt::white)) << "on white";
    }
}

TEST(CatalogPhoto, OnlyFilesWithTheMarkerAreTheCataloguesPhotos)
{
    EnsureApp();
    const std::string dir = std::string(PV_BINARY_DIR) + "/testbin/";
    std::string marked(64, '\0');
    // Each offset must lie below 64, the size of the string. The cases also need a marker other
    // than 'x' and 'B', the bytes used for the wrong files.
    for (int offset : kCatalogPhotoMarkerOffsets) marked[size_t(offset)] = char(kCatalogPhotoMarker);
    std::string oneWrong = marked;
    // The first two marker bytes stay right, so a check that stopped early would accept this file.
    // The "short" case ends just before the same third offset.
    oneWrong[size_t(kCatalogPhotoMarkerOffsets[2])] = 'x';
    const struct {
        const char* name;
        std::string bytes;
        int result;
    } cases[] = {
        {"marked.bmp", marked, 1},
        {"unmarked.bmp", std::string(64, 'B'), 0},
        {"one_wrong.bmp", oneWrong, 0},
        {"short.bmp", marked.substr(0, size_t(kCatalogPhotoMarkerOffsets[2])), 0},
    };
    for (const auto& c : cases) {
        const std::string path = dir + c.name;
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        // Closing writes out the buffered bytes, so it has to come before the file is checked.
        std::fclose(f);
        EXPECT_EQ(CheckPhotoFile(path.c_str()), c.result) << c.name;
    }
    EXPECT_EQ(CheckPhotoFile((dir + "missing.bmp").c_str()), 0);
    EXPECT_EQ(CheckPhotoFile(dir.c_str()), 0) << "a folder";
    EXPECT_EQ(CheckPhotoFile((std::string(ProgramFolder()) + "/Tessaro/Fotos/DL60.bmp").c_str()), 1);
}

}  // namespace
