// The client on a package, or with a data directory, in which one file is missing or damaged.

#include <zip.h>

#include "app/programs.h"
#include "base/text.h"
#include "config/name_scrambler.h"
#include "platform/device/files.h"
#include "platform/engine/archive/archive.h"
#include "support/device/environment.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

enum class Harm {
    Remove,
    Truncate,
    /// Keeps less than the first line of any file here.
    CutInItsFirstLine,
    Garble,
};

/// Where the client keeps a content file of this plain path.
fs::path StoredPath(const fs::path& content, const std::string& file) {
    if (file == "resources.pak") return content / file;
    const NameScrambler names(Archive::Open(content / "resources.pak")->Read("SourceText"));
    return content / names.StoredPath(file);
}

void Damage(const fs::path& file, Harm harm) {
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::string bytes = ReadFile(file);
    if (harm == Harm::Remove) fs::remove(file);
    if (harm == Harm::Truncate) WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2));
    if (harm == Harm::CutInItsFirstLine) WriteFileAtomically(file, bytes.substr(0, 5));
    if (harm == Harm::Garble) {
        std::string garbage;
        while (garbage.size() < bytes.size()) garbage += "\xa5\x00garbage\t\xff\xfe\t-1\n";
        WriteFileAtomically(file, garbage);
    }
}

/// Replaces one entry of an archive with garbage.
void DamageEntry(const fs::path& archive, const char* entry) {
    int failure = 0;
    zip_t* opened = zip_open(archive.c_str(), 0, &failure);
    ASSERT_NE(opened, nullptr) << archive;
    static const char garbage[] = "\x89PNG{\"not\": what it should be";
    zip_source_t* source = zip_source_buffer(opened, garbage, sizeof garbage - 1, 0);
    EXPECT_GE(zip_file_add(opened, entry, source, ZIP_FL_OVERWRITE), 0) << entry;
    EXPECT_EQ(zip_close(opened), 0) << archive;
}

/// What the player is left with.
enum class Outcome {
    /// The start cannot go on: the damaged-content screen names the file, and a headless client ends with an error.
    Stops,
    /// The log-in, with what is damaged left out.
    GoesOn,
};

struct Case {
    const char* what;
    /// A plain content path, "name.pak/entry" for an entry, or "data/" and a path in the data directory.
    const char* file;
    Harm harm;
    /// What the log must say.
    const char* named;
    Outcome outcome;
};

const Case cases[] = {
    {"a table of the update screen", "GUI/DataTable/ConfigUpdateText.bytes", Harm::Remove, "ConfigUpdateText",
     Outcome::Stops},
    {"a table of the game", "GUI/DataTable/ConfigHero.bytes", Harm::CutInItsFirstLine,
     "ConfigHero cannot be loaded: the file ends before its header line", Outcome::Stops},
    {"a table of the game", "GUI/DataTable/ConfigHero.bytes", Harm::Truncate, "the table ConfigHero: line",
     Outcome::GoesOn},
    {"a window layout", "GUI/data/VX_LoginBtnUI.bytes", Harm::Remove, "LoginBtnUI", Outcome::Stops},
    {"a window layout", "GUI/data/VX_LoginBtnUI.bytes", Harm::Garble, "LoginBtnUI", Outcome::Stops},
    {"a window script", "lua64/LoginBtnUI.lua", Harm::Garble, "LoginBtnUI", Outcome::Stops},
    {"the scripts' base", "lua64/plus.lua", Harm::Remove, "module 'plus' not found", Outcome::Stops},
    {"an atlas archive", "GUI/atlas/CommonAtlas.pak", Harm::Truncate, "CommonAtlas", Outcome::GoesOn},
    {"a picture in an archive", "GUI/atlas/CommonAtlas.pak/CommonAtlas.png", Harm::Garble, "CommonAtlas.png",
     Outcome::GoesOn},
    {"a template in an archive", "Prefabs/FontColor.pak/FontColor.json", Harm::Garble, "FontColor.json",
     Outcome::GoesOn},
    {"the built-in resources", "resources.pak", Harm::Truncate, "resources.pak", Outcome::Stops},
    {"the preferences", "data/user/preferences.json", Harm::Garble, "preferences.json", Outcome::GoesOn},
};

constexpr const char* toTheLogIn = R"lua(
    steps.waitForState("LOGIN")
    drive.seconds(1)
    for _, error in ipairs(drive.takeErrors()) do print("logged: " .. error) end
    if IsWindowOpen("LoginBtnUI") then print("at the log-in") end
)lua";

void Harmed(const Case& damage, const DrivenClient& client, const fs::path& content) {
    const std::string file = damage.file;
    if (file.starts_with("data/")) {
        ASSERT_TRUE(client.Plays(client.Scenario(toTheLogIn)));  // makes the data directory's files
        Damage(client.Data() / file.substr(5), damage.harm);
    } else if (const size_t entry = file.find(".pak/"); entry != std::string::npos) {
        DamageEntry(StoredPath(content, file.substr(0, entry + 4)), damage.file + entry + 5);
    } else {
        Damage(StoredPath(content, file), damage.harm);
    }
}

TEST(DamagedContent, EachFileThatIsMissingOrDamagedIsNamedAndTheClientStopsOrGoesOn) {
    // Under the sanitizers, the leak checker's own tracer often crashes at the exit of a client whose atlas could not
    // be read, so these clients are not checked for leaks; the other programs' tests are.
    const char* const sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const ScopedVariable noLeakCheck("ASAN_OPTIONS",
                                     std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0");
    const PracticeServer server;
    for (const Case& damage : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", damage.what, damage.file));
        const TempFolder folder;
        fs::copy(BuildPath("content"), folder / "content", fs::copy_options::recursive);
        const DrivenClient client(server, folder / "content");
        Harmed(damage, client, folder / "content");

        const auto [status, written] = client.Start(client.Scenario(toTheLogIn)).Ends();
        ASSERT_TRUE(WIFEXITED(status)) << written;
        EXPECT_EQ(WEXITSTATUS(status) != 0, damage.outcome == Outcome::Stops) << written;
        EXPECT_EQ(Contains(written, "at the log-in"), damage.outcome == Outcome::GoesOn) << written;
        EXPECT_TRUE(Contains(written, damage.named)) << written;
    }
}

TEST(DamagedContent, AChatWindowThatCannotLoadGivesBackTheMiniChatAndTheWalk) {
    const PracticeServer server;
    const TempFolder folder;
    fs::copy(BuildPath("content"), folder / "content", fs::copy_options::recursive);
    const DrivenClient client(server, folder / "content");
    Damage(StoredPath(folder / "content", "GUI/data/VX_ChatUI.bytes"), Harm::Garble);
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.startNewPlayer("ann")
        drive.tap("MiniChatUI/foot/lines")
        drive.frames(5)
        local errors = drive.takeErrors()
        assert(#errors == 1 and errors[1]:find("ChatUI", 1, true), table.concat(errors, "\n"))
        assert(IsWindowOpen("MiniChatUI"), "the mini chat is back")
        local start = steps.avatarPosition()
        steps.walk(Vector2(0, 1), 1)
        assert(Vector3.Distance(start, steps.avatarPosition()) > 1, "the player walks")
    )lua")));
}

}  // namespace
}  // namespace lantern
