/*
 * Plays a scenario in step with the proxy. The client prints an order and sleeps until a file
 * named done appears; `Plays` reads the order, has `Carry` act on it and writes that file.
 * Renaming the file uses it up, so the next order waits for a signal of its own.
 */
#include "app/proxied_game.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include "base/text.h"
#include "net/encoding.h"
#include "net/frame.h"

namespace lantern {

testing::AssertionResult ProxiedGame::Plays(const std::string& code) {
    Program playing = client.Start(client.Scenario(fmt::format(R"lua(
        local function fault(order)
            print("fault: " .. order)
            io.stdout:flush()
            while not os.rename([[{0}]], [[{0}.seen]]) do os.execute("sleep 0.02") end
        end
        {1}
    )lua",
                                                               (signals / "done").string(), code)));
    std::string written;
    for (std::string line = playing.ReadLine(); !line.empty(); line = playing.ReadLine()) {
        written += line;
        if (!line.starts_with("fault: ")) continue;
        Carry(std::string(Trim(line.substr(7))));
        // Written even after an order that failed, or the scenario would wait forever.
        signals.Write("done", "");
    }
    // The loop has already read all the output, so a failure gets it from `written`.
    testing::AssertionResult played = playing.Succeeds();
    if (!played) played << "after:\n" << written;
    return played;
}

void ProxiedGame::Carry(const std::string& order) {
    if (order == "cut") return proxy.Cut();
    if (order == "stall") return proxy.Stall(true);
    if (order == "flow") return proxy.Stall(false);
    // An impossible length, and the stream can be trusted no more.
    if (order == "garble") return proxy.SendToClient(std::string(64, '\xff'));
    constexpr std::string_view push = "push ";
    if (order.starts_with(push)) {
        const std::string named = order.substr(push.size());
        // Without fields, find returns npos and the size takes its place, so the fields are "" and
        // the message keeps its defaults. "PBVisionalHomeResponse reset: 1" splits at 22.
        const size_t space = std::min(named.find(' '), named.size());
        const auto message = NewMessage("protobuf." + named.substr(0, space));
        if (!google::protobuf::TextFormat::ParseFromString(named.substr(space), message.get())) {
            ADD_FAILURE() << "not a message: " << named;
            return;
        }
        return proxy.SendToClient(Frame(Pack(ToEnvelope(*message))));
    }
    ADD_FAILURE() << "no such fault: " << order;
}

}  // namespace lantern
