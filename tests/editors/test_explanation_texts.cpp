// Reading the editors' explanation texts from an index of 6-digit offsets and the texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editors/explanation_texts.h"
#include "lib/KPWDLL.h"

namespace {

std::string Field(size_t v)
{
    std::string s = std::to_string(v);
    return std::string(6 - s.size(), '0') + s;
}

// Index and texts for the given texts, each followed by a 6-byte separator.
void Build(const std::vector<std::string>& texts, std::string& index, std::string& data)
{
    index.clear();
    data.clear();
    for (const std::string& t : texts) {
        index += Field(data.size());
        data += t + "\r\n----";
    }
    index += Field(data.size());
}

TEST(ExplanationTexts, RecordsCutAtTheirLimitAndBadOffsetsGiveNothing)
{
    std::vector<std::string> texts(29, "text");
    texts[1] = std::string(1024, 'a');
    texts[2] = std::string(1025, 'b');
    texts[3] = "";
    texts[4] = "a \\n stays";
    texts[5] = std::string("up to\0here", 10);
    texts[27] = "the last one in use";
    texts.resize(28);
    std::string index, data;
    Build(texts, index, data);
    ASSERT_EQ(index.size(), 29u * 6);  // text 27 ends at the 29th field
    struct Case {
        int n;
        std::string text;
    } cases[] = {
        {0, "text"}, {1, std::string(1024, 'a')}, {2, std::string(1024, 'b')}, {3, ""}, {4, "a \\n stays"},
        {5, "up to"}, {27, "the last one in use"}, {28, ""}, {-1, ""}, {1000, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(ExplanationTextOf(index, data, c.n), c.text.c_str()) << c.n;
    // Offsets that run backwards or leave no room for the separator give nothing.
    std::string broken = Field(10) + Field(4) + Field(9);
    EXPECT_STREQ(ExplanationTextOf(broken, data, 0), "");
    EXPECT_STREQ(ExplanationTextOf(broken, data, 1), "");
    // Leading blanks in a field are allowed; a text cut short by the file's end keeps what was read.
    EXPECT_STREQ(ExplanationTextOf("     0    20", "short", 0), "short");
}

TEST(ExplanationTexts, ReadsTheFilesBesideTheLanguageFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string index, data;
    Build({"zero", "one"}, index, data);
    auto write = [&](const char* name, const std::string& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    };
    write("Nucleo.exi", index);
    write("Nucleo.exp", data);
    const CString base = (dir.path() + "/Nucleo").toUtf8().constData();
    EXPECT_STREQ(ReadExplanationText(base, 1), "one");
    EXPECT_STREQ(ReadExplanationText(base + "X", 1), "");  // no such files
    CString saved = KPWidioma;
    KPWidioma = base;
    EXPECT_STREQ(ReadExplanationText(0), "zero");
    KPWidioma = saved;
}

TEST(ExplanationTexts, TheInstalledFilesHoldEveryNumberTheEditorsUseInEachLanguage)
{
    for (const char* base : {"Nucleo", "Nucleo1", "Nucleo2"}) {
        const CString path = CString(PV_PROGRAM_DIR "/Nucleo/") + base;
        for (int n = 0; n <= 27; ++n) EXPECT_FALSE(ReadExplanationText(path, n).IsEmpty()) << base << " " << n;
        EXPECT_TRUE(ReadExplanationText(path, 28).IsEmpty()) << base;
    }
    EXPECT_STREQ(ReadExplanationText(CString(PV_PROGRAM_DIR "/Nucleo/Nucleo1"), 6).Left(17), "Click the plan to");
}

}  // namespace
