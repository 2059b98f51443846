/*
 * Downloads the files that lie between two content versions and records them. Run fetches the
 * lists, has Missing work out what is still needed, lets FetchFiles load that in parallel, and
 * then stores the lists and the version. saved_ ties the steps together: it is read from the
 * resume list before Missing uses it and grows with each Save, so a later run skips what an
 * earlier one has stored.
 */
#include "assets/patch.h"

#include <algorithm>
#include <list>
#include <set>

#include "assets/async_loader.h"
#include "base/ordered_map.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/web_address.h"
#include "platform/device/web_request.h"

namespace lantern {
namespace {

constexpr size_t mostAtOnce = 50;
// The first try counts too.
constexpr int mostTries = 6;

/// A GET that is tried again when it fails.
class Download {
public:
    explicit Download(std::string address) : address_(std::move(address)), request_(WebRequest::Get(address_)) {}

    /// Throws when the last try has failed.
    bool IsDone() {
        if (!request_.IsDone()) return false;
        if (!request_.Failed()) return true;
        // The count rises before the test, so failures 1 to 5 each start a new request and the
        // sixth throws.
        if (++failures_ == mostTries) throw Error("{} (tried {} times)", request_.Failure(), mostTries);
        request_ = WebRequest::Get(address_);
        return false;
    }
    const std::string& Body() const { return request_.Body(); }

private:
    // Must stay declared before request_, whose initialiser reads this member after the argument
    // has been moved into it.
    std::string address_;
    WebRequest request_;
    int failures_ = 0;
};

bool IsList(const UpdateEntry& entry) {
    return entry.file == mainListName || entry.file == cdnListName;
}

/// What earlier patches brought stays in use, though the new list may omit it or name only a version yet to come.
void StoreList(const char* listName, UpdateList list) {
    std::set<std::string> named;
    for (const UpdateEntry& entry : list) named.insert(entry.file);
    // If the stored list names a.pak and b.pak and the new one only a.pak, b.pak is carried over
    // and a.pak takes its new entry.
    for (const UpdateEntry& earlier : ReadUpdateList(listName).value_or(UpdateList{})) {
        if (!named.contains(earlier.file)) list.push_back(earlier);
    }
    WriteUpdateList(listName, list);
}

}  // namespace

int StoredVersion() {
    return Preferences::Instance().GetInt(storedVersionKey);
}

void RaiseStoredVersion(int version) {
    if (version > StoredVersion()) Preferences::Instance().SetInt(storedVersionKey, version);
}

Patch::Patch(std::string baseAddress, int from, int to) : baseAddress_(std::move(baseAddress)), from_(from), to_(to) {
    if (!baseAddress_.ends_with('/')) baseAddress_ += '/';
}

float Patch::Progress() const {
    // Stays 0 until the lists are compared, and also when no file is missing.
    return fileCount_ == 0 ? 0 : static_cast<float>(fetchedCount_) / static_cast<float>(fileCount_);
}

Task Patch::Run() {
    UpdateList mainList;
    UpdateList cdnList;
    co_await FetchList(mainListName, mainList);
    const bool hasCdnList = std::ranges::count(mainList, cdnListName, &UpdateEntry::file) > 0;
    if (hasCdnList) co_await FetchList(cdnListName, cdnList);

    UpdateList listed = mainList;
    listed.insert(listed.end(), cdnList.begin(), cdnList.end());
    saved_ = ReadUpdateList(resumeListName).value_or(UpdateList{});
    co_await FetchFiles(Missing(listed));

    // The version is raised only after both lists are stored, and the resume list goes last. A run
    // cut off between these steps still finds its files noted and need not fetch them again.
    if (hasCdnList) StoreList(cdnListName, cdnList);
    StoreList(mainListName, mainList);
    RaiseStoredVersion(to_);
    std::filesystem::remove(AsyncLoader::Instance().UPDATE_PATH / resumeListName);
}

Task Patch::FetchList(const char* listName, UpdateList& list) {
    // The time keeps caches on the way from answering with an old list.
    Download download(fmt::format("{}{}?p={}", baseAddress_, listName, Clock::Instance().Now()));
    while (!download.IsDone()) co_await NextFrame();
    list = ParseUpdateList(download.Body(), listName);
    // Entries for the lists themselves stay whatever their version, since Run looks for the second
    // list's name in the first.
    std::erase_if(list, [this](const UpdateEntry& entry) { return entry.version > to_ && !IsList(entry); });
}

UpdateList Patch::Missing(const UpdateList& listed) const {
    OrderedMap<std::string, int> latest;
    for (const UpdateEntry& entry : listed) {
        // From 3 to 5 this takes the versions 4 and 5; FetchList has already dropped anything
        // newer.
        if (entry.version <= from_ || IsList(entry)) continue;
        latest.Set(entry.file, std::max(entry.version, latest.ValueOr(entry.file)));
    }
    UpdateList missing;
    for (const auto& [file, version] : latest) {
        // Version and name must both match: a file saved as version 7 is fetched again once it is
        // listed as 9.
        if (std::ranges::count(saved_, UpdateEntry{version, file}) == 0) missing.push_back({version, file});
    }
    return missing;
}

Task Patch::FetchFiles(UpdateList files) {
    fileCount_ = files.size();
    std::list<std::pair<UpdateEntry, Download>> running;
    // fetchedCount_ rises only in Save, so the loop ends when every file is written, not when the
    // last request has started.
    for (size_t next = 0; fetchedCount_ < fileCount_;) {
        for (; next < files.size() && running.size() < mostAtOnce; ++next) {
            running.emplace_back(files[next], Download(baseAddress_ + EscapeForAddress(files[next].file)));
        }
        co_await NextFrame();
        for (auto fetch = running.begin(); fetch != running.end();) {
            const bool done = fetch->second.IsDone();
            if (done) Save(fetch->first, fetch->second.Body());
            // erase returns the element after the removed one, so the walk never steps from a dead
            // iterator.
            fetch = done ? running.erase(fetch) : std::next(fetch);
        }
    }
}

void Patch::Save(const UpdateEntry& entry, const std::string& bytes) {
    const AsyncLoader& paths = AsyncLoader::Instance();
    // The file is written before it is noted; the other way round, a resumed patch could skip a
    // file that was never stored.
    WriteFileAtomically(paths.UPDATE_PATH / paths.names.StoredPath(entry.file), bytes);
    saved_.push_back(entry);
    WriteUpdateList(resumeListName, saved_);
    ++fetchedCount_;
}

}  // namespace lantern
