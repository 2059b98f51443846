/*
 * Supplies the wording of the update screen. The config table comes first, and a built-in sentence
 * stands in for a missing row, so the screen can speak before the table has one.
 */
#include "assets/update_texts.h"

#include "config/rows/text.h"

namespace lantern {
namespace {

const char* BuiltIn(UpdateText id) {
    switch (id) {
        case UpdateText::Checking: return "正在检查版本";
        case UpdateText::Downloading: return "正在下载更新";
        case UpdateText::DownloadFailed: return "更新失败，请检查网络和存储空间后重试";
        case UpdateText::ConnectionLost: return "网络连接已断开，请重新连接";
        case UpdateText::DownloadAgain: return "需要重新下载游戏资源";
        case UpdateText::ServerUnreachable: return "无法连接服务器，请稍后重试";
        case UpdateText::ForcedOffline: return "您已被服务器断开，请重新登录";
        case UpdateText::NoNetwork: return "没有可用的网络，请检查网络设置";
        case UpdateText::ContentDamaged: return "游戏资源无法读取";
        case UpdateText::PackageTooOld: return "客户端版本过旧，请安装新版本";
        case UpdateText::Loading: return "正在加载";
    }
    // Reached only by a value that is no enumerator, as a cast can make.
    return "";
}

}  // namespace

std::string TextOf(UpdateText id) {
    // The enumerator's number is the row's id, so inserting one in the middle would shift the
    // later ones to other rows. `Loading` is set to 12 and leaves 11 out.
    const auto row = ConfigUpdateText::Find(static_cast<int>(id));
    return row ? row->text : BuiltIn(id);
}

}  // namespace lantern
