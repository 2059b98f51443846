/*
 * Checks that preferences, saved passwords and the device's id survive restarts, damage, full
 * disks and sudden death. A restart is played by opening the same folder again, either through the
 * shared instance or with a new store. Two rules run through the tests: a change that cannot be
 * written still holds in memory, and a file on disk is either the old one or the new one, whole.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/device/identity.h"
#include "platform/device/passwords.h"
#include "platform/device/preferences.h"
#include "platform/device/store_files.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/device/environment.h"
#include "support/device/full_disk.h"
#include "support/device/wait.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

KeyValueStore Opened(const fs::path& file) {
    KeyValueStore store;
    store.Open(file);
    return store;
}

TEST(Preferences, SurviveARestart) {
    const TempFolder folder;
    Preferences& before = Preferences::Instance();
    before.Open(folder / "new/prefs.json");
    before.SetInt("Version", -7);
    before.SetString("玩家", "1;\"2\"\n");
    before.SetString("gone", "x");
    before.DeleteKey("gone");
    const std::string id = DeviceId();

    // Nothing was saved explicitly, so every change has to be on disk by now for this second
    // opening to find it.
    before.Open(folder / "new/prefs.json");
    EXPECT_EQ(before.GetInt("Version"), -7);
    EXPECT_EQ(before.GetString("玩家"), "1;\"2\"\n");
    EXPECT_FALSE(before.HasKey("gone"));
    // A number asked for as a string counts as missing, and the caller's default is returned.
    EXPECT_EQ(before.GetString("Version", "other kind"), "other kind");
    EXPECT_EQ(DeviceId(), id);
}

TEST(Preferences, ADamagedFileIsNamedAndKept) {
    // Three kinds of damage: text that breaks off, a value of a kind the store does not hold, and
    // a number too large for an int.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\": 1,\n\"b\": ", "line 2"}, {R"({"a": 1, "list": []})", "list"}, {R"({"big": 99999999999})", "big"}};
    for (const auto& [text, place] : cases) {
        const TempFolder folder;
        const LogCapture log;
        KeyValueStore store = Opened(folder.Write("prefs.json", text));
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("prefs.json"), HasSubstr(place))));
        // "a" was readable in two of the texts, but a damaged file is dropped as a whole and not
        // in part.
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("new", 1);
        // The old text is still there after a new value was saved, so saving did not cost the
        // player the damaged file.
        EXPECT_EQ(folder.Read("prefs.json.damaged"), text);
    }
}

TEST(Preferences, ADamagedFileThatCannotBeSetAsideStaysInItsPlace) {
    const TempFolder folder;
    const std::string damaged = R"({"a": 1,)";
    const auto file = folder.Write("prefs.json", damaged);
    const LogCapture log;
    {
        // The disk is full while the store opens, so the damaged file cannot be set aside. The
        // store starts empty and must leave the original where it is.
        const FullDisk full;
        KeyValueStore store = Opened(file);
        EXPECT_FALSE(store.HasKey("a"));
    }
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("prefs.json"), HasSubstr("stays as it is"))));
    EXPECT_EQ(folder.Read("prefs.json"), damaged);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Preferences, AKeyOrValueThatIsNotUtf8IsRefusedAndNotMade) {
    const TempFolder folder;
    KeyValueStore store = Opened(folder / "prefs.json");
    EXPECT_ERROR(store.SetString("name", "\xFF"), "not UTF-8");
    EXPECT_ERROR(store.SetInt("\xFF", 2), "not UTF-8");
    // Refused before it is stored: if the key were kept in memory, every later save would meet the
    // same bad text.
    EXPECT_FALSE(store.HasKey("name") || store.HasKey("\xFF"));
}

TEST(Stores, ChangesThatCannotBeWrittenHoldForTheRunAndThePlayerIsToldOnce) {
    const TempFolder folder;
    const std::string kept = R"({"kept": 1})";
    KeyValueStore store = Opened(folder.Write("prefs.json", kept));
    PasswordVault vault(folder.Path());
    int told = 0;
    const LogCapture log;
    {
        const FullDisk full;
        // Fails before anyone has said how to tell the player, so the message has to wait for the
        // next line and is given at once there.
        store.SetString("name", "ann");
        StoreFiles::Instance().TellPlayerBy([&] { ++told; });
        EXPECT_EQ(told, 1) << "a write that failed before the game could tell is told as soon as it can";
        store.DeleteKey("kept");
        vault.Set("ann", "secret");
    }
    EXPECT_EQ(store.GetString("name"), "ann");
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_EQ(vault.Find("ann"), "secret");
    EXPECT_EQ(told, 1);
    // One entry for each failed write: the two changes to the preferences, then the vault's key
    // and its passwords. The log names all four, while the player was told once.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("prefs.json: cannot be written"), HasSubstr("prefs.json"),
                                        HasSubstr("passwords.key"), HasSubstr("passwords.json")));
    EXPECT_EQ(folder.Read("prefs.json"), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "nothing else is written";
}

TEST(Stores, APlayerWhoCannotBeToldStopsNoChange) {
    const TempFolder folder;
    KeyValueStore store = Opened(folder / "prefs.json");
    // Telling the player can fail as well. The error must end up in the log and not come out of
    // SetString, whose change has to hold.
    StoreFiles::Instance().TellPlayerBy([] { throw Error("the notes are gone"); });
    const LogCapture log;
    {
        const FullDisk full;
        store.SetString("name", "ann");
    }
    EXPECT_EQ(store.GetString("name"), "ann");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("prefs.json"), HasSubstr("the notes are gone")));
}

TEST(Preferences, AProcessKilledWhileSavingLeavesAWholeFile) {
    constexpr size_t size = 100'000;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const TempFolder folder;
        const pid_t child = fork();
        if (child == 0) {
            KeyValueStore store = Opened(folder / "prefs.json");
            // Runs until the process is killed. Each text is of one letter only, so a file that is
            // cut short or mixed from two saves is easy to tell.
            for (int i = 0;; ++i) store.SetString("text", std::string(size, i % 2 == 0 ? 'a' : 'b'));
        }
        // Waits for the first complete save, as before it there would be nothing to read back.
        EXPECT_TRUE(Eventually([&] { return fs::exists(folder / "prefs.json"); }));
        // From 0 to 21 milliseconds in steps of 3, so that the kill falls on different moments of
        // a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 3));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for it makes
        // sure that it writes nothing more while the file is read.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string text = Opened(folder / "prefs.json").GetString("text");
        EXPECT_TRUE(text == std::string(size, 'a') || text == std::string(size, 'b'));
    }
}

TEST(Passwords, WithoutAKeyringTheyAreSealedInPrivateFilesAndTheLogSaysSo) {
    const TempFolder folder;
    // Points to a socket that does not exist, so no keyring can answer, whatever the machine
    // running the test offers.
    const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder / "no bus").string());
    Passwords& passwords = Passwords::Instance();
    LogCapture log;
    passwords.Open(folder.Path());
    EXPECT_THAT(log.all, HasSubstr("No keyring answers"));
    log.all.clear();
    passwords.Set("ann", "old");
    passwords.Set("ann", "open sesame");
    // An empty password is a saved one: Find must return "" for bob, and no value for eve, who was
    // removed.
    passwords.Set("bob", "");
    passwords.Set("eve", "x");
    passwords.Remove("eve");

    passwords.Open(folder.Path());
    EXPECT_EQ(passwords.Find("ann"), "open sesame");
    EXPECT_EQ(passwords.Find("bob"), "");
    EXPECT_EQ(passwords.Find("eve"), std::nullopt);
    for (const char* file : {"passwords.json", "passwords.key"}) {
        EXPECT_THAT(folder.Read(file), Not(testing::AnyOf(HasSubstr("sesame"), HasSubstr("736573616D65"))));
        // Readable and writable for the owner and for nobody else, for the key as well as the
        // passwords.
        EXPECT_EQ(fs::status(folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    // The log was cleared after the first opening, so this one line is the notice of the second.
    EXPECT_EQ(std::ranges::count(log.all, '\n'), 1) << "once for each start";
}

TEST(Passwords, AKeyThatCouldNotBeWrittenReachesTheDiskBeforeAPasswordSealedUnderIt) {
    const TempFolder folder;
    PasswordVault vault(folder.Path());
    const LogCapture log;
    {
        const FullDisk full;
        // Neither the key nor the password reaches the disk, and both live on in the vault's
        // memory only.
        vault.Set("ann", "secret");
    }
    // This save has to write the key first. Passwords stored without it could not be opened by the
    // next vault, which knows nothing but the files.
    vault.Set("bob", "open sesame");

    const PasswordVault next(folder.Path());
    EXPECT_EQ(next.Find("ann"), "secret");
    EXPECT_EQ(next.Find("bob"), "open sesame");
}

TEST(Passwords, WhatWasTamperedWithCountsAsNotSaved) {
    const TempFolder folder;
    PasswordVault(folder.Path()).Set("ann", "secret");
    KeyValueStore file = Opened(folder / "passwords.json");
    const std::string sealed = file.GetString("ann");
    // A sealed password is tied to its account, so a copy under another name must not open.
    file.SetString("moved", sealed);
    file.SetString("short", sealed.substr(0, 10));
    file.SetString("garbled", "zz");

    // A new vault, so that it reads the file as altered above.
    PasswordVault vault(folder.Path());
    for (const char* account : {"moved", "short", "garbled"}) EXPECT_EQ(vault.Find(account), std::nullopt) << account;
    // The vault is already open and has been used, yet ann is lost at once: it goes by the key
    // file as it is now and not by a key read earlier. Setting a password afterwards has to work
    // again.
    folder.Write("passwords.key", "cut");
    EXPECT_EQ(vault.Find("ann"), std::nullopt);
    vault.Set("ann", "again");
    EXPECT_EQ(vault.Find("ann"), "again");
}

}  // namespace
}  // namespace lantern
