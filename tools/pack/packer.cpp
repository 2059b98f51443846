/*
 * Brings a package folder in line with its sources, redoing only what has changed. Pack plans a
 * job for each output path, compares the plan with the index of the last run, removes outputs that
 * no longer have a source, and writes those that IsCurrent rejects. The index is saved twice,
 * before the outputs are written and after, so the order of these steps matters.
 */
#include "pack/packer.h"

#include "base/ordered_map.h"
#include "base/text.h"
#include "pack/content_checks.h"
#include "pack/sources.h"
#include "platform/device/files.h"

namespace lantern::pack {
namespace {

namespace fs = std::filesystem;

/// Lists what the last run made, a line per file: path, fingerprint of the source, digest of the output.
constexpr std::string_view indexName = ".pack-index";

struct Record {
    std::string fingerprint;
    std::string digest;
};
using Index = OrderedMap<std::string, Record>;

struct Job {
    Source source;
    std::string fingerprint;
};
using Jobs = OrderedMap<std::string, Job>;

/// A damaged line only costs a repacking.
Index ReadIndex(const fs::path& outFolder) {
    Index index;
    for (const std::string& line : Split(TryReadFile(outFolder / indexName).value_or(""), '\n')) {
        const auto cells = Split(line, '\t');
        // Pack deletes listed paths that have no job, so a path that could lead out of the folder
        // must not get in. New paths are stored with two empty cells, which Split has to keep for
        // the count to be three.
        if (cells.size() == 3 && IsSafeRelativePath(cells[0])) index.Set(cells[0], {cells[1], cells[2]});
    }
    return index;
}

void WriteIndex(const fs::path& outFolder, const Index& index) {
    std::string text;
    for (const auto& [path, record] : index)
        text += fmt::format("{}\t{}\t{}\n", path, record.fingerprint, record.digest);
    if (TryReadFile(outFolder / indexName) != text) WriteFileAtomically(outFolder / indexName, text);
}

bool Holds(const fs::path& outer, const fs::path& inner) {
    // For /a and /a/b the relative path is "b", for /a and /c it is "../c". Equal folders give
    // ".", so they count as held.
    return *fs::relative(fs::absolute(inner), fs::absolute(outer)).begin() != "..";
}

Jobs PlanJobs(const fs::path& sourceFolder) {
    Jobs jobs;
    for (Source& source : Source::FindAll(sourceFolder)) {
        const std::string path = source.OutputPath();
        if (const Job* other = jobs.Find(path)) {
            throw Error("{} and {} would both become {}", other->source.Path(), source.Path(), path);
        }
        std::string fingerprint = source.Fingerprint();
        jobs.Add(path, {std::move(source), std::move(fingerprint)});
    }
    // An empty plan would make Pack remove every output in the index.
    if (jobs.empty()) throw Error("{}: there is nothing to pack", sourceFolder.string());
    return jobs;
}

void RemoveWithEmptiedFolders(const fs::path& outFolder, const fs::path& path) {
    fs::remove(outFolder / path);
    std::error_code notEmpty;
    // The path is relative, so the loop ends before outFolder itself. Removing a folder that still
    // has files fails and stops it.
    fs::path folder = path.parent_path();
    while (!folder.empty() && fs::remove(outFolder / folder, notEmpty)) folder = folder.parent_path();
}

bool IsCurrent(const fs::path& output, const Record& record, const Job& job) {
    if (record.fingerprint != job.fingerprint) return false;
    // The output is read back as well, so a file deleted or edited since the last run is made
    // again.
    const auto bytes = TryReadFile(output);
    return bytes && Digest(*bytes) == record.digest;
}

}  // namespace

PackReport Pack(const fs::path& sourceFolder, const fs::path& outFolder) {
    if (!fs::is_directory(sourceFolder)) throw Error("{}: there is no such folder", sourceFolder.string());
    if (Holds(sourceFolder, outFolder) || Holds(outFolder, sourceFolder)) {
        throw Error("of {} and {}, neither may lie inside the other", sourceFolder.string(), outFolder.string());
    }
    const MountedResources resources(sourceFolder);
    const Jobs jobs = PlanJobs(sourceFolder);
    Index index = ReadIndex(outFolder);
    PackReport report;
    for (const std::string& path : index.Keys()) {
        if (jobs.Contains(path)) continue;
        RemoveWithEmptiedFolders(outFolder, path);
        index.Remove(path);
        report.removed.push_back(path);
    }

    // New files are listed before they exist, so that a run that is cut short leaves none unknown.
    for (const std::string& path : jobs.Keys()) index.FindOrAdd(path);
    WriteIndex(outFolder, index);
    for (const auto& [path, job] : jobs) {
        if (IsCurrent(outFolder / path, index.At(path), job)) {
            ++report.unchanged;
            continue;
        }
        const std::string bytes = job.source.Output();
        WriteFileAtomically(outFolder / path, bytes);
        index.Set(path, {job.fingerprint, Digest(bytes)});
        report.written.push_back(path);
    }
    // A run that throws in the loop never gets here; the index then keeps the old records, and
    // files whose record no longer matches are packed again next time.
    WriteIndex(outFolder, index);
    return report;
}

}  // namespace lantern::pack
