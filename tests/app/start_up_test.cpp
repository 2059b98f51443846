// The client from its start to the log-in windows, on a copy of the sample, against real sockets.

#include "core/start_up.h"

#include <thread>

#include "assets/async_loader.h"
#include "assets/patch.h"
#include "assets/prefabs_factory.h"
#include "assets/update_ui.h"
#include "base/text.h"
#include "config/name_scrambler.h"
#include "config/rows/hero.h"
#include "config/rows/text.h"
#include "config/table_text.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "data/session.h"
#include "data/tables.h"
#include "features/common/settings_stores.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"
#include "net/tcp_connect.h"
#include "platform/device/files.h"
#include "platform/device/reachability.h"
#include "platform/engine/archive/archive.h"
#include "platform/lua/state.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/device/http_server.h"
#include "support/engine/frames.h"
#include "support/net/loopback_peer.h"
#include "ui/gui_manager.h"
#include "ui/label_styles.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using namespace protobuf;
using testing::HasSubstr;

/// A table file of the texts that holds text 307 alone.
std::string PatchedTexts() {
    // Uses the key that is current at the moment of the call, so the tests call this after
    // StartClient.
    return Scrambled("\nid\ttext\n307\tpatched\n", CommonFunManager::XorKey());
}

// Starts the client in this process on a copy of the content, with a loopback peer in the part of
// the server. A test usually calls StartClient, answers the version request through AnswerVersion,
// and then steps frames until a window, screen or state is reached. Much of the client lives in
// singletons, which the tests read directly.
class StartUp : public testing::Test {
protected:
    StartUp() {
        // The tests overwrite, rename and remove packaged files, so each gets a copy of its own.
        fs::copy(BuildPath("content"), installation.content, fs::copy_options::recursive);
        installation.settings.LoginUrl = fmt::format("127.0.0.1:{}", login->Port());
    }
    // Runs before the members are destroyed, so the world is cleared while the folder and the peer
    // still exist. Without it, objects of one test would still be there in the next.
    ~StartUp() override { World::Instance().Clear(); }

    // Steps up to 2000 frames with a pause of a millisecond after each, because real sockets and
    // threads need real time and not just frames. The condition is asked once more at the end, so
    // one that comes true in the last frame counts; it may be called many times and should change
    // nothing.
    static bool Reaches(const std::function<bool()>& holds) {
        for (int frame = 0; frame < 2000 && !holds(); ++frame) {
            StepFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return holds();
    }
    static bool ReachesLogIn() {
        return Reaches([] { return IsOpen("LoginBtnUI"); });
    }
    static bool Shows(UpdateType mode) {
        return Reaches([=] { return UpdateUI::Instance().Mode() == mode; });
    }
    // The button must already exist, so the tests wait with Shows for the failure screen before
    // they press it.
    static void Confirm() { World::Instance().Find("Fail/ComfirmBtn")->SendMessage("OnClick"); }

    // Plays the server's side of one version check: waits for the connection, accepts it, checks
    // that the client reports its stored version, and answers. Each retry after Confirm needs
    // another call, as the client connects and asks anew. The default answer is an empty message,
    // which lets the start go on without a patch. A failed ASSERT leaves only this method, not the
    // test.
    void AnswerVersion(const PBVersionResponse& answer = {}) {
        ASSERT_TRUE(Reaches([] { return TcpConnect::Instance().CurNetState == NetState::WORKING; }));
        login->Accept();
        EXPECT_EQ(login->Expect<PBVersionRequest>()->version(), StoredVersion());
        login->Deliver(answer);
    }

    // Declared before the installation, whose paths are built from it, and thus also removed after
    // it.
    const TempFolder folder;
    Installation installation{.content = folder / "content", .data = folder / "data"};
    // Optional so that a test can take the server away and later put up another, which then has
    // another port.
    std::optional<LoopbackPeer> login{std::in_place};
};

TEST_F(StartUp, WhatIsMissingOrBadIsNamed) {
    EXPECT_ERROR(StartClient({.content = folder / "nowhere"}),
                 "no content directory at " + (folder / "nowhere").string());
    // Settings on the left, expected message on the right. The first case differs from the real
    // LoginUrl only in the case of one letter, so names must match exactly.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"loginUrl": "a:1"})", "/loginUrl: Settings has no such field"},
        {R"({"version": "two"})", "/version: expected a whole number"},
        {R"({"LoginUrl": "host:port"})", "LoginUrl must be HOST:PORT"},
        {R"({"cipherKey": "short"})", "cipherKey must have 16 bytes"},
        {R"({"fixedStep": 0})", "the setting fixedStep"},
        {R"({"tableKeyFile": "no-key.png"})", "no-key.png"},
    };
    for (const auto& bad : cases) {
        const fs::path file = folder.Write("settings.json", bad.first);
        // The file is parsed inside the macro's argument, so an error from FromFile counts just as
        // one from StartClient does.
        EXPECT_ERROR(StartClient({installation.content, installation.data, Settings::FromFile(file)}), bad.second);
    }
}

TEST_F(StartUp, APatchReplacesATableAndAScript) {
    const std::string script = ReadFile(installation.content / "lua64/plus.lua");
    // The packaged script now fails when it runs, so the log-in window can only be reached if the
    // patched one is used in its stead. The good text was read beforehand, as this overwrites it.
    folder.Write("content/lua64/plus.lua", "error('only a patch can mend this')");
    StartClient(installation);
    const std::string table = PatchedTexts();
    HttpServer patches;
    // The empty first line is the list's header; entries begin on the second line, each with a
    // version, a tab and a path.
    patches.Serve("/update.txt", {"\n2\tGUI/DataTable/ConfigText.bytes\n2\tlua64/plus.lua\n"});
    patches.Serve("/GUI/DataTable/ConfigText.bytes", {table});
    patches.Serve("/lua64/plus.lua", {script + "\npatched = 42"});
    PBVersionResponse answer;
    answer.set_result(-1);
    answer.set_version(2);
    answer.set_url(patches.Address());
    // Two bytes, of which the second is read as a signed number: -5 must come back as a time zone
    // of -5, not as 251.
    answer.set_key({'k', -5});
    AnswerVersion(answer);

    ASSERT_TRUE(ReachesLogIn());
    EXPECT_EQ(ConfigText::Get(307)->text, "patched");
    EXPECT_EQ(lua::State::Instance().Eval<int>("patched"), 42);
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_EQ(Global::TimeZone().count(), -5);
}

/// Each line of a table file of the package as `rewrite` gives it, from its number and text.
void RewriteTable(const fs::path& content, const std::string& table,
                  const std::function<std::string(size_t, std::string_view)>& rewrite) {
    const auto resources = Archive::Open(content / "resources.pak");
    // The key comes from the package itself, because the tables are rewritten before StartClient
    // has set the client's own.
    const std::string key = resources->Read("Icon/Icon.png");
    const fs::path file = content / NameScrambler(resources->Read("SourceText")).StoredPath("GUI/DataTable/" + table);
    // Scrambling with the same key undoes itself, so one function serves for reading here and for
    // writing below.
    const std::vector<std::string> lines = Split(Scrambled(ReadFile(file), key), '\n');
    std::string text;
    // Lines are numbered from 1. The break is left out after the last line, so a file keeps its
    // ending; a rewrite may return several lines and so insert rows.
    for (size_t i = 0; i < lines.size(); ++i) text += rewrite(i + 1, lines[i]) + (i + 1 < lines.size() ? "\n" : "");
    WriteFileAtomically(file, Scrambled(text, key));
}

/// Free header text, where no group is marked, and notes in a column of their own.
std::string AsTheServerTeamWritesIt(size_t number, std::string_view line) {
    if (number == 2) {
        std::vector<std::string> cells = Split(line, '\t');
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!Contains(cells[i], ":")) cells[i] = fmt::format("第{}列", i + 1);
        }
        return Join(cells, "\t") + "\t备注";
    }
    return number > 2 && !line.empty() && !line.starts_with('#') ? fmt::format("{}\t注{}", line, number)
                                                                 : std::string(line);
}

TEST_F(StartUp, TablesWithFreeHeadersNotesAndShortLinesLoadAsWritten) {
    RewriteTable(installation.content, "ConfigHero.bytes", AsTheServerTeamWritesIt);
    RewriteTable(installation.content, "ConfigText.bytes", [](size_t number, std::string_view line) {
        const std::string rewritten = AsTheServerTeamWritesIt(number, line);
        return number == 3 ? rewritten + "\n9998\t只有内容\n9999" : rewritten;
    });
    const LogCapture log;
    StartClient(installation);
    AnswerVersion();
    ASSERT_TRUE(ReachesLogIn());

    const auto column = [](const std::string& row) { return lua::State::Instance().Eval<std::string>(row); };
    EXPECT_EQ(column("Database.GetTableByID('ConfigText', 301).text"), "登录已失效，请重新登录");
    EXPECT_EQ(column("Database.GetTableByID('ConfigText', 301).Changetip"), "登录已失效，请重新登录");
    EXPECT_EQ(column("Database.GetTableByID('ConfigText', 9998).text"), "只有内容");
    // A short line still makes a row, and its missing cells read as empty: 9998 lacks Changetip,
    // and 9999 lacks its text too.
    EXPECT_EQ(column("Database.GetTableByID('ConfigText', 9998).Changetip"), "");
    EXPECT_EQ(column("Database.GetTableByID('ConfigText', 9999).text"), "");
    EXPECT_EQ(column("Database.GetTableByID('ConfigHero', 20000).name"), "灯阵");
    // The note at the end of the line must not run into the last real column.
    EXPECT_EQ(column("Database.GetTableByID('ConfigHero', 20000).desc"), "众人的灯火连成的阵法。");
    EXPECT_THAT(log.all, HasSubstr("the table ConfigText: line 4 has 2 of its 3 cells"));
    EXPECT_THAT(log.all, HasSubstr("the table ConfigText: line 5 has 1 of its 3 cells"));
}

TEST_F(StartUp, AnEmptyListFailsTheUpdateAndItsButtonPatchesOnceTheListComes) {
    const LogCapture log;
    StartClient(installation);
    const int version = StoredVersion();
    HttpServer patches;
    patches.Serve("/update.txt", {""});
    PBVersionResponse answer;
    answer.set_result(-1);
    answer.set_version(version + 1);
    answer.set_url(patches.Address());
    AnswerVersion(answer);
    ASSERT_TRUE(Shows(UpdateType::UpdateFail));
    // A failed update must leave the stored version alone, or the next try would not ask for the
    // same patch again.
    EXPECT_EQ(StoredVersion(), version);

    const std::string table = PatchedTexts();
    // Now a header and one entry, whose version lies just above the stored one and is therefore
    // new.
    patches.Serve("/update.txt", {fmt::format("header\n{}\tGUI/DataTable/ConfigText.bytes\n", version + 1)});
    patches.Serve("/GUI/DataTable/ConfigText.bytes", {table});
    Confirm();
    AnswerVersion(answer);
    ASSERT_TRUE(ReachesLogIn());
    EXPECT_EQ(ConfigText::Get(307)->text, "patched");
    EXPECT_EQ(StoredVersion(), version + 1);
}

TEST_F(StartUp, EveryFailureShowsItsScreenAndItsButtonTriesAgain) {
    const LogCapture log;
    Reachability::Instance().Override(false);
    // With nobody listening, the connection still fails once the network is back. That separates
    // the two screens: Offline while the network is away, VerFail when the server does not answer.
    login.reset();
    StartClient(installation);
    StepFrames(30);
    EXPECT_EQ(UpdateUI::Instance().Mode(), UpdateType::Offline);
    Reachability::Instance().Override(true);
    ASSERT_TRUE(Shows(UpdateType::VerFail));

    // The new peer has a new port, so the client's setting has to change before the button makes
    // it connect again.
    TcpConnect::Instance().settings.loginPort = login.emplace().Port();
    Confirm();
    PBVersionResponse outdated;
    outdated.set_result(-1);
    // An update from a file address must end on the failure screen instead of being fetched.
    outdated.set_url("file:///etc/");
    AnswerVersion(outdated);
    ASSERT_TRUE(Shows(UpdateType::UpdateFail));

    // Packaged files lie under scrambled names, so the path on disk has to be asked of the loader,
    // which knows them once the client has started.
    const fs::path table =
        installation.content / AsyncLoader::Instance().names.StoredPath("GUI/DataTable/ConfigHero.bytes");
    fs::rename(table, folder / "aside");
    Confirm();
    // The version check passes this time; it is the loading of the tables that fails and must name
    // the one set aside.
    AnswerVersion();
    ASSERT_TRUE(Shows(UpdateType::UpdateFail));
    EXPECT_THAT(UpdateUI::Instance().LoadFailure(), HasSubstr("ConfigHero"));

    fs::rename(folder / "aside", table);
    Confirm();
    EXPECT_TRUE(ReachesLogIn());
}

TEST_F(StartUp, ScriptsThatCannotStartAreNamedAndTheButtonQuits) {
    const LogCapture log;
    fs::remove(installation.content / "lua64/plus.lua");
    StartClient(installation);
    AnswerVersion();
    ASSERT_TRUE(Shows(UpdateType::UpdateFail));
    // The extra frames give the error time to repeat: exactly one entry may be in the log.
    StepFrames(30);
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("'plus' not found")));
    // Trying again would not help against a missing script, so here the same button quits.
    Confirm();
    EXPECT_TRUE(GameManager::Instance().IsQuitting());
}

TEST_F(StartUp, InTheGameItPingsAndLogsInAgainAfterADrop) {
    StartClient(installation);
    AnswerVersion();
    ASSERT_TRUE(ReachesLogIn());
    Database::OnEnterGame();
    // The loopback peer also takes the part of the game server: the session is pointed at its
    // address and port.
    Session()->session = login->Address();
    Session()->port = login->Port();
    login->ConnectClient();
    GameManager::Instance().ChangeState(GameStatus::OPERA);

    // Nothing may be sent during 600 fixed steps; the ping comes with the next one, the 601st.
    StepFixed(600);
    EXPECT_TRUE(login->IsQuiet());
    StepFixed();
    login->Expect<PBPingRequest>();
    login->Close();
    // After the drop the client connects by itself and asks to log in again with its session,
    // without a new PBLoginRequest.
    StepFixed(5);
    login->Accept();
    login->Expect<PBReLoginRequest>();

    UpdateUI::Instance().OpenUpdate(UpdateType::ConstraintOffline);
    // Once the ConstraintOffline screen has stood for 61 seconds, the session must be given up and
    // the client return to the log-in.
    StepSeconds(61);
    EXPECT_FALSE(Database::HasSession());
    EXPECT_TRUE(Reaches([] { return GameManager::Instance().Status() == GameStatus::LOGIN; }));
}

TEST_F(StartUp, AVersionAnswerInTheGameChangesNothing) {
    StartClient(installation);
    PBVersionResponse first;
    first.set_announce("http://first");
    AnswerVersion(first);
    ASSERT_TRUE(ReachesLogIn());
    Database::OnEnterGame();
    login->ConnectClient();
    GameManager::Instance().ChangeState(GameStatus::OPERA);

    PBVersionResponse stray;
    stray.set_announce("http://stray");
    stray.set_key({'k', 9});
    // Sent on the connection that the game now uses, so it reaches a client that no longer waits
    // for a version. Neither the state, the connection nor the first announcement may change.
    login->Deliver(stray);
    StepFrames(5);
    EXPECT_EQ(GameManager::Instance().Status(), GameStatus::OPERA);
    EXPECT_EQ(TcpConnect::Instance().CurNetState, NetState::WORKING);
    EXPECT_EQ(CommonSettings::Instance().announceUrl, "http://first");
}

TEST_F(StartUp, TheSplashSetsTheTableKeyAgain) {
    StartClient(installation);
    AnswerVersion();
    ASSERT_TRUE(ReachesLogIn());
    const std::string key = CommonFunManager::XorKey();
    // With an empty key the comparison at the end would prove little.
    ASSERT_FALSE(key.empty());
    // Lua writes to the same key that the C++ side reads. The change to SPLASH must restore it
    // within the call, as no frame is stepped afterwards.
    lua::State::Instance().Run("CommonFunManager.XorKey = 'spoilt'");
    GameManager::Instance().ChangeState(GameStatus::SPLASH);
    EXPECT_EQ(CommonFunManager::XorKey(), key);
}

TEST_F(StartUp, TheSplashsTablesLeftLoadingGoOnArriving) {
    StartClient(installation);
    ASSERT_TRUE(Reaches([] { return GameManager::Instance().Status() == GameStatus::SPLASH; }));
    // Proves that the state is left before the table has arrived; otherwise the count at the end
    // would say nothing about loading that goes on.
    ASSERT_EQ(ConfigUpdateText::Count(), 0);
    GameManager::Instance().ChangeState(GameStatus::OPERA);
    StepFrames(30);
    EXPECT_GT(ConfigUpdateText::Count(), 0);
}

TEST_F(StartUp, TablesLeftLoadingGoOnArriving) {
    StartClient(installation);
    AnswerVersion();
    ASSERT_TRUE(Reaches([] { return GameManager::Instance().Status() == GameStatus::LOADING; }));
    // As with the splash, the hero table must still be empty when LOADING is left.
    ASSERT_EQ(ConfigHero::Count(), 0);
    GameManager::Instance().ChangeState(GameStatus::OPERA);
    StepFrames(30);
    EXPECT_GT(ConfigHero::Count(), 0);
}

TEST_F(StartUp, LoadingInstallsTheLabelStylesAgainJustBeforeItSwitches) {
    const LogCapture missing;
    StartClient(installation);
    const fs::path styles = installation.content / AsyncLoader::Instance().names.StoredPath("Prefabs/fontcolor.pak");
    // Set aside before the version is answered, so the styles are missing when loading first wants
    // them. The log capture takes up the errors this causes.
    fs::rename(styles, folder / "aside");
    AnswerVersion();
    const std::string preloaded = GUIManager::Instance().catchUIList[0];
    // The first preloaded window exists, so loading is well under way without the styles, and the
    // file can come back late.
    ASSERT_TRUE(Reaches([&] { return GUIManager::Instance().FindWindow(preloaded) != nullptr; }));
    ASSERT_FALSE(GameManager::Instance().IsQuitting());
    fs::rename(folder / "aside", styles);  // late, but before the switch
    GameManager::Instance().StartTask(PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::PREFAB, "FontColor"));

    ASSERT_TRUE(ReachesLogIn());
    const Ref<SceneObject> table = PrefabsFactory::Instance().GetNormalPrefab("FontColor");
    ASSERT_TRUE(table);
    // The global manager must be the one of the prefab loaded late, which shows that it was
    // installed again before the log-in.
    EXPECT_EQ(Global::getFontColorManager(), table->Get<FontColorManager>());
}

// Stands in for a publisher's SDK: it records the calls made to it and hands out the answer a test
// has set. TakeAnswer empties the field as it returns it, so an answer is delivered once.
struct ScriptedSdk : PublisherSdk {
    void Call(SdkCall call, const std::vector<std::string>&) override { calls.push_back(call); }
    std::optional<SdkAnswer> TakeAnswer() override { return std::exchange(answer, std::nullopt); }

    std::vector<SdkCall> calls;
    std::optional<SdkAnswer> answer;
};

TEST_F(StartUp, APublisherSdkStartsTheGameAndLogsIn) {
    const auto sdk = std::make_shared<ScriptedSdk>();
    // Shared with the client and kept here, so the test can set answers and read the calls while
    // the client runs.
    installation.sdk = sdk;
    folder.Write("content/readIP.txt", "PlatformType\t2\r\n");
    StartClient(installation);
    StepFrames(5);
    // The client has to wait in PRELOAD until the SDK reports that it has loaded.
    EXPECT_EQ(GameManager::Instance().Status(), GameStatus::PRELOAD);
    sdk->answer = {"OnVxApplicationLoaded"};
    AnswerVersion();
    ASSERT_TRUE(ReachesLogIn());

    // The semicolons split the text into the request's account, check and other fields.
    sdk->answer = {"_OnLogin", "ann;token;extra"};
    StepFrames();
    login->Accept();
    const auto request = login->Expect<PBLoginRequest>();
    EXPECT_EQ(request->account() + ' ' + request->check() + ' ' + request->other(), "ann token extra");
    GameManager::Instance().LogOut();
    EXPECT_THAT(sdk->calls, testing::ElementsAre(SdkCall::applicationStartup, SdkCall::authLoginOut));
}

}  // namespace
}  // namespace lantern
