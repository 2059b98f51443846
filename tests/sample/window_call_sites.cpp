/*
 * Finds which functions of which windows' scripts the sources call, by following text instead of
 * parsing C++. A Source blanks the comments of one file and indexes its brackets and literals, and
 * its other methods move over those indexes. Source::Scan starts at a call of one of `reachers`,
 * resolves its first argument to window names, and follows the script through variables, choices
 * and arguments to a `Call`, which Record writes down; Unknown lists what cannot be followed.
 * Scanner owns the sources and the result, and lets one file use the constants of the headers.
 */
#include "sample/window_call_sites.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "platform/device/files.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using Pos = size_t;
constexpr Pos none = std::string::npos;
/// Deep enough for a parameter handed on twice; a cycle ends there as unknown.
constexpr int mostDepth = 6;

// Functions whose first argument gives the window. FirstOpen takes a braced list of them, and
// OpenThen hands the script to a lambda; for the rest, as for FirstOpen, the call itself is taken
// as the script. A new function of this kind has to be added here, or its calls go unseen.
const std::set<std::string, std::less<>> reachers = {"IfOpen",         "Unchecked", "OpenWith",
                                                     "OpenUnlessOpen", "FirstOpen", "OpenThen"};
// Words that can stand before a call or a parenthesis without being a type or a function's name.
// They tell `return Show(` from the declaration `void Show(`, and `if (...) {` from a function's
// body.
const std::set<std::string, std::less<>> keywords = {"if",   "while", "for",   "switch",   "return",
                                                     "else", "case",  "throw", "co_return"};
/// What may stand between a parameter list and the body it opens.
const std::set<std::string, std::less<>> qualifiers = {"const", "override", "noexcept", "mutable", "final"};

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// The position after the literal that opens at `at`: "...", R"x(...)x" or '.'.
Pos AfterLiteral(const std::string& text, Pos at) {
    // A raw literal ends at `)`, its delimiter and a quote, so `R"x(a)x"` is searched for `)x"`.
    // One that is not closed gives the end of the text.
    if (text[at] == '"' && at > 0 && text[at - 1] == 'R') {
        const Pos paren = text.find('(', at);
        const std::string end = ")" + text.substr(at + 1, paren - at - 1) + "\"";
        return std::min(text.find(end, paren), text.size() - end.size()) + end.size();
    }
    // A backslash skips the character after it, so an escaped quote does not close the literal.
    // When no closing quote is left, the answer lies past the end of the text, and callers have to
    // compare it with the size.
    Pos i = at + 1;
    for (; i < text.size() && text[i] != text[at]; ++i) {
        if (text[i] == '\\') ++i;
    }
    return i + 1;
}

/// A quote that opens a literal, and not a digit separator.
bool OpensLiteral(const std::string& text, Pos at) {
    return text[at] == '"' || (text[at] == '\'' && (at == 0 || !IsWordChar(text[at - 1])));
}

/// Comments become spaces, so that positions and lines stay.
std::string WithoutComments(std::string text) {
    for (Pos i = 0; i < text.size();) {
        // Literals are stepped over first, so that `//` inside a string does not start a comment.
        if (OpensLiteral(text, i)) {
            i = AfterLiteral(text, i);
        } else if (text.compare(i, 2, "//") == 0) {
            for (; i < text.size() && text[i] != '\n'; ++i) text[i] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            const Pos end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            for (; i < end; ++i) {
                if (text[i] != '\n') text[i] = ' ';
            }
        } else {
            ++i;
        }
    }
    return text;
}

// From `begin` up to but not including `end`. Ranges from Enclosing hold the positions of the two
// brackets, so what is inside them starts at `begin + 1`.
struct Range {
    Pos begin = 0;
    Pos end = 0;
};

/// One possible value of a name, and the item of the range loop that gave it, so that the window and the function of
/// one item go together.
struct Choice {
    std::string value;
    Pos loop = none;
    size_t item = 0;
};
using Choices = std::vector<Choice>;

class Source;
/// The arguments of one call of a function, by parameter name.
struct Bindings {
    const Source* source = nullptr;
    std::map<std::string, Range> arguments;
    // The bindings in force where the call was written, with which its arguments are resolved. It
    // points into the caller's frame, so Bindings must not outlive the following of that call.
    const Bindings* outer = nullptr;
};

struct Callable {
    std::string name;
    Range parameters;  // inside the parentheses
    Range body;        // the braces included
    // Where the name stands in the definition, so that CallsOf can tell the definition from a
    // call. `name` is empty for a lambda that is not held in a variable.
    Pos namedAt = none;
};

class Scanner;

class Source {
public:
    // One pass records the literals and pairs the brackets. Brackets in literals are stepped over,
    // or a `(` in a string would upset the pairs. A closing bracket takes the last open one,
    // whatever its kind; one left open gets no entry, and Closing answers none for it. Literals
    // come out sorted by position, which the binary search of InLiteral needs.
    Source(const SourceFile& file, Scanner& scanner)
        : path(file.path), text(WithoutComments(file.text)), scan_(scanner) {
        std::vector<Pos> open;
        for (Pos i = 0; i < text.size();) {
            const char c = text[i];
            if (OpensLiteral(text, i)) {
                literals_.push_back({i, AfterLiteral(text, i)});
                i = literals_.back().end;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') open.push_back(i);
            if ((c == ')' || c == ']' || c == '}') && !open.empty()) {
                closing_[open.back()] = i;
                open.pop_back();
            }
            ++i;
        }
    }

    void Scan() const;

    const std::string path;
    const std::string text;

private:
    std::string Site(Pos at) const {
        return fmt::format("{}:{}", path, std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1);
    }
    void Unknown(Pos at, std::string_view what) const;

    Pos Closing(Pos open) const {
        const auto found = closing_.find(open);
        return found == closing_.end() ? none : found->second;
    }
    /// The innermost bracket of one of `kinds` that holds `at`.
    std::optional<Range> Enclosing(Pos at, std::string_view kinds) const {
        // closing_ is sorted by the opening position, so the last pair that holds `at` is the
        // innermost. An opening bracket at `at` does not count, but a closing one does: given a
        // `)`, this answers its own pair, which CallableOpenedBy relies on.
        std::optional<Range> inner;
        for (const auto& [open, close] : closing_) {
            if (open >= at) break;
            if (close >= at && kinds.find(text[open]) != std::string_view::npos) inner = Range{open, close};
        }
        return inner;
    }
    Pos NextNonSpace(Pos at) const {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
        return at;
    }
    /// The last character before `at` that is no space, or none.
    Pos PreviousNonSpace(Pos at) const {
        while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1])) != 0) --at;
        return at == 0 ? none : at - 1;
    }
    /// The word that ends just before `at`, spaces skipped, and where it starts.
    std::pair<std::string, Pos> WordBefore(Pos at) const {
        const Pos last = PreviousNonSpace(at);
        if (last == none || !IsWordChar(text[last])) return {"", none};
        Pos first = last;
        while (first > 0 && IsWordChar(text[first - 1])) --first;
        return {text.substr(first, last - first + 1), first};
    }
    std::string WordAt(Pos at) const {
        Pos end = at;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        return text.substr(at, end - at);
    }
    // A blank range may come back with `begin` past `end`, since the skip forward does not stop at
    // the end of the range; test it with `<` or `>=`, not for equality.
    Range Trimmed(Range range) const {
        range.begin = NextNonSpace(range.begin);
        while (range.end > range.begin && std::isspace(static_cast<unsigned char>(text[range.end - 1])) != 0) {
            --range.end;
        }
        return range;
    }
    /// The parts of a range at its own bracket level, between the separators.
    std::vector<Range> Split(Range range, char separator = ',') const {
        std::vector<Range> parts;
        Pos start = range.begin;
        for (Pos i = range.begin; i < range.end;) {
            if (OpensLiteral(text, i)) {
                i = AfterLiteral(text, i);
            } else if (Closing(i) != none) {
                // Jumping over a bracket pair keeps the commas inside it from splitting: `a, f(b,
                // c)` gives `a` and `f(b, c)`.
                i = Closing(i) + 1;
            } else {
                const bool scope = separator == ':' && (text.compare(i, 2, "::") == 0 || (i > 0 && text[i - 1] == ':'));
                if (text[i] == separator && !scope) {
                    parts.push_back(Trimmed({start, i}));
                    start = i + 1;
                }
                ++i;
            }
        }
        // The last part is dropped when blank, so an empty argument list gives no parts and a
        // comma at the end adds none.
        if (Trimmed({start, range.end}).begin < range.end) parts.push_back(Trimmed({start, range.end}));
        return parts;
    }
    /// Every place where `word` stands alone in the range.
    std::vector<Pos> Occurrences(std::string_view word, Range range) const {
        std::vector<Pos> found;
        for (Pos at = text.find(word, range.begin); at != none && at < range.end; at = text.find(word, at + 1)) {
            const bool alone = (at == 0 || !IsWordChar(text[at - 1])) &&
                               (at + word.size() >= text.size() || !IsWordChar(text[at + word.size()]));
            // After `.`, `->` or `::` the word names a member or something in another scope, so
            // `row.window` is no occurrence of the variable `window`.
            const bool member = at > 0 && (text[at - 1] == '.' || text[at - 1] == '>' || text[at - 1] == ':');
            if (alone && !member && !InLiteral(at)) found.push_back(at);
        }
        return found;
    }
    bool InLiteral(Pos at) const {
        const auto after = std::ranges::upper_bound(literals_, at, {}, &Range::begin);
        return after != literals_.begin() && at < std::prev(after)->end;
    }

    std::optional<Callable> CallableOpenedBy(Pos brace) const;
    std::vector<Callable> CallablesAround(Pos at) const;
    std::vector<Callable> CallablesNamed(const std::string& name) const;
    std::vector<Range> CallsOf(const Callable& callable) const;
    static std::vector<std::string> ParameterNames(const Source& source, Range parameters);

    std::optional<Choices> Resolve(Range expression, const Bindings& bindings, int depth) const;
    std::optional<Choices> ResolveName(const std::string& name, bool qualified, Pos at, const Bindings& bindings,
                                       int depth) const;
    /// Set `bound` when the name is the variable of a range loop, or a parameter, around `at`.
    std::optional<Choices> LoopItems(const std::string& name, Pos at, int depth, bool& bound) const;
    std::optional<Choices> Parameter(const std::string& name, Pos at, int depth, bool& bound) const;
    std::optional<std::string> Constant(const std::string& name, Pos before) const;

    void FollowValue(Range value, const Choices& windows, const Bindings& bindings, int depth) const;
    void FollowVariable(const std::string& name, Range scope, const Choices& windows, const Bindings& bindings,
                        int depth) const;
    void FollowArgument(Range value, Range call, const Choices& windows, const Bindings& bindings, int depth) const;
    void Record(Pos at, const Choices& windows, const Choices& functions, bool optional) const;
    Range StatementAt(Pos at) const;

    std::map<Pos, Pos> closing_;
    std::vector<Range> literals_;
    Scanner& scan_;

    friend class Scanner;
};

class Scanner {
public:
    explicit Scanner(const std::vector<SourceFile>& files) {
        for (const SourceFile& file : files) {
            // These two files are left out whole, so neither their calls nor their constants take
            // part.
            if (file.path.ends_with("ui/window_calls.h") || file.path.ends_with("ui/window_calls.cpp")) continue;
            sources_.emplace_back(file, *this);
        }
    }

    // Moves the result out, so one Scanner serves one run. The sources are complete by then, and
    // the pointers to them in Bindings stay valid.
    WindowCallScan Run() {
        for (const Source& source : sources_) source.Scan();
        return std::move(result_);
    }

    /// A constant that the headers define once, or with one value.
    std::optional<std::string> SharedConstant(const std::string& name) const {
        std::set<std::string> values;
        for (const Source& source : sources_) {
            if (!source.path.ends_with(".h")) continue;
            if (const auto value = source.Constant(name, source.text.size())) values.insert(*value);
        }
        return values.size() == 1 ? std::optional(*values.begin()) : std::nullopt;
    }

    WindowCallScan result_;

private:
    std::vector<Source> sources_;
};

void Source::Unknown(Pos at, std::string_view what) const {
    scan_.result_.unknown.push_back(fmt::format("{}: {}", Site(at), what));
}

void Source::Record(Pos at, const Choices& windows, const Choices& functions, bool optional) const {
    for (const Choice& window : windows) {
        for (const Choice& function : functions) {
            // Within one loop, the window of an item belongs with the function of the same item.
            // For `{{"A", "Show"}, {"B", "Hide"}}` this leaves A with Show and B with Hide out of
            // four pairs. Values from different loops, or from none, are combined freely.
            if (window.loop != none && window.loop == function.loop && window.item != function.item) continue;
            scan_.result_.calls.push_back({window.value, function.value, Site(at), optional});
        }
    }
}

// Works backwards from a brace, which must be one that closing_ holds: past qualifiers and a
// trailing return type to the `)` of the parameters, then to the name before them. In `const auto
// show = [&](int id) -> bool {` it steps over `bool` and `->`, finds the parameters, sees the `]`
// of a capture, and takes `show` from before the `=`. A block headed by `if` or `for` gives
// nothing.
std::optional<Callable> Source::CallableOpenedBy(Pos brace) const {
    Pos last = PreviousNonSpace(brace);
    while (last != none && IsWordChar(text[last])) {
        const auto [word, start] = WordBefore(last + 1);
        if (qualifiers.contains(word)) {
            last = PreviousNonSpace(start);
            continue;
        }
        const Pos arrow = text.rfind("->", start);  // a trailing return type
        if (arrow == none || text.find_first_of(")(;{}", arrow) < start) return std::nullopt;
        last = PreviousNonSpace(arrow);
    }
    if (last == none || text[last] != ')') return std::nullopt;
    const auto parameters = Enclosing(last, "(");
    if (!parameters || parameters->end != last) return std::nullopt;
    Callable callable{.parameters = {parameters->begin + 1, last}, .body = {brace, Closing(brace) + 1}};
    const Pos before = PreviousNonSpace(parameters->begin);
    if (before != none && text[before] == ']') {  // a lambda, named when it is held
        const auto capture = Enclosing(before, "[");
        const Pos assign = capture ? PreviousNonSpace(capture->begin) : none;
        if (assign != none && text[assign] == '=') std::tie(callable.name, callable.namedAt) = WordBefore(assign);
        return callable;
    }
    std::tie(callable.name, callable.namedAt) = WordBefore(parameters->begin);
    if (callable.name.empty() || keywords.contains(callable.name)) return std::nullopt;
    return callable;
}

/// From the innermost out.
std::vector<Callable> Source::CallablesAround(Pos at) const {
    std::vector<Callable> around;
    for (const auto& [open, close] : closing_) {
        if (open >= at) break;
        if (text[open] != '{' || close < at) continue;
        if (auto callable = CallableOpenedBy(open)) around.insert(around.begin(), *callable);
    }
    return around;
}

std::vector<Callable> Source::CallablesNamed(const std::string& name) const {
    std::vector<Callable> named;
    for (const auto& [open, close] : closing_) {
        if (text[open] != '{') continue;
        if (auto callable = CallableOpenedBy(open); callable && callable->name == name) named.push_back(*callable);
    }
    return named;
}

/// The argument lists of the calls of a function in this file.
std::vector<Range> Source::CallsOf(const Callable& callable) const {
    std::vector<Range> calls;
    for (const Pos at : Occurrences(callable.name, {0, text.size()})) {
        const Pos open = NextNonSpace(at + callable.name.size());
        if (at == callable.namedAt || open >= text.size() || text[open] != '(') continue;
        const auto [word, start] = WordBefore(at);
        if (!word.empty() && !keywords.contains(word)) continue;  // a declaration
        calls.push_back({open + 1, Closing(open)});
    }
    return calls;
}

// The name is the last word once a default value is cut off: `int count = 3` gives `count`. A
// parameter without a name gives what its type ends with, a word or nothing, and Scan tests for
// both.
std::vector<std::string> Source::ParameterNames(const Source& source, Range parameters) {
    std::vector<std::string> names;
    for (const Range parameter : source.Split(parameters)) {
        Range declared = parameter;
        if (const auto parts = source.Split(parameter, '='); !parts.empty()) declared = parts.front();
        names.push_back(source.WordBefore(declared.end).first);
    }
    return names;
}

// Looks for the name followed by `=` or `{` and a string literal, and keeps the last one that
// starts before `before`, whatever scope it stands in. The text comes back without its quotes:
// `"BagUI"` takes up 7 characters, of which 5 are kept.
std::optional<std::string> Source::Constant(const std::string& name, Pos before) const {
    std::optional<std::string> value;
    for (const Pos at : Occurrences(name, {0, before})) {
        const Pos next = NextNonSpace(at + name.size());
        if (next >= text.size() || (text[next] != '=' && text[next] != '{')) continue;
        const Pos literal = NextNonSpace(next + 1);
        if (literal >= text.size() || text[literal] != '"' || text[next + 1] == '=') continue;
        const Pos after = AfterLiteral(text, literal);
        value = text.substr(literal + 1, after - literal - 2);
    }
    return value;
}

std::optional<Choices> Source::LoopItems(const std::string& name, Pos at, int depth, bool& bound) const {
    // Searched backwards, so that the nearest loop around `at` wins over an outer one that uses
    // the same name.
    for (const Pos loop : Occurrences("for", {0, at}) | std::views::reverse) {
        const Pos open = NextNonSpace(loop + 3);
        if (open >= text.size() || text[open] != '(') continue;
        const Pos close = Closing(open);
        const Pos start = NextNonSpace(close + 1);
        const Pos end = text[start] == '{' ? Closing(start) : text.find(';', start);
        // `at` has to lie in the body, which is a block or a statement up to its `;`. In the
        // header the loop's variable is not in scope yet.
        if (at < close || at > end) continue;
        const auto header = Split({open + 1, close}, ':');
        if (header.size() != 2) continue;  // a counting loop, or a qualified name in it
        std::vector<std::string> names;
        // This `bound` holds the brackets of a structured binding and hides the parameter `bound`
        // up to the end of the else; the assignment further down reaches the parameter.
        if (const auto bound = Enclosing(header[0].end - 1, "["); bound && bound->begin >= header[0].begin) {
            for (const Range part : Split({bound->begin + 1, bound->end})) names.push_back(WordAt(part.begin));
        } else {
            names.push_back(WordBefore(header[0].end).first);
        }
        const auto component = std::ranges::find(names, name);
        if (component == names.end()) continue;
        // Set before the items are read: even when they cannot be resolved, the name belongs to
        // this loop, and ResolveName must not go on to a constant of the same name.
        bound = true;
        if (text[header[1].begin] != '{') return std::nullopt;
        Choices items;
        const auto elements = Split({header[1].begin + 1, header[1].end - 1});
        for (size_t item = 0; item < elements.size(); ++item) {
            Range element = elements[item];
            if (names.size() > 1) {
                const Pos group = text.find_first_of("({", element.begin);
                const auto parts = Split({group + 1, Closing(group)});
                // The place of the name in the binding is its place in an item, so `function` in
                // `[window, function]` reads the second part of `{"BagUI", "Show"}`.
                const auto index = static_cast<size_t>(component - names.begin());
                if (group >= element.end || index >= parts.size()) return std::nullopt;
                element = parts[index];
            }
            const auto values = Resolve(element, {}, depth + 1);
            if (!values) return std::nullopt;
            for (const Choice& value : *values) items.push_back({value.value, loop, item});
        }
        return items;
    }
    return std::nullopt;
}

/// A parameter of a function or lambda around `at`: what every call of it in this file hands it.
std::optional<Choices> Source::Parameter(const std::string& name, Pos at, int depth, bool& bound) const {
    // The innermost function with a parameter of that name decides. The answer joins the arguments
    // of its calls: `Show("A")` and `Show("B")` give A and B. One call that leaves the argument
    // out, or hands over something unresolved, makes the whole unknown instead of a partial list,
    // and so does having no call.
    for (const Callable& callable : CallablesAround(at)) {
        const auto names = ParameterNames(*this, callable.parameters);
        const auto index = std::ranges::find(names, name);
        if (index == names.end()) continue;
        bound = true;
        if (callable.name.empty()) return std::nullopt;
        Choices all;
        const auto calls = CallsOf(callable);
        for (const Range call : calls) {
            const auto arguments = Split(call);
            const auto position = static_cast<size_t>(index - names.begin());
            if (position >= arguments.size()) return std::nullopt;
            const auto values = Resolve(arguments[position], {}, depth + 1);
            if (!values) return std::nullopt;
            all.insert(all.end(), values->begin(), values->end());
        }
        return calls.empty() ? std::nullopt : std::optional(all);
    }
    return std::nullopt;
}

// Looks first among the arguments bound on the way here, then in range loops, parameters, the
// constants of the file and those of the headers. A qualified name goes straight to the constants,
// and may be defined anywhere in the file.
std::optional<Choices> Source::ResolveName(const std::string& name, bool qualified, Pos at, const Bindings& bindings,
                                           int depth) const {
    if (!qualified) {
        for (const Bindings* scope = &bindings; scope && scope->source; scope = scope->outer) {
            if (const auto argument = scope->arguments.find(name); argument != scope->arguments.end()) {
                // The argument was written in the calling code, so it is resolved there, with the
                // bindings of that place and not with those of the callee, where the same name may
                // mean something else.
                return scope->source->Resolve(argument->second, scope->outer ? *scope->outer : Bindings{}, depth + 1);
            }
        }
        bool bound = false;
        if (auto items = LoopItems(name, at, depth, bound); bound) return items;
        if (auto values = Parameter(name, at, depth, bound); bound) return values;
    }
    auto value = Constant(name, qualified ? text.size() : at);
    if (!value) value = scan_.SharedConstant(name);
    if (!value) return std::nullopt;
    return Choices{{*value}};
}

// Tries parentheses, a choice, a literal and then a name. nullopt means that the value cannot be
// told, while an empty list is an answer without values. Peeling parentheses and splitting a
// choice do not raise the depth, since the text gets shorter; following a name does, which ends a
// cycle.
std::optional<Choices> Source::Resolve(Range expression, const Bindings& bindings, int depth) const {
    const Range range = Trimmed(expression);
    if (depth > mostDepth || range.begin >= range.end) return std::nullopt;
    if (text[range.begin] == '(' && Closing(range.begin) == range.end - 1) {
        return Resolve({range.begin + 1, range.end - 1}, bindings, depth);
    }
    // A choice resolves to the values of both branches, and fails if either does. One nested
    // without parentheses splits into three parts, skips this step and is refused by the character
    // test below.
    if (const auto choice = Split(range, '?'); choice.size() == 2) {
        const auto branches = Split(choice[1], ':');
        if (branches.size() != 2) return std::nullopt;
        auto first = Resolve(branches[0], bindings, depth);
        const auto second = Resolve(branches[1], bindings, depth);
        if (!first || !second) return std::nullopt;
        first->insert(first->end(), second->begin(), second->end());
        return first;
    }
    if (text[range.begin] == '"' && AfterLiteral(text, range.begin) == range.end) {
        if (range.end - range.begin == 2) return Choices{};  // no window at all
        return Choices{{text.substr(range.begin + 1, range.end - range.begin - 2)}};
    }
    const std::string path = text.substr(range.begin, range.end - range.begin);
    if (!std::ranges::all_of(path,
                             [](char c) { return IsWordChar(c) || c == ':' || c == '.' || c == '>' || c == '-'; })) {
        return std::nullopt;
    }
    Pos last = path.size();
    while (last > 0 && IsWordChar(path[last - 1])) --last;
    // Of `Windows::home` the last word, `home`, is looked up, and having something before it makes
    // it qualified.
    return ResolveName(path.substr(last), last > 0, range.begin, bindings, depth);
}

/// The statement that starts at `at`, with the `else` branches that follow it.
Range Source::StatementAt(Pos at) const {
    const Pos start = NextNonSpace(at);
    Pos end = start < text.size() && text[start] == '{' ? Closing(start) + 1 : none;
    if (end == none) {
        for (end = start; end < text.size() && text[end] != ';';)
            end = Closing(end) != none ? Closing(end) + 1 : end + 1;
        ++end;
    }
    // A variable declared in the condition of an `if` is still in scope in its `else`, so the
    // range has to take that in.
    const Pos next = NextNonSpace(end);
    if (WordAt(next) == "else") return {start, StatementAt(next + 4).end};
    return {start, end};
}

void Source::FollowVariable(const std::string& name, Range scope, const Choices& windows, const Bindings& bindings,
                            int depth) const {
    for (const Pos at : Occurrences(name, scope)) {
        if (WordBefore(at).first == "auto") break;  // another of that name
        FollowValue({at, at + name.size()}, windows, bindings, depth);
    }
}

// Carries the window into a function of this file. The name must have exactly one definition,
// since overloads are not told apart, and the depth limit ends a function that hands the window to
// itself. For `Fill(IfOpen("BagUI"), "Show")` and `void Fill(const WindowScript& script, Name
// name)`, `script` is followed through the body with `name` bound to `"Show"`, so
// `script.Call(name)` is recorded as BagUI and Show.
void Source::FollowArgument(Range value, Range call, const Choices& windows, const Bindings& bindings,
                            int depth) const {
    const auto [function, start] = WordBefore(call.begin);
    const auto arguments = Split({call.begin + 1, call.end});
    const auto argument = std::ranges::find_if(arguments, [&](Range part) { return part.begin == value.begin; });
    const auto callables = CallablesNamed(function);
    if (argument == arguments.end() || callables.size() != 1 || depth > mostDepth) {
        return Unknown(value.begin, fmt::format("hands a window to {}, which the scan cannot follow", function));
    }
    const Callable& callee = callables.front();
    const auto names = ParameterNames(*this, callee.parameters);
    Bindings handed{.source = this, .outer = &bindings};
    for (size_t i = 0; i < names.size() && i < arguments.size(); ++i) handed.arguments[names[i]] = arguments[i];
    const auto index = static_cast<size_t>(argument - arguments.begin());
    if (index >= names.size()) return Unknown(value.begin, "hands a window to a function of many arguments");
    FollowVariable(names[index], callee.body, windows, handed, depth + 1);
}

// Decides from the text around a script what becomes of it. The order of the tests matters: a
// method call comes first, and an argument is considered after a choice, an assignment and a
// condition. The outcome is a record, a report, or nothing when the script is merely tested or
// dropped.
void Source::FollowValue(Range value, const Choices& windows, const Bindings& bindings, int depth) const {
    const Pos next = NextNonSpace(value.end);
    const Pos previous = PreviousNonSpace(value.begin);
    const auto pair = [&](Pos at) { return at != none && at + 1 < text.size() ? text.substr(at, 2) : ""; };
    if (next < text.size() && text[next] == '.') {
        const std::string method = WordAt(next + 1);
        const Pos open = NextNonSpace(next + 1 + method.size());
        if ((method != "Call" && method != "CallIfDefined") || text[open] != '(') {
            return Unknown(next, fmt::format("uses {} of a window's script", method));
        }
        const auto arguments = Split({open + 1, Closing(open)});
        // The first argument names the function: `IfOpen("MainBtnUI").Call("Show", Left())` is
        // recorded as MainBtnUI and Show, at the line of the dot.
        const auto functions = arguments.empty() ? std::nullopt : Resolve(arguments.front(), bindings, 0);
        if (!functions) return Unknown(open, "calls a function that the scan cannot name");
        return Record(next, windows, *functions, method == "CallIfDefined");
    }
    const bool choiceBranch = (next < text.size() && text[next] == ':' && pair(next) != "::") ||
                              (previous != none && text[previous] == '?') ||
                              (previous != none && text[previous] == ':' && pair(previous - 1) != "::");
    const auto group = Enclosing(value.begin, "(");
    if (choiceBranch && group) {
        const auto parts = Split({group->begin + 1, group->end});
        const auto whole =
            std::ranges::find_if(parts, [&](Range part) { return part.begin <= value.begin && value.end <= part.end; });
        if (whole == parts.end()) return Unknown(value.begin, "stands in a choice that the scan cannot follow");
        // Parentheses around the choice alone become the new value, so that `(won ? IfOpen("A") :
        // IfOpen("B")).Call("Show")` finds the `.Call` after them. In an argument list the whole
        // argument becomes the value instead, because FollowArgument matches arguments by where
        // they start.
        const bool grouping = parts.size() == 1 && !IsWordChar(text[PreviousNonSpace(group->begin)]);
        return FollowValue(grouping ? Range{group->begin, group->end + 1} : *whole, windows, bindings, depth);
    }
    if (previous != none && text[previous] == '=' && std::string("=!<>").find(text[previous - 1]) == none) {
        const auto [name, start] = WordBefore(previous);
        if (WordBefore(start).first != "auto") return Unknown(value.begin, "is kept in something else than a variable");
        const auto header = Enclosing(start, "(");
        if (header && WordBefore(header->begin).first == "if") {
            return FollowVariable(name, StatementAt(header->end + 1), windows, bindings, depth);
        }
        // The variable lives until its block closes. The search starts after the value, so its own
        // declaration is not met again.
        const auto block = Enclosing(start, "{");
        return FollowVariable(name, {value.end, block ? block->end : text.size()}, windows, bindings, depth);
    }
    const bool condition =
        group && WordBefore(group->begin).first == "if" && Trimmed({group->begin + 1, group->end}).begin == value.begin;
    if ((previous != none && text[previous] == '!') || pair(previous - 1) == "&&" || pair(previous - 1) == "||" ||
        pair(next) == "&&" || pair(next) == "||" || condition) {
        return;  // asks only whether it is reached
    }
    if (group && IsWordChar(text[PreviousNonSpace(group->begin)]))
        return FollowArgument(value, *group, windows, bindings, depth);
    if (next < text.size() && text[next] == ';' &&
        (previous == none || std::string(";{}").find(text[previous]) != none)) {
        return;
    }
    // A reacher that returns the script passes it on to its own callers, whose calls Scan finds by
    // name.
    if (WordBefore(value.begin).first == "return") {
        const auto around = CallablesAround(value.begin);
        if (!around.empty() && reachers.contains(around.front().name)) return;
    }
    Unknown(value.begin, "reaches a window's script in a way that the scan cannot follow");
}

// First reports the places that keep a script under a name, as in `WindowScript kept`, then takes
// the calls reacher by reacher. Within a file the calls are therefore found in the alphabetical
// order of `reachers`, not in that of the lines.
void Source::Scan() const {
    for (const Pos at : Occurrences("WindowScript", {0, text.size()})) {
        const Pos next = NextNonSpace(at + 12);
        if (IsWordChar(text[next]) && !reachers.contains(WordAt(next))) {
            Unknown(at, fmt::format("keeps or answers a window's script as {}", WordAt(next)));
        }
    }
    for (const std::string& reacher : reachers) {
        for (const Pos at : Occurrences(reacher, {0, text.size()})) {
            const Pos open = NextNonSpace(at + reacher.size());
            if (open >= text.size() || text[open] != '(') continue;
            const auto [word, start] = WordBefore(at);
            if (!word.empty() && !keywords.contains(word)) continue;  // a declaration
            const auto around = CallablesAround(at);
            // Calls made inside a reacher are left out; the calls of that reacher are scanned in
            // their own right.
            if (std::ranges::any_of(around, [](const Callable& c) { return reachers.contains(c.name); })) continue;
            const Range call{open + 1, Closing(open)};
            const auto arguments = Split(call);
            if (arguments.empty()) continue;
            std::optional<Choices> windows = Choices{};
            if (reacher == "FirstOpen") {
                if (text[arguments[0].begin] != '{') windows.reset();
                for (const Range item : Split({arguments[0].begin + 1, arguments[0].end - 1})) {
                    // One item that cannot be named spoils the whole list: `windows` is reset and
                    // stays so, later items are not resolved, and the call is reported below.
                    const auto some = windows ? Resolve(item, {}, 0) : std::nullopt;
                    if (!some) windows.reset();
                    if (windows) windows->insert(windows->end(), some->begin(), some->end());
                }
            } else {
                windows = Resolve(arguments[0], {}, 0);
            }
            if (!windows) {
                Unknown(at, "reaches a window that the scan cannot name");
                continue;
            }
            if (reacher != "OpenThen") {
                FollowValue({at, call.end + 1}, *windows, {}, 0);
                continue;
            }
            const Range then = arguments.size() == 2 ? arguments[1] : Range{};
            const Pos parameters = text[then.begin] == '[' ? NextNonSpace(Closing(then.begin) + 1) : none;
            const Pos body = parameters != none ? text.find('{', Closing(parameters)) : none;
            if (body == none) {
                Unknown(at, "hands the window to something else than a lambda");
                continue;
            }
            const auto names = ParameterNames(*this, {parameters + 1, Closing(parameters)});
            // For a lambda whose parameter has no name, ParameterNames answers the type or
            // nothing, and there is no script to follow.
            if (names.size() == 1 && !names[0].empty() && names[0] != "WindowScript") {
                FollowVariable(names[0], {body, Closing(body) + 1}, *windows, {}, 0);
            }
        }
    }
}

}  // namespace

// Blanks what is inside the quotes and keeps the quotes, the length and the line breaks, so that
// the comma and braces of `"a, {b}"` do not count as code and positions still fit the source.
std::string CodeOnly(const std::string& text) {
    std::string code = WithoutComments(text);
    for (Pos i = 0; i < code.size();) {
        if (!OpensLiteral(code, i)) {
            ++i;
            continue;
        }
        const Pos end = std::min(AfterLiteral(code, i), code.size());
        for (Pos inside = i + 1; inside + 1 < end; ++inside) {
            if (code[inside] != '\n') code[inside] = ' ';
        }
        i = end;
    }
    return code;
}

WindowCallScan ScanWindowCalls(const std::vector<SourceFile>& files) {
    return Scanner(files).Run();
}

std::vector<SourceFile> ReadSources(const fs::path& folder) {
    std::vector<SourceFile> files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        // Paths start with the folder's own name, as in `src/handlers/a.cpp` when `src` is read,
        // and the sites of both scans show them in this form.
        files.push_back({file.lexically_relative(folder.parent_path()).string(), ReadFile(file)});
    }
    // The order in which a directory is walked is unspecified, so sorting keeps the results in the
    // same order from run to run.
    std::ranges::sort(files, {}, &SourceFile::path);
    return files;
}

}  // namespace lantern
