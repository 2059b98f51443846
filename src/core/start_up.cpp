/*
 * Starts the client in a fixed order. The network settings and the fixed step are checked before
 * anything is opened, then the settings are copied into `GameManager`, the package and the data
 * folder are opened, and the game states installed. Last the SDK starts, and its callback `InitOK`
 * moves the game to `SPLASH`. Steps lean on earlier ones: keys may come from the mounted archive,
 * and the package's platform number replaces the one from the settings.
 */
#include "core/start_up.h"

#include "assets/async_loader.h"
#include "assets/patch.h"
#include "assets/update_ui.h"
#include "base/parse.h"
#include "base/singleton.h"
#include "core/game_manager.h"
#include "core/states/states.h"
#include "core/vx_module.h"
#include "data/tables.h"
#include "features/common/settings_stores.h"
#include "handlers/message_receive.h"
#include "net/tcp_connect.h"
#include "platform/device/files.h"
#include "platform/device/passwords.h"
#include "platform/device/preferences.h"
#include "platform/device/reachability.h"
#include "platform/device/store_files.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/time.h"
#include "ui/gui_manager.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

// An empty key is accepted as well; any other length stops the start.
constexpr size_t cipherKeySize = 16;

/// Shown once a run, when the data folder does not take what the player changes.
constexpr const char* unsavedNote = "无法保存设置和账号，本次的更改在退出后不会保留";

/// Read once, when the package opens.
struct StartingKeys : Singleton<StartingKeys> {
    // Filled by `OpenPackage` and read through `TableKey`, which gives an empty text before that.
    std::string table;
};

// Splits `LoginUrl` at its last colon: "login:9801" gives host "login" and port 9801. Throws when
// the host is empty or the port is 0.
NetSettings NetSettingsOf(const Settings& settings) {
    NetSettings net{.loginHost = settings.LoginUrl, .cipherKey = settings.cipherKey};
    // An IPv6 address stands in brackets, since it holds colons of its own.
    if (const size_t colon = net.loginHost.rfind(':'); colon != std::string::npos && !net.loginHost.ends_with(']')) {
        // A port that isn't a number or exceeds 65535 becomes 0, which the check below turns into
        // an error that shows the whole setting.
        net.loginPort = TryParse<uint16_t>(net.loginHost.substr(colon + 1)).value_or(0);
        net.loginHost.resize(colon);
    }
    // The brackets only serve to tell the port's colon from those of the address, so they go once
    // the port is cut off.
    net.loginHost = ReplaceAll(ReplaceAll(net.loginHost, "[", ""), "]", "");
    if (net.loginHost.empty() || net.loginPort == 0) {
        throw Error("the setting LoginUrl must be HOST:PORT, not \"{}\"", settings.LoginUrl);
    }
    if (!net.cipherKey.empty() && net.cipherKey.size() != cipherKeySize) {
        throw Error("the setting cipherKey must have {} bytes", cipherKeySize);
    }
    return net;
}

void SetFixedStep(const Settings& settings) {
    try {
        Time::SetFixedStep(settings.fixedStep);
    } catch (const Error& error) {
        // Thrown anew so that the message names the setting at fault.
        throw Error("the setting fixedStep: {}", error.what());
    }
}

/// The bytes of the file that a setting names, or else those of a built-in resource, if there is one.
std::string KeyBytes(const std::string& file, const std::string& resource) {
    if (!file.empty()) return ReadFile(file);
    return Resources::Has(resource) ? Resources::BuiltIn().Read(resource) : "";
}

void OpenPackage(const Installation& installation) {
    if (!std::filesystem::is_directory(installation.content)) {
        throw Error("there is no content directory at {}", installation.content.string());
    }
    // The archive must be mounted before `KeyBytes` looks for built-in resources.
    Resources::Mount(Archive::Open(installation.content / "resources.pak"));
    StartingKeys::Instance().table = KeyBytes(installation.settings.tableKeyFile, "Icon/Icon.png");
    // `TableKey` reads what the line above stored, so the two can't change places.
    CommonFunManager::SetXorKey(TableKey());
    const std::string nameKeys = KeyBytes(installation.settings.nameKeyFile, "SourceText");
    // Without name keys the loader keeps the scrambler it has.
    if (!nameKeys.empty()) AsyncLoader::Instance().names = NameScrambler(nameKeys);
    AsyncLoader::Instance().InitPath(installation.content, installation.data);
}

void OpenDataDirectory(const Installation& installation) {
    // Leftovers of interrupted writes go before the stores in this folder are opened.
    RemoveLeftoverWrites(installation.data);
    Preferences::Instance().Open(installation.data / userFolder / "preferences.json");
    Passwords::Instance().Open(installation.data / userFolder);
    RaiseStoredVersion(installation.settings.version);
    UseUpdatedFiles(installation.settings.version);
    CommonFunManager::LoadGlobalData();
}

// A missing file reads as empty text: the platform from the settings then stays, and the update
// screen gets empty lines. A line "PlatformType", tab, "3" sets platform 3; if there are several,
// the last counts.
void ReadPackageTexts(const std::filesystem::path& package) {
    const auto text = [&](const char* name) { return std::string(Trim(TryReadFile(package / name).value_or(""))); };
    for (const std::string& line : Split(text("readIP.txt"), '\n')) {
        const auto cells = Split(line, '\t');
        // Lines without a tab or with another key are skipped, so the file may hold other entries.
        if (cells.size() < 2 || cells[0] != "PlatformType") continue;
        const auto platform = TryParse(cells[1]);
        GameManager::Instance().platformType = Required(platform, "the number after PlatformType in readIP.txt");
    }
    UpdateUI::Instance().SetShowInfo(text("topShowInfo.txt"), text("bottomShowInfo.txt"));
}

void InitOK() {
    GameManager::Instance().ChangeState(GameStatus::SPLASH);
}

}  // namespace

std::string TableKey() {
    return StartingKeys::Instance().table;
}

void StartClient(const Installation& installation) {
    TcpConnect::Instance().settings = NetSettingsOf(installation.settings);
    SetFixedStep(installation.settings);
    // The cast copies only the `GameSettings` part; window size, step and keys stay behind in
    // `installation`. It must come before `ReadPackageTexts`, or it would overwrite the platform
    // read there.
    static_cast<GameSettings&>(GameManager::Instance()) = installation.settings;
    OpenPackage(installation);
    OpenDataDirectory(installation);
    InstallGameStates();
    GUIManager::Instance();
    StoreFiles::Instance().TellPlayerBy([] { ShowNote(unsavedNote); });
    MessageReceive::setEvent();
    ReadPackageTexts(installation.content);

    // The SDK data is captured by copy, because the offline screen may run this after
    // `StartClient` has returned and `installation` is gone.
    const auto startSdk = [sdk = installation.sdk] { VxModule::Instance().Start(sdk, InitOK); };
    // The host is taken from the parsed settings, without port and brackets.
    if (Reachability::Instance().CanReach(TcpConnect::Instance().settings.loginHost)) {
        startSdk();
    } else {
        // While the host is out of reach the start is handed to the offline screen, and the game
        // doesn't enter `SPLASH` until that calls `startSdk`.
        UpdateUI::Instance().OpenUpdate(UpdateType::Offline, startSdk);
    }
}

}  // namespace lantern
