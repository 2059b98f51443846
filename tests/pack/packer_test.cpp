/*
 * Packs small folders and checks which files are written, skipped or removed, and with what bytes.
 * The fixture holds a source tree with two archive folders and a loose script, and an output
 * folder that stays between runs, since much of the behaviour depends on what an earlier run left
 * there. Archives are opened again with libzip, apart from the packer's own code.
 */
#include "pack/packer.h"

#include <zip.h>

#include "pack/table_source.h"
#include "platform/engine/render/image.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/device/environment.h"

namespace lantern::pack {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Gives the entries sorted by name, whatever their order in the archive. A file that libzip cannot
// open gives an empty map, because the count of entries is then -1 and the loop does not run.
std::map<std::string, std::string> Unzipped(const fs::path& file) {
    std::map<std::string, std::string> entries;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t facts{};
        zip_stat_index(zip.get(), index, 0, &facts);
        // The string is made as long as the unpacked entry before reading, since zip_fread fills a
        // buffer of a given size and does not grow it.
        std::string& bytes = entries[facts.name] = std::string(facts.size, '\0');
        zip_file_t* entry = zip_fopen_index(zip.get(), index, 0);
        zip_fread(entry, bytes.data(), bytes.size());
        zip_fclose(entry);
    }
    return entries;
}

const std::string picture = Image(1, 1).ToPng();

struct Packer : testing::Test {
    Packer() {
        source.Write("lua/main.lua", "return 1");
        // A name outside ASCII has to survive the round trip. It is also not the Icon.png that
        // tables ask for, so the table test can first see that icon missing.
        source.Write("resources.pak/Icon/图标.png", picture);
        source.Write("resources.pak/empty.txt", "");
        source.Write("Role/hero.pak/hero.json", "{}");
    }
    PackReport Run() { return Pack(source.Path(), out.Path()); }

    TempFolder source;
    TempFolder out;
};

TEST_F(Packer, ZipsArchiveFoldersAndCopiesTheRest) {
    // Names that begin with a dot are left out, both beside the archives and inside one.
    source.Write(".git/config", "hidden");
    source.Write("resources.pak/.swap", "hidden");
    // The list is in byte order, so capital letters come before small ones.
    EXPECT_THAT(Run().written, ElementsAre("Role/hero.pak", "lua/main.lua", "resources.pak"));
    EXPECT_EQ(out.Read("lua/main.lua"), "return 1");
    EXPECT_THAT(Unzipped(out / "resources.pak"), ElementsAre(Pair("Icon/图标.png", picture), Pair("empty.txt", "")));
}

TEST_F(Packer, BytesDependOnNeitherTimeNorZone) {
    Run();
    const TempFolder again;
    // Zip entries carry a local time, so a change of zone or of a file's time could alter the
    // bytes. The second package goes to an empty folder, which makes the packer build everything
    // anew instead of skipping it.
    const ScopedVariable zone("TZ", "Asia/Shanghai");
    // Makes the C library take up the changed TZ.
    tzset();
    fs::last_write_time(source / "resources.pak/empty.txt", fs::file_time_type());
    Pack(source.Path(), again.Path());
    EXPECT_EQ(again.Read("resources.pak"), out.Read("resources.pak"));
}

TEST_F(Packer, RepacksOnlyWhatChangedOrWasDamaged) {
    Run();
    // Writes the same text again: a file that was touched but holds the same bytes must not be
    // packed again.
    source.Write("lua/main.lua", "return 1");
    EXPECT_THAT(Run().written, IsEmpty());
    // Changes neither bytes nor size, only the name of an entry, which alone has to be enough to
    // rebuild the archive.
    fs::rename(source / "Role/hero.pak/hero.json", source / "Role/hero.pak/hera.json");
    EXPECT_THAT(Run().written, ElementsAre("Role/hero.pak"));
    // Now the sources stay as they are and the output is spoilt, once by other bytes and once by a
    // missing file.
    out.Write("resources.pak", "damaged");
    fs::remove(out / "lua/main.lua");
    EXPECT_THAT(Run().written, ElementsAre("lua/main.lua", "resources.pak"));
}

TEST_F(Packer, CompilesTablesUnderTheIconAsKey) {
    source.Write("GUI/DataTable/ConfigHero.tsv", "id\n20001\n");
    EXPECT_ERROR(Run(), "Icon.png: the tables need this icon");
    source.Write("resources.pak/Icon/Icon.png", picture);
    Run();
    // The bytes of the icon serve as the key, so packing the tables directly with the same picture
    // must give the same files.
    for (const TableFile& table : PackTables(source / "GUI/DataTable", picture)) {
        EXPECT_EQ(out.Read("GUI/DataTable/" + table.tableName + ".bytes"), table.bytes);
    }
    EXPECT_FALSE(fs::exists(out / "GUI/DataTable/ConfigHero.tsv"));
    source.Write("GUI/DataTable/ConfigHero.tsv", "id\n20002\n");
    // Only the table whose source changed is written again, not the others that were compiled with
    // it.
    EXPECT_THAT(Run().written, ElementsAre("GUI/DataTable/ConfigHero.bytes"));
}

TEST_F(Packer, RemovesItsOwnStaleFilesAndNoOthers) {
    Run();
    out.Write("lua/notes.txt", "somebody's");
    // Adds an index line for a file in the source folder, as if an earlier run had written it. The
    // packer must not take such a line as leave to delete: the list of removed files below holds
    // only its own two.
    out.Write(".pack-index", out.Read(".pack-index") + (source / "resources.pak/empty.txt").string() + "\t0\t0\n");
    fs::remove_all(source / "lua");
    fs::remove_all(source / "Role");
    EXPECT_THAT(Run().removed, ElementsAre("Role/hero.pak", "lua/main.lua"));
    // The folder Role goes with its last file, while lua stays because of the note in it.
    EXPECT_FALSE(fs::exists(out / "Role") || fs::exists(out / "lua/main.lua"));
    EXPECT_TRUE(fs::exists(out / "lua/notes.txt"));
}

TEST_F(Packer, ABadSourceIsNamedAndThePackageStaysAsItWas) {
    Run();
    // A sound change that waits to be packed. As every run below fails, the output must still hold
    // "return 1" at the end, so one bad source also holds back the good ones.
    source.Write("lua/main.lua", "return 2");
    const std::pair<std::string, std::string> cases[] = {
        {"z.pak/bad.json", "line 2"}, {"z.pak/inner.pak/a", "cannot hold another"}, {"z:", "refuse"}};
    for (const auto& [path, problem] : cases) {
        source.Write(path, "{\n,");
        EXPECT_ERROR(Run(), path);
        EXPECT_ERROR(Run(), problem);
        fs::remove(source / path);
    }
    EXPECT_ERROR(Pack(source / "absent", out.Path()), "absent: there is no such folder");
    EXPECT_ERROR(Pack(TempFolder().Path(), out.Path()), "nothing to pack");
    // With the output inside the source, or the two being the same, a later run would meet its own
    // results among the sources.
    EXPECT_ERROR(Pack(source.Path(), source / "out"), "inside the other");
    EXPECT_ERROR(Pack(source.Path(), source.Path()), "inside the other");
    EXPECT_EQ(out.Read("lua/main.lua"), "return 1");
}

}  // namespace
}  // namespace lantern::pack
