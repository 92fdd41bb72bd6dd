#include "settings/profile_file.h"
#include "tests/store/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class ProfileFileTest : public testing::Test {
protected:
    ProfileFile loaded(const std::string& bytes)
    {
        write_bytes(path, bytes);
        return ProfileFile::load(path);
    }

    TempFolder folder;
    std::string path = folder.file("profile.ini");
};

TEST_F(ProfileFileTest, Reading)
{
    const ProfileFile file = loaded("top=0\r\n"
                                    "[A]\r\n"
                                    "; key=comment\r\n"
                                    "key = first \r\n"
                                    "KEY=second\r\n"
                                    "equals=a=b\r\n"
                                    "empty=\r\n"
                                    "no equals sign\r\n"
                                    "[b]\n"
                                    "key=in b\n"
                                    "text=\xD6\xD0\xCE\xC4\n");
    EXPECT_EQ(file.read("a", "key"), "first");
    EXPECT_EQ(file.read("A", "Equals"), "a=b");
    EXPECT_EQ(file.read("A", "empty"), "");
    EXPECT_EQ(file.read("B", "key"), "in b");
    EXPECT_EQ(file.read("b", "text"), "中文");
    EXPECT_EQ(file.read("A", "top"), std::nullopt);
    EXPECT_EQ(file.read("A", "; key"), std::nullopt);
    EXPECT_EQ(file.read("A", "no equals sign"), std::nullopt);
    EXPECT_EQ(file.read("c", "key"), std::nullopt);
}

TEST_F(ProfileFileTest, WritingReplacesAppendsAndKeepsTheRest)
{
    ProfileFile file = loaded("[a]\nKey = old\nother=1\n\n[b]\nx=1");
    file.write("A", "key", "new");
    file.write("a", "added", "中文 value");
    file.write("c", "k", "v");
    file.write("b", "y", "line\r\nbreak");
    EXPECT_EQ(file.text(), "[a]\r\nKey=new\r\nother=1\r\nadded=中文 value\r\n\r\n"
                           "[b]\r\nx=1\r\ny=line  break\r\n[c]\r\nk=v\r\n");

    file.save(path);
    EXPECT_EQ(file_bytes(path), "[a]\r\nKey=new\r\nother=1\r\nadded=\xD6\xD0\xCE\xC4 value\r\n\r\n"
                                "[b]\r\nx=1\r\ny=line  break\r\n[c]\r\nk=v\r\n");
    EXPECT_EQ(ProfileFile::load(path).read("a", "added"), "中文 value");
    // Written through a temporary file that does not outlive the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(ProfileFileTest, MissingFileIsEmptyAndGetsCreated)
{
    ProfileFile file = ProfileFile::load(path);
    EXPECT_EQ(file.text(), "");
    EXPECT_EQ(file.read("a", "b"), std::nullopt);
    file.write("option", "k", "v");
    file.save(path);
    EXPECT_EQ(file_bytes(path), "[option]\r\nk=v\r\n");
}

}  // namespace
