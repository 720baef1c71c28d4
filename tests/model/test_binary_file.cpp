/*
 * Checks how CBinaryFile stores strings, integers, doubles and bytes, by comparing the raw file
 * with the expected bytes and then reading the items back in the order they were written. A string
 * is stored as a four-byte length followed by its characters. A read that fails returns false and
 * leaves the caller's string as it was.
 */
#include <gtest/gtest.h>

#include "model/binary_file.h"
#include "tests/test_files.h"

TEST(BinaryFile, TypedItemsRoundTrip)
{
    TempDir dir;
    std::string path = dir.File("items.bin");
    {
        // The writer lives in its own block so that it is closed, and its data written out, before
        // the file is read back.
        CBinaryFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        int i = -2;
        double d = 0.1;
        BYTE b = 0xFE;
        EXPECT_TRUE(f.WriteString(""));
        EXPECT_TRUE(f.WriteString(CString("x\0y", 3)));
        EXPECT_TRUE(f.WriteInt(&i));
        EXPECT_TRUE(f.WriteDouble(&d));
        EXPECT_TRUE(f.WriteByte(&b));
    }
    const std::string bytes = ReadAll(path);
    // The empty string is its length alone, bytes 0 to 3. The second string takes 4 + 3 bytes up
    // to 11, the integer ends at 15, and the double and the byte bring the total to 24.
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(4, 7), std::string("\3\0\0\0x\0y", 7));
    EXPECT_EQ(bytes.substr(11, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes.size(), 4u + 7 + 4 + 8 + 1);

    CBinaryFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    CString empty = "old", cut;
    int i = 0;
    double d = 0;
    BYTE b = 0;
    EXPECT_TRUE(f.ReadString(empty));
    EXPECT_TRUE(f.ReadString(cut));
    EXPECT_TRUE(f.ReadInt(&i));
    EXPECT_TRUE(f.ReadDouble(&d));
    EXPECT_TRUE(f.ReadByte(&b));
    EXPECT_EQ(empty, "");
    // The text ends at the embedded zero, yet all three stored characters were consumed, or the
    // integer after them would not read as -2.
    EXPECT_EQ(cut, "x");
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(b, 0xFE);
    // The byte before was the last one, so a further read reports failure.
    EXPECT_FALSE(f.ReadByte(&b));
    f.SetFilePath("C:\\any\\name.pro");
    EXPECT_EQ(f.GetFilePath(), "C:\\any\\name.pro");
}

TEST(BinaryFile, StringLengthsBeyondTheFileAreNotRead)
{
    TempDir dir;
    std::string path = dir.File("bad.bin");
    // A length of 5 with only 3 characters behind it, a length with every bit set, and a length
    // field that is itself cut short.
    for (const std::string& bytes : {std::string("\5\0\0\0abc", 7), std::string("\xFF\xFF\xFF\xFF", 4),
                                     std::string("\3\0", 2)}) {
        WriteAll(path, bytes);
        CBinaryFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
        CString s = "kept";
        EXPECT_FALSE(f.ReadString(s));
        EXPECT_EQ(s, "kept");
    }
}
