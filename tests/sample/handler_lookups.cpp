/*
 * Finds the table rows that message handlers look up by ids readable in the source, with regular
 * expressions and bracket counting instead of a parser. ScanHandlerLookups first gathers the
 * constants of the headers, then takes the `.cpp` files with `HANDLER` rows. For each, a
 * HandlerFile lists the functions at namespace scope, walks from a handler through the functions
 * that its text names, and has Constants turn the first argument of a lookup call into a number.
 * The text comes from CodeOnly, which keeps length and line breaks, so a position there gives the
 * line in the source.
 */
#include "sample/handler_lookups.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>

namespace lantern {
namespace {

using Pos = size_t;

/// The helpers that look a row up by the id that they are given, and throw without it.
const std::map<std::string, std::string, std::less<>> readers = {
    {"ShowNote", "ConfigText"},         {"MessageText", "ConfigText"},   {"UIText", "ConfigUIText"},
    {"UITextOfMode", "ConfigUIText"},   {"GlobalParam", "ConfigGlobal"}, {"OpenUIbyID", "ConfigSystemOpen"},
    {"Checkplayisapply", "ConfigPlay"}, {"CheckPlayOpen", "ConfigPlay"}, {"CheckPlayOpenThisDay", "ConfigPlay"},
    {"GetPlayisOpen", "ConfigPlay"},
};
/// Deep enough for a constant defined by another; a cycle ends there as unknown.
constexpr int mostDepth = 6;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

/// The brace that closes the one at `open`, in code without literals.
Pos Closing(const std::string& code, Pos open) {
    int depth = 0;
    for (Pos i = open; i < code.size(); ++i) {
        if (code[i] == '{') ++depth;
        // The count falls at a closing brace alone, since `&&` stops before the decrement for
        // other characters. A brace that is still open at the end gives code.size(), and
        // FunctionsOf then stops there.
        if (code[i] == '}' && --depth == 0) return i;
    }
    return code.size();
}

/// The first argument of the call whose parenthesis opens at `open`.
std::string FirstArgument(const std::string& code, Pos open) {
    int depth = 0;
    for (Pos i = open + 1; i < code.size(); ++i) {
        if (std::string_view("([{").find(code[i]) != std::string_view::npos) ++depth;
        // Depth counts the brackets opened inside the argument, so the one that closes at 0
        // belongs to the call itself. In `f(g(a, b), c)` the comma after `a` is met at depth 1,
        // `)` brings the depth back to 0, and the next comma ends the argument `g(a, b)`.
        if (std::string_view(")]}").find(code[i]) != std::string_view::npos && depth-- == 0) {
            return code.substr(open + 1, i - open - 1);
        }
        if (code[i] == ',' && depth == 0) return code.substr(open + 1, i - open - 1);
    }
    return "";
}

/// Either side of a choice (`won ? wonNote : lostNote`), or the whole expression.
std::vector<std::string> Sides(const std::string& expression) {
    // `::` is matched as one unit, so a lone colon parts the sides: `won ? boughtNote :
    // Feature::friends` gives `boughtNote` and `Feature::friends`, with blanks that Resolve trims.
    // A second choice inside leaves another lone colon, and the whole expression is returned.
    static const std::regex choice(R"([^?]*\?((?:::|[^:])*):((?:::|[^:])*))");
    std::smatch sides;
    if (std::regex_match(expression, sides, choice)) return {sides[1], sides[2]};
    return {expression};
}

/// An id as the code gives it: a number, none for one that the code works out, or what the scan cannot find.
struct Id {
    std::optional<int> value;
    std::string unfound;
};

/// The constants of the headers: `constexpr int` by name, and the blocks of namespaces and enumerations by name.
class Constants {
public:
    explicit Constants(const std::vector<std::string>& headers) {
        // The match ends on the opening brace. Ruling out `;` before it keeps `enum class Slot;`
        // from running on to the next block. An enumeration without a name gets no entry, but its
        // text lies in the block of the namespace around it, which is how `Feature::dungeons` is
        // found.
        static const std::regex scope(R"((?:namespace\s+(?:\w+::)*|enum\s+(?:class\s+|struct\s+)?)(\w+)\b[^;{}()]*\{)");
        for (const std::string& code : headers) {
            Collect(code, constants_);
            for (std::sregex_iterator it(code.begin(), code.end(), scope), end; it != end; ++it) {
                const Pos open = it->position() + it->length() - 1;
                blocks_[(*it)[1]].push_back(code.substr(open, Closing(code, open) - open));
            }
        }
    }

    /// The `constexpr int`s of a text, by name; one that is defined twice with different values is none.
    static void Collect(const std::string& code, std::map<std::string, std::string>& into) {
        static const std::regex constant(R"(\bconstexpr\s+int\s+(\w+)\s*=\s*([^;]+);)");
        for (std::sregex_iterator it(code.begin(), code.end(), constant), end; it != end; ++it) {
            // emplace leaves an earlier value in place. A second, different text empties it for
            // good, and Resolve then reports the name instead of picking a value. Values are
            // compared as text.
            const auto [kept, added] = into.emplace((*it)[1], Trimmed((*it)[2]));
            if (!added && kept->second != Trimmed((*it)[2])) kept->second.clear();
        }
    }

    // Unwraps one layer and calls itself with what is inside. For the test's `elite`, the name
    // leads to `static_cast<int>(FightType::NORMAL)`, the cast to `FightType::NORMAL`, and the
    // block of the enumeration to `1`.
    Id Resolve(const std::string& given, const std::map<std::string, std::string>& file, int depth = 0) const {
        static const std::regex cast(R"(static_cast<\s*\w+\s*>\s*\(([\s\S]*)\))");
        static const std::regex number(R"(-?\d+)");
        static const std::regex name(R"(\w+)");
        static const std::regex qualified(R"((?:\w+::)*(\w+)::(\w+))");
        const std::string expression = Trimmed(given);
        std::smatch parts;
        if (depth > mostDepth) return {.unfound = expression};
        if (std::regex_match(expression, parts, cast)) return Resolve(parts[1], file, depth + 1);
        // Has to come before the test for a name, because `\w+` matches digits too and `31006`
        // would pass for a variable. std::stoi throws std::out_of_range for a number that does not
        // fit an int.
        if (std::regex_match(expression, number)) return {.value = std::stoi(expression)};
        if (std::regex_match(expression, name)) {
            // The file's own constants come first, so that one of them hides a header's constant
            // of the same name.
            for (const auto* constants : {&file, &constants_}) {
                const auto found = constants->find(expression);
                if (found == constants->end()) continue;
                if (found->second.empty()) return {.unfound = expression};
                return Resolve(found->second, file, depth + 1);
            }
            return {};  // a variable
        }
        if (!std::regex_match(expression, parts, qualified)) return {};
        // An enumerator is found by its `=`. One without a value of its own, like `second` in
        // `enum class Slot { first, second }`, does not match and is reported as unfound.
        const std::regex member("\\b" + parts[2].str() + R"(\s*=(?!=)\s*([^,;}]+))");
        if (const auto blocks = blocks_.find(parts[1]); blocks != blocks_.end()) {
            for (const std::string& block : blocks->second) {
                std::smatch value;
                if (std::regex_search(block, value, member)) return Resolve(value[1], file, depth + 1);
            }
        }
        return {.unfound = expression};
    }

private:
    std::map<std::string, std::string> constants_;
    std::map<std::string, std::vector<std::string>> blocks_;
};

struct Function {
    std::string name;
    Pos begin = 0;
    Pos end = 0;
};

/// The functions at namespace scope. The bodies of classes and of initialisers are passed over.
std::vector<Function> FunctionsOf(const std::string& code) {
    static const std::regex namespaceHead(R"(\bnamespace\b[\w:\s]*$)");
    static const std::regex functionHead(R"((\w+)\s*\([^;]*\)[\s\w]*(->[^;]*)?$)");
    std::vector<Function> functions;
    for (Pos i = 0; i < code.size(); ++i) {
        if (code[i] != '{') continue;
        // The head is the text since the last `;` or brace. At position 0 there is none, and `i -
        // 1` would wrap round.
        const Pos start = i == 0 ? std::string::npos : code.find_last_of(";{}", i - 1);
        const Pos from = start == std::string::npos ? 0 : start + 1;
        const std::string head = code.substr(from, i - from);
        // A namespace is entered by going on to the next character, while other blocks are jumped
        // over below. That is why a method in a class, or an `if` in a function, is not taken for
        // a function.
        if (std::regex_search(head, namespaceHead)) continue;
        const Pos end = Closing(code, i);
        if (std::smatch named; std::regex_search(head, named, functionHead)) functions.push_back({named[1], i, end});
        i = end;
    }
    return functions;
}

class HandlerFile {
public:
    // code_ is declared before functions_, so it is filled by the time FunctionsOf reads it; keep
    // that order. The constants are held by reference and must outlive this object.
    HandlerFile(const SourceFile& file, const Constants& constants)
        : path_(file.path), code_(CodeOnly(file.text)), constants_(constants), functions_(FunctionsOf(code_)) {
        Constants::Collect(code_, fileConstants_);
    }

    void Scan(HandlerScan& scan) const {
        static const std::regex row(R"(HANDLER\(\s*\w+\s*,\s*(\w+)\s*\))");
        for (std::sregex_iterator it(code_.begin(), code_.end(), row), end; it != end; ++it) {
            HandlerLookups handler{.name = (*it)[1], .file = path_};
            for (const Function& function : Reached(handler.name)) {
                handler.lines.emplace_back(Line(function.begin), Line(function.end));
                Lookups(function, handler, scan.unknown);
            }
            scan.handlers.push_back(std::move(handler));
        }
    }

private:
    int Line(Pos at) const { return 1 + static_cast<int>(std::count(code_.begin(), code_.begin() + at, '\n')); }
    std::string Site(Pos at) const { return fmt::format("{}:{}", path_, Line(at)); }

    /// The functions of that name, and those of the file that they name, and so on.
    std::vector<Function> Reached(const std::string& name) const {
        static const std::regex word(R"(\w+)");
        std::set<std::string> names{name};
        std::vector<std::string> waiting{name};
        std::vector<Function> reached;
        // A name enters `names` when it is queued, so functions that call each other are visited
        // once and the loop ends. A bare mention is enough, which also follows a function handed
        // on as a value, and overloads of one name are taken together.
        while (!waiting.empty()) {
            const std::string next = waiting.back();
            waiting.pop_back();
            for (const Function& function : functions_) {
                if (function.name != next) continue;
                reached.push_back(function);
                const auto begin = code_.begin() + static_cast<long>(function.begin);
                const auto end = code_.begin() + static_cast<long>(function.end);
                for (std::sregex_iterator it(begin, end, word), last; it != last; ++it) {
                    const std::string named = it->str();
                    const bool ours =
                        std::ranges::any_of(functions_, [&](const Function& f) { return f.name == named; });
                    if (ours && names.insert(named).second) waiting.push_back(named);
                }
            }
        }
        return reached;
    }

    void Lookups(const Function& function, HandlerLookups& handler, std::vector<std::string>& unknown) const {
        static const std::regex call(R"(\b(?:(Config\w+)::Get|(\w+))\s*\()");
        const auto begin = code_.begin() + static_cast<long>(function.begin);
        const auto end = code_.begin() + static_cast<long>(function.end);
        for (std::sregex_iterator it(begin, end, call), last; it != last; ++it) {
            const auto& found = *it;
            const auto reader = readers.find(found[2].str());
            if (!found[1].matched && reader == readers.end()) continue;
            // The match ends on the parenthesis, and its position counts from the function's
            // brace, hence the sum. The search goes on right after it, so
            // `ShowNote(FillText(MessageText(won), ...))` still yields the inner `MessageText`.
            const Pos open = function.begin + found.position() + found.length() - 1;
            const std::string table = found[1].matched ? found[1].str() : reader->second;
            for (const std::string& side : Sides(FirstArgument(code_, open))) {
                const Id id = constants_.Resolve(side, fileConstants_);
                if (!id.unfound.empty()) {
                    unknown.push_back(
                        fmt::format("{}: names a constant that the scan cannot find: {}", Site(open), id.unfound));
                } else if (id.value) {
                    handler.lookups.push_back({table, *id.value, Site(open)});
                }
            }
        }
    }

    std::string path_;
    std::string code_;
    const Constants& constants_;
    std::vector<Function> functions_;
    std::map<std::string, std::string> fileConstants_;
};

}  // namespace

bool HandlerLookups::Holds(const std::string& site) const {
    const Pos colon = site.rfind(':');
    if (colon == std::string::npos || site.substr(0, colon) != file) return false;
    const int line = std::stoi(site.substr(colon + 1));
    return std::ranges::any_of(lines, [&](const auto& range) { return range.first <= line && line <= range.second; });
}

HandlerScan ScanHandlerLookups(const std::vector<SourceFile>& files) {
    std::vector<std::string> headers;
    for (const SourceFile& file : files) {
        if (file.path.ends_with(".h")) headers.push_back(CodeOnly(file.text));
    }
    // Built from the headers before a `.cpp` file is scanned, so the order of `files` does not
    // matter for constants, and kept here while HandlerFile refers to it.
    const Constants constants(headers);
    HandlerScan scan;
    for (const SourceFile& file : files) {
        if (file.path.ends_with(".cpp") && file.text.find("HANDLER(") != std::string::npos) {
            HandlerFile(file, constants).Scan(scan);
        }
    }
    return scan;
}

}  // namespace lantern
