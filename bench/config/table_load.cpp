// Loading tables should cost at most 4 times a plain pass over the same bytes, and grow linearly with the rows.

#include <benchmark/benchmark.h>

#include "base/singleton.h"
#include "config/table_registry.h"

namespace lantern {
namespace {

// Generates scrambled table files from the tables' own column descriptions, then times two ways of
// going through them. The plain pass only unscrambles the bytes and cuts them into cells, as the
// baseline; the other hands the same kind of files to the tables' loader at several sizes and fits
// the times to a line. Both use one key, which the generator needs too.
constexpr size_t megabyte = 1 << 20;
constexpr int itemsPerGroup = 3;

// The generator has its default seed, so the key is the same in every run.
const std::string key = [] {
    std::string bytes(4099, '\0');
    std::generate(bytes.begin(), bytes.end(), std::minstd_rand());
    return bytes;
}();

/// One line of `columns`, whose cells come from `cellOf(column, kind)`.
template <class CellOf>
std::string Line(const std::vector<Column>& columns, CellOf cellOf) {
    std::string line;
    for (const Column& column : columns) {
        // A group repeats all its cells: one with two kinds of cell gives 3 × 2 = 6 cells on the
        // line.
        for (int item = 0; item < (column.isGroup ? itemsPerGroup : 1); ++item) {
            for (const CellKind kind : column.cells) line += cellOf(column, kind) + '\t';
        }
    }
    // Turns the tab after the last cell into the line's end. This needs at least one cell, as
    // `back` of an empty string is undefined.
    line.back() = '\n';
    return line;
}

std::string FileOf(const IBaseTable& table, size_t size) {
    const auto columns = table.Columns();
    std::minstd_rand random;
    std::string text = "title\n" + Line(columns, [](auto& column, auto) { return "x" + GroupMark(column.name); });
    // The size is checked before each row, so a file ends with a whole row and may exceed `size`
    // by part of one.
    for (int row = 1; text.size() < size; ++row) {
        text += Line(columns, [&](const Column& column, CellKind kind) {
            if (kind == CellKind::Text) return std::string(random() % 2 ? "icon_0042" : "灯火阑珊处的一段说明文字");
            // Number cells of the first column hold the row's number, so they differ from row to
            // row; about half of the others stay below 100 and the rest below 100,000.
            return std::to_string(&column == &columns.front() ? row : random() % (random() % 2 ? 100 : 100000));
        });
    }
    return Scrambled(text, key);
}

/// A file for every table, `megabytes` in all.
std::vector<std::string> Files(size_t megabytes) {
    const auto tables = AllTables();
    std::vector<std::string> files;
    // Every table gets an equal share, rounded down: 20 megabytes over 100 tables would be 209,715
    // bytes each.
    for (const IBaseTable* table : tables) files.push_back(FileOf(*table, megabytes * megabyte / tables.size()));
    return files;
}

void PlainPass(benchmark::State& state) {
    const auto files = Files(state.range());
    for (auto _ : state) {
        // Copies each file on purpose: the pass changes the bytes in place, and the next iteration
        // needs them scrambled again. The copy is timed.
        for (std::string bytes : files) {
            bytes = Scrambled(std::move(bytes), key);
            const char* cell = bytes.data();
            for (const char& byte : bytes) {
                if (byte != '\t' && byte != '\n') continue;
                benchmark::DoNotOptimize(std::string_view(cell, &byte));
                cell = &byte + 1;
            }
        }
    }
}
BENCHMARK(PlainPass)->Arg(20)->Unit(benchmark::kMillisecond);

/// Includes freeing the rows of the load before.
void LoadTables(benchmark::State& state) {
    const SingletonScope singletons;
    const auto tables = AllTables();
    const auto files = Files(state.range());
    for (auto _ : state) {
        for (size_t i = 0; i < tables.size(); ++i) tables[i]->LoadTable(files[i], key);
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(LoadTables)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace lantern
