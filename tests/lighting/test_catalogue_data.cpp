// The installation's catalogue: the photometry writer against the reader, and
// the files the build put below the program folder.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <map>
#include <set>

#include "lighting/catalogue_photo.h"
#include "lighting/photometry.h"
#include "lighting/table_file.h"
#include "lighting_fixtures.h"
#include "photometry_checks.h"
#include "tools/catalogue/photometry_writer.h"
#include "tools/catalogue/source_blocks.h"

using namespace lighting_test;

namespace {

// The build's output folder. The tests open the built files here, so the catalogue has to be built
// first, while Sources reads the text inputs from the source tree.
const std::string kData = std::string(PV_PROGRAM_DIR) + "/Tessaro";

// A failed read is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The test then carries on with whatever was parsed, so callers check the block count
// before relying on it.
std::vector<SourceBlock> Sources(const char* file)
{
    std::vector<SourceBlock> blocks;
    std::string error;
    EXPECT_TRUE(ReadSourceFile(std::string(PV_SOURCE_DIR) + "/data/catalogue/" + file, blocks, error)) << error;
    return blocks;
}

}  // namespace

TEST(CatalogueData, PhotometryWriterAndReaderAgree)
{
    const std::vector<SourceBlock> optics = Sources("photometry.txt");
    // Without this count an empty list would skip the loop and the test would pass having compared
    // nothing.
    ASSERT_EQ(optics.size(), 5u);
    for (const SourceBlock& block : optics) {
        CatalogPhotometry made;
        std::string bytes, error;
        ASSERT_TRUE(MakeCatalogPhotometry(block, made, error)) << error;
        ASSERT_TRUE(WriteCatalogPhotometry(made, bytes, error)) << error;
        // Also fails when the built catalogue is older than its text source or the writer.
        EXPECT_EQ(ReadAll(kData + "/Luminarias/" + block.name), bytes) << block.name << " as the build wrote it";

        CPhotometry ph;
        ph.ReadCatalogPhotometry(WriteTemp(block.name, bytes).c_str());
        // No planes means the file was not read; stopping here keeps the indexing below within
        // filled tables.
        ASSERT_GT(ph.m_planeCount, 0) << block.name;
        EXPECT_EQ(ph.m_lampType, made.lampType.c_str());
        EXPECT_EQ(ph.m_height, made.height);
        EXPECT_EQ(ph.m_length, made.length);
        EXPECT_EQ(ph.m_width, made.width);
        EXPECT_EQ(ph.m_lightOutputRatio, made.lightOutputRatio.c_str());
        EXPECT_EQ(ph.m_lampFlux, made.lampFlux);
        EXPECT_EQ(ph.m_lampWattage, made.watts);
        EXPECT_EQ(ph.m_gammaStep, made.gammaStep);
        // Each table is indexed by its own row length, since the reader may complete what was
        // stored. With reader rows of 37 and source rows of 19, plane 2 would start at 74 in one
        // and 38 in the other. Only stored planes are compared.
        const int ng = made.GammaCount(), stored = int(made.cAngles.size());
        for (int p = 0; p < stored; ++p) {
            EXPECT_EQ(ph.m_cAngles[size_t(p)], made.cAngles[size_t(p)]);
            for (int g = 0; g < ng; ++g)
                EXPECT_EQ(ph.m_intensity[size_t(p * ph.m_gammaCount + g)], made.values[size_t(p * ng + g)])
                    << block.name << " plane " << p << " gamma " << g;
        }
        // Whatever the reader completed, the flux over the sphere is the light output ratio.
        const double lor = pv::ParseDouble(ph.m_lightOutputRatio);
        // At a ratio of 80 the integral should be 800, with 8 allowed for the reader's table and
        // 0.8 for the writer's.
        EXPECT_NEAR(FluxIntegral(ph), 10 * lor, 0.01 * 10 * lor) << block.name;
        EXPECT_NEAR(CatalogFlux(made), 10 * lor, 0.001 * 10 * lor) << block.name;
    }
}

TEST(CatalogueData, QuarterTurnsAreMirroredIntoEveryQuadrant)
{
    CPhotometry ph;
    ph.ReadCatalogPhotometry((kData + "/Luminarias/BK.lum").c_str());
    ASSERT_EQ(ph.m_planeCount, 24);
    for (int c = 0; c < 360; c += 15)
        for (double gamma : {0.0, 30.0, 60.0, 120.0}) {
            // Folds any plane into C0 to C90: the half turn goes first, then the mirror about C90.
            // C255 becomes 75, C150 becomes 30 and C345 becomes 165, then 15.
            const int quarter = c % 180 <= 90 ? c % 180 : 180 - c % 180;
            EXPECT_EQ(ph.IntensityAt(gamma, ph.FindCPlane(c)), ph.IntensityAt(gamma, ph.FindCPlane(quarter)))
                << "C" << c << " gamma " << gamma;
        }
    // Wider along C90 than across C0.
    EXPECT_GT(ph.IntensityAt(60, ph.FindCPlane(90)), 1.5 * ph.IntensityAt(60, ph.FindCPlane(0)));
}

TEST(CatalogueData, TablesListEveryModelInBothLanguages)
{
    const std::vector<SourceBlock> models = Sources("luminaires.txt");
    ASSERT_GE(models.size(), 10u);
    const char* keys[] = {"FAMILIA", "MODELO", "DESCRIPCION", "NORMATIVA", "FOTO", "POLAR", "DIMX", "DIMY", "DIMZ",
                          "PRECIO", "BATERIA", "ALIMENTACION", "AUTONOMIA", "POTENCIA", "FLUJO", "COMBINADA",
                          "PERMANENTE", "LAMPARAEM", "LAMPARASE", "IP", "IK"};
    for (const char* file : {"/Luminarias.vqd", "/Luminarias1.vqd"}) {
        CTableFile table;
        ASSERT_EQ(table.Open((kData + file).c_str()), 0) << file;
        for (const char* key : keys) EXPECT_GE(table.FieldIndex(key), 0) << file << " " << key;
        EXPECT_EQ(table.GetSelectionCount(), int(models.size()));

        // Families once each in index order, their models ordered by name.
        std::vector<std::string> families;
        // The walk below compares each family only with the last one kept, so equal names must be
        // adjacent. Rows in the order A, B, A would count three families.
        table.OrderByName("FAMILIA");
        for (table.First(); !table.AtEnd(); table.Next())
            if (families.empty() || families.back() != table.GetValueText("FAMILIA").c_str())
                families.push_back(table.GetValueText("FAMILIA").c_str());
        EXPECT_EQ(families.size(), 4u) << file;
        int listed = 0;
        for (const std::string& family : families) {
            // The part before @ selects the rows, the part after it names the ordering column.
            // Each query has to replace the previous family's selection.
            table.Query(("FAMILIA=" + family + "@MODELO").c_str());
            std::vector<std::string> names;
            for (table.First(); !table.AtEnd(); table.Next()) {
                names.push_back(table.GetValueText("MODELO").c_str());
                EXPECT_EQ(table.GetValueText("FAMILIA"), family.c_str());
                // A fresh object for each model, so planes from the previous file cannot hide a
                // failed read.
                CPhotometry ph;
                ph.ReadCatalogPhotometry((kData + "/Luminarias/" + table.GetValueText("POLAR").c_str()).c_str());
                EXPECT_GT(ph.m_planeCount, 0) << names.back();
                EXPECT_GT(pv::ParseDouble(table.GetValueText("FLUJO")), 0) << names.back();
                EXPECT_GT(pv::ParseInt(table.GetValueText("DIMX")), 0) << names.back();
            }
            // The order is by character, not by number: DL200 comes before DL60.
            EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << family;
            listed += int(names.size());
        }
        // The sum shows that no model was missed or listed under two families.
        EXPECT_EQ(listed, int(models.size())) << file;
    }
    CTableFile es, en;
    ASSERT_EQ(es.Open((kData + "/Luminarias.vqd").c_str()), 0);
    ASSERT_EQ(en.Open((kData + "/Luminarias1.vqd").c_str()), 0);
    es.Query("MODELO=SE50");
    en.Query("MODELO=SE50");
    // The literal is split because the following "a" is a hex digit and would be read as part of
    // the escape.
    EXPECT_EQ(es.GetValueText("FAMILIA"), "Se\xf1" "alizaci\xf3n y evacuaci\xf3n");  // Windows-1252
    EXPECT_EQ(en.GetValueText("FAMILIA"), "Escape route and signs");
    EXPECT_EQ(es.GetValueText("PERMANENTE"), "S");
    es.Query("MODELO=DL100");
    EXPECT_EQ(es.GetValueText("FLUJO"), "123.6");
    // Find gives a negative index when the text is absent, and 0 is a valid match.
    EXPECT_GE(es.GetValueText("DESCRIPCION").Find("&&"), 0);
}

TEST(CatalogueData, PhotosCarryTheMarkerAndLoad)
{
    CTableFile table;
    ASSERT_EQ(table.Open((kData + "/Luminarias.vqd").c_str()), 0);
    std::set<std::string> photos;
    for (table.First(); !table.AtEnd(); table.Next()) photos.insert(table.GetValueText("FOTO").c_str());
    // The set drops repeated names, so equal counts mean that no two models share a photo.
    EXPECT_EQ(int(photos.size()), table.GetSelectionCount());
    for (const std::string& photo : photos) {
        const std::string bytes = ReadAll(kData + "/Fotos/" + photo);
        // A photo of nine bytes or fewer ends the test before the marker offsets are indexed.
        ASSERT_GT(bytes.size(), 9u) << photo;
        for (int offset : kCatalogPhotoMarkerOffsets)
            EXPECT_EQ(static_cast<unsigned char>(bytes[size_t(offset)]), kCatalogPhotoMarker) << photo;
        QImage image;
        // Decodes the same bytes with the marker still in them, so the marker must not spoil the
        // image.
        EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()))) << photo;
        EXPECT_EQ(image.width(), 320);
    }
}

TEST(CatalogueData, SourceErrorsNameTheLine)
{
    std::vector<SourceBlock> blocks;
    std::string error;
    // Blank lines count towards the reported number: the bad line follows the block name, a key
    // and an empty line.
    EXPECT_FALSE(ParseSourceBlocks("[A]\nKEY = 1\n\nno equals here\n", blocks, error));
    EXPECT_EQ(error, "line 4: no equals here");
    blocks.clear();
    EXPECT_FALSE(ParseSourceBlocks("KEY = before any block\n", blocks, error));
    // Emptied so that blocks[0] below can only come from the next text.
    blocks.clear();
    ASSERT_TRUE(ParseSourceBlocks("# note\n[A]\nKEY = x = y\nEMPTY =\n", blocks, error));
    // Only the first equals sign separates key from value; later ones belong to the value.
    EXPECT_EQ(blocks[0].Get("KEY"), "x = y");
    EXPECT_EQ(blocks[0].Get("EMPTY"), "");
}
