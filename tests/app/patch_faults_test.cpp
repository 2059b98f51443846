// A client that is killed while it patches, or that is sent a broken patch, starts again with its content whole.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "app/programs.h"
#include "base/text.h"
#include "net/messages/login.pb.h"
#include "platform/device/files.h"
#include "support/device/http_server.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using protobuf::PBVersionRequest;
using protobuf::PBVersionResponse;

constexpr int patchVersion = 2;

/// Window scripts, each changed so that the scenario can see it in use. The first is large.
std::map<std::string, std::string> PatchedScripts() {
    const auto script = [](const char* name) { return ReadFile(BuildPath("content/lua64") / name); };
    return {
        {"lua64/LoginBtnUI.lua", "logInPatched = true\n" + script("LoginBtnUI.lua") + "--" + std::string(4 << 20, 'x')},
        {"lua64/DungeonUI.lua", "dungeonsPatched = true\n" + script("DungeonUI.lua")},
        {"lua64/ChatUI.lua", "chatPatched = true\n" + script("ChatUI.lua")},
    };
}

// The scenario's own scripts started before the patch, so only those read later can show it.
constexpr const char* patchInUse = R"lua(
    steps.waitForWindow("LoginBtnUI")
    require("DungeonUI")
    require("ChatUI")
    assert(logInPatched and dungeonsPatched and chatPatched, "the patch is not in use")
)lua";

/// An installation of the client, its login server and the web server of its patches.
class PatchedClient {
public:
    PatchedClient() {
        std::string list = "version\tfile\n";
        for (const auto& [file, bytes] : scripts) {
            list += fmt::format("{}\t{}\n", patchVersion, file);
            Serve(file, {bytes});
        }
        web.Serve("/update.txt", {list});
    }
    ~PatchedClient() { Release(); }

    /// Serves the large file only once `Release` is called, as a slow line would.
    void Hold(const std::string& file) {
        web.ServeWith("/" + file, [this, answer = HttpAnswer{scripts.at(file)}] {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 30s, [this] { return isReleased_; });
            return answer;
        });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        isReleased_ = true;
        released_.notify_all();
    }
    void Serve(const std::string& file, const HttpAnswer& answer) { web.Serve("/" + file, answer); }

    Program Start(const std::string& code, Disk disk = Disk::Free) const {
        return client.Start(client.Scenario(code), disk);
    }
    /// Answers the version request of the client just started with the patch, or else with "up to date".
    void Offer(bool patch = true) {
        login.Accept();
        login.Expect<PBVersionRequest>();
        PBVersionResponse answer;
        answer.set_result(patch ? -1 : 0);
        answer.set_version(patchVersion);
        answer.set_url(web.Address());
        login.Send(ToEnvelope(answer));
    }

    int Requested(const std::string& file) const {
        return static_cast<int>(std::ranges::count(web.Requests(), "/" + file));
    }
    /// What the data directory holds of a file, if anything.
    std::optional<std::string> Saved(const std::string& file) const { return TryReadFile(client.Data() / file); }

    /// Whether the patch has left its mark on nothing but its note of what it has saved.
    testing::AssertionResult TookNoEffect() const {
        if (Saved("update.txt")) return testing::AssertionFailure() << "update.txt is written";
        if (Contains(Saved("user/preferences.json").value_or(""), "\"Version\": 2")) {
            return testing::AssertionFailure() << "the version has risen";
        }
        return testing::AssertionSuccess();
    }

    const std::map<std::string, std::string> scripts = PatchedScripts();
    HttpServer web;
    LoopbackPeer login;
    const DrivenClient client{login.Port()};

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

/// Waits for the failed-update screen and takes the errors logged on the way, as `errors`.
const std::string failedUpdate = R"lua(
    drive.wait("the failed update", function() return drive.find("Fail/ComfirmBtn") ~= nil end)
    assert(steps.text("Fail/Text") == "更新失败，请检查网络和存储空间后重试", steps.text("Fail/Text"))
    local errors = drive.takeErrors()
)lua";

bool Eventually(const std::function<bool()>& holds) {
    for (int i = 0; i < 2000 && !holds(); ++i) std::this_thread::sleep_for(10ms);
    return holds();
}

TEST(PatchFaults, AClientKilledWhileItPatchesResumesAndEndsWithEveryFileWhole) {
    PatchedClient game;
    game.Hold("lua64/LoginBtnUI.lua");
    {
        const Program first = game.Start(patchInUse);
        game.Offer();
        ASSERT_TRUE(Eventually([&] {
            return game.Requested("lua64/LoginBtnUI.lua") == 1 &&
                   Split(game.Saved("tempUpdate.txt").value_or(""), '\n').size() == 4;
        }));
    }  // killed while the large file comes
    EXPECT_FALSE(game.Saved("lua64/LoginBtnUI.lua"));
    EXPECT_TRUE(game.TookNoEffect());

    game.Release();
    Program second = game.Start(patchInUse);
    game.Offer();
    EXPECT_TRUE(second.Succeeds());
    std::string list = "version\tfile\n";
    for (const auto& [file, bytes] : game.scripts) {
        EXPECT_EQ(game.Saved(file), bytes) << file;
        EXPECT_EQ(game.Requested(file), file == "lua64/LoginBtnUI.lua" ? 2 : 1) << file;
        list += fmt::format("{}\t{}\n", patchVersion, file);
    }
    EXPECT_EQ(game.Saved("update.txt"), list);
    EXPECT_FALSE(game.Saved("tempUpdate.txt"));
    for (const auto& file : fs::recursive_directory_iterator(game.client.Data())) {
        EXPECT_FALSE(file.path().string().ends_with(".partial")) << file.path();
    }
}

TEST(PatchFaults, AFileThatComesCutShortFailsTheUpdateClearlyAndTheNextStartPatches) {
    PatchedClient game;
    game.Serve("lua64/LoginBtnUI.lua", {.body = game.scripts.at("lua64/LoginBtnUI.lua"), .cutShort = true});
    Program failing = game.Start(failedUpdate + R"lua(
        assert(#errors == 1 and errors[1]:find("lua64/LoginBtnUI.lua", 1, true), table.concat(errors, "\n"))
    )lua");
    game.Offer();
    EXPECT_TRUE(failing.Succeeds());
    EXPECT_TRUE(game.TookNoEffect());
    EXPECT_FALSE(game.Saved("lua64/LoginBtnUI.lua"));

    game.Serve("lua64/LoginBtnUI.lua", {game.scripts.at("lua64/LoginBtnUI.lua")});
    Program patching = game.Start(patchInUse);
    game.Offer();
    EXPECT_TRUE(patching.Succeeds());
    EXPECT_EQ(game.Saved("lua64/LoginBtnUI.lua"), game.scripts.at("lua64/LoginBtnUI.lua"));
}

TEST(PatchFaults, APatchThatCannotBeWrittenFailsTheUpdateClearly) {
    PatchedClient game;
    Program failing = game.Start(failedUpdate + R"lua(
        local last = errors[#errors]
        assert(last:find("/lua64/", 1, true) and last:find("cannot be written", 1, true), table.concat(errors, "\n"))
    )lua",
                                 Disk::Full);
    game.Offer();
    EXPECT_TRUE(failing.Succeeds());
    for (const auto& file : fs::recursive_directory_iterator(game.client.Data())) {
        EXPECT_FALSE(file.is_regular_file()) << file.path();
    }
}

TEST(PatchFaults, ADamagedListIsLoggedAndLeavesThePackagedFilesInUseUntilTheNextPatch) {
    PatchedClient game;
    Program patching = game.Start(patchInUse);
    game.Offer();
    ASSERT_TRUE(patching.Succeeds());
    const std::string list = game.Saved("update.txt").value();

    const std::pair<const char*, std::string> damages[] = {
        {"cut short", list.substr(0, list.size() / 2)},
        {"garbled", std::string(list.size(), '\xa5')},
    };
    for (const auto& [damage, damaged] : damages) {
        SCOPED_TRACE(damage);
        WriteFileAtomically(game.client.Data() / "update.txt", damaged);
        Program unpatched = game.Start(R"lua(
            local errors = drive.takeErrors()
            assert(#errors == 1 and errors[1]:find("update.txt is damaged", 1, true), table.concat(errors, "\n"))
            steps.waitForWindow("LoginBtnUI")
            assert(not logInPatched, "a patched file is in use")
        )lua");
        game.Offer(/*patch=*/false);
        EXPECT_TRUE(unpatched.Succeeds());
        EXPECT_EQ(game.Saved("update.txt.damaged"), damaged);

        Program repairing = game.Start(patchInUse);
        game.Offer();
        EXPECT_TRUE(repairing.Succeeds());
        EXPECT_EQ(game.Saved("update.txt"), list);
    }
}

}  // namespace
}  // namespace lantern
