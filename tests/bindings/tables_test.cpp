/*
 * Loads config tables from text and checks what scripts get from them by column, by row and as a
 * whole. The fixture registers the tables and sets the key, `Load` scrambles a text with the same
 * key and passes it to `Database::LoadTable`, and the tests read the result through `Database` or
 * `DataManager`. How a script asks decides what it holds: a whole table can be an older copy, a
 * single row is a fresh one, and neither lets the script change the stored rows.
 */
#include "data/tables.h"

#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/pet.h"
#include "support/config/tables.h"
#include "support/lua/script_test.h"

namespace lantern {
namespace {

struct ScriptTables : ScriptTest {
    ScriptTables() {
        lua::BindAll(state);
        // Must be the key that `Load` scrambles with, or the loaded texts would come out
        // unreadable.
        CommonFunManager::SetXorKey("key");
        for (const IBaseTable* table : AllTables()) Database::AddTable(*table);
    }

    static void Load(const std::string& name, const std::string& text) {
        // A title line stands before the header, so `text` begins with the header line.
        Database::LoadTable(name, Scrambled("title\n" + text, "key"));
    }

    /// Expects the value that `path` names to be the cell with that number.
    void ExpectCell(const std::string& path, CellKind kind, int cell) {
        // Text is shown in quotes and numbers without, so a column bound with the wrong kind fails
        // even when the digits agree.
        EXPECT_EQ(Shown(state.Eval(path)), kind == CellKind::Text ? fmt::format("\"{}\"", cell) : std::to_string(cell))
            << path;
    }
};

/// A header that gives each group one item, and one row whose cells hold their own numbers.
std::string NumberedRow(const std::vector<Column>& columns) {
    std::string header;
    std::string row;
    int cell = 0;
    for (const Column& column : columns) {
        // A column can span several cells, and each needs its own header item and value.
        for (size_t part = 0; part < column.cells.size(); ++part) {
            header += "x" + GroupMark(column.name) + "\t";
            // The count runs on across columns, so no two cells hold the same value and swapped
            // columns are noticed.
            row += std::to_string(cell++) + "\t";
        }
    }
    return header + "\n" + row;
}

TEST_F(ScriptTables, EveryColumnOfEveryTableIsReadByItsName) {
    // Indexed by the number of cells minus 1: a single cell is read directly, two as key and
    // value, three as coordinates.
    const std::vector<std::string> partsByWidth[] = {{""}, {".key", ".value"}, {".x", ".y", ".z"}};
    for (const IBaseTable* table : AllTables()) {
        SCOPED_TRACE(table->Name());
        Load(table->Name(), NumberedRow(table->Columns()));
        // Asks the table for the key instead of assuming which cell supplies it.
        state.Run(fmt::format("row = Database.GetTable('{}')[{}]", table->Name(), table->Keys().Last()));

        int cell = 0;
        for (const Column& column : table->Columns()) {
            // A group column is a list, and its single item is at index 0.
            const std::string item = fmt::format("row['{}']{}", column.name, column.isGroup ? "[0]" : "");
            for (size_t part = 0; part < column.cells.size(); ++part) {
                // Must walk the cells in the same order as `NumberedRow`. If a pair comes first
                // and a single column second, `.key` is 0, `.value` is 1 and the single cell is 2.
                ExpectCell(item + partsByWidth[column.cells.size() - 1][part], column.cells[part], cell++);
            }
        }
    }
}

TEST_F(ScriptTables, AWholeCopyIsKeptAcrossAReloadExceptThatOfTheHeroScores) {
    Load("ConfigText", "id\n1\told");
    Load("ConfigHeroScore", "id\n1\t5");
    // The globals hold on to the copies made before the reload, so they can be compared by
    // identity afterwards.
    state.Run("texts, scores = Database.GetTable('ConfigText'), Database.GetTable('ConfigHeroScore')");
    ExpectValues({{"Database.GetTable('ConfigHeroScore') == scores", "true"}});

    Load("ConfigText", "id\n1\tnew");
    Load("ConfigHeroScore", "id\n1\t6");
    state.Collect();

    // After the reload the whole copy of ConfigText is the same Lua table and still says "old",
    // while a lookup by id already reads "new". The hero scores are copied again and show 6.
    ExpectValues({
        {"Database.GetTable('ConfigText') == texts", "true"},
        {"Database.tables.ConfigText:ToTable() == texts", "true"},
        {"texts[1].text", R"("old")"},
        {"Database.GetTableByID('ConfigText', 1).text", R"("new")"},
        {"Database.GetTable('ConfigHeroScore')[1].quality", "6"},
    });
}

TEST_F(ScriptTables, OneRowIsAFreshShallowCopyThatCannotChangeTheTable) {
    PutRow(ConfigHero{.id = 1, .name = "Ash", .fate = {{7, "Rivals"}}});
    // The assignment changes a field of the script's own copy. The lookup below still finds "Ash".
    state.Run("hero = Database.GetTableByID('ConfigHero', 1); hero.name = 'changed'");

    ExpectValues({
        {"Database.GetTableNew('ConfigHero'):GetTableById(1).name", R"("Ash")"},
        {"type(hero.fate)", R"("userdata")"},
        {"hero.fate[0].value", R"("Rivals")"},
    });
    // The copy is shallow: `fate` is still an object of the host, not a Lua table, so it has to
    // refuse changes itself.
    EXPECT_NE(ScriptError("hero.fate:Clear()"), "");
    // Whole tables are kept and handed out repeatedly, so a write to one of their rows must fail
    // rather than reach other scripts.
    EXPECT_NE(ScriptError("Database.GetTable('ConfigHero')[1].name = 'changed'"), "");
}

TEST_F(ScriptTables, UnknownNamesAndIdsAnswerNil) {
    // Must exist before `Load`, whose error it is to catch.
    const LogCapture log;
    Load("ConfigRiseStar", "id\n1\t1");

    EXPECT_THAT(log.errors, testing::ElementsAre("TABLE:ConfigRiseStar not created"));
    // Names are case-sensitive, as 'confighero' shows. An unknown table, an unloaded one and a
    // missing row all answer nil instead of raising an error.
    ExpectValues({
        {"Database.GetTable('ConfigRiseStar')", "nil"},
        {"Database.GetTableNew('confighero')", "nil"},
        {"Database.GetTableByID('Nothing', 1)", "nil"},
        {"Database.GetTableByID('ConfigHero', 1)", "nil"},
        {"Database.GetTableNew('ConfigHero'):containsId(1)", "false"},
    });
}

TEST_F(ScriptTables, DataManagerAnswersListsRowsAndArrays) {
    PutRows<ConfigPetStar>({{.id = 7, .group = 1}, {.id = 5, .group = 1}});
    PutRows<ConfigHeroFlyUp>({{.id = 2, .group = 1, .skill = 12}, {.id = 1, .group = 1, .skill = 11}});

    // Positions passed to `GetPetStar` count from 1, and row 7 is second although it was put
    // first. A missing group has three outcomes: nil here, an empty list from `GetHeroSkill`, and
    // an error from `HeroFlyTab` below.
    ExpectValues({
        {"DataManager.GetPetStar(1).Count", "2"},
        {"DataManager.GetPetStar(1, 2).id", "7"},
        {"DataManager.GetPetStar(2)", "nil"},
        {"DataManager.GetHeroSkill(2).Count", "0"},
        {"DataManager.HeroFlyTab(1)[1].skill", "11"},
        {"DataManager.GetValue(1, 0)", "{12, 11}"},
    });
    // Position 0 becomes index -1 and is refused.
    ExpectScriptErrors({{"DataManager.GetPetStar(1, 0)", "below 0"}, {"DataManager.HeroFlyTab(2)", "is absent"}});
}

}  // namespace
}  // namespace lantern
