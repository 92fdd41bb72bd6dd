// The anniversary table in the data file: a replace stores the list whole, in
// order, or leaves the table as it was.

#include "models/anniversaries/anniversary_store.h"
#include "store/database_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class AnniversaryStoreTest : public testing::Test {
protected:
    AnniversaryStoreTest() { open_or_create_database(db, folder.file(data_file_name)); }

    TempFolder folder;
    TSQLiteDatabase db;
    const std::vector<AnniversaryRow> rows = {
        {"2024-06-10", "03", "开启", "结婚纪念日"},
        {"2023-01-01", "12", "关闭", "说 \"引号\" 'single' ; DROP TABLE zor_jnr; --"},
        {"2030-12-31", "99", "开启", "末"},
    };
};

TEST_F(AnniversaryStoreTest, ReplaceWritesTheListWholeInOrder)
{
    replace_anniversaries(db, rows);
    EXPECT_EQ(load_anniversaries(db), rows);
    EXPECT_EQ(db.run_query("SELECT sourcebz FROM zor_jnr").field_text("sourcebz"), "0");

    const std::vector<AnniversaryRow> reordered = {rows[2], rows[0]};
    replace_anniversaries(db, reordered);
    EXPECT_EQ(load_anniversaries(db), reordered);

    replace_anniversaries(db, {});
    EXPECT_TRUE(load_anniversaries(db).empty());
}

// The kind goes to sourcebz as it is held, a value no kind has included, so a
// row the user did not change is written back as it was read.
TEST_F(AnniversaryStoreTest, KindsKeptAsStored)
{
    std::vector<AnniversaryRow> kinds;
    for (const char* kind : {"0", "1", "2", "7", ""})
        kinds.push_back({"2024-06-10", "03", "开启", "x", kind});
    replace_anniversaries(db, kinds);
    EXPECT_EQ(load_anniversaries(db), kinds);
    TSQLiteTable stored = db.run_query("SELECT sourcebz FROM zor_jnr WHERE sourcebz = '7'");
    EXPECT_EQ(stored.row_total(), 1);
}

TEST_F(AnniversaryStoreTest, FailedReplaceLeavesTheTableAsItWas)
{
    replace_anniversaries(db, rows);
    db.run_statement("CREATE TRIGGER refuse BEFORE INSERT ON zor_jnr WHEN NEW.[Desc] = 'boom' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(replace_anniversaries(db, {rows[0], {"2024-01-01", "01", "开启", "boom"}}), ESQLiteException);
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(load_anniversaries(db), rows);
}

}  // namespace
