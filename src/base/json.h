#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lantern {

/// A value in a JSON document that knows its file and place, so that every error can name both.
class Json {
public:
    /// Comments are allowed. `file` names the document in errors.
    static Json Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these throws when the value is of another kind.
    bool Bool() const;
    int64_t Integer() const;
    double Number() const;
    const std::string& Text() const;
    std::vector<Json> Items() const;
    /// In the document's order.
    std::vector<std::pair<std::string, Json>> Members() const;
    std::optional<Json> Find(std::string_view key) const;
    Json At(std::string_view key) const;

    /// "file: place: problem".
    std::string Placed(std::string_view problem) const;
    /// Throws `Placed(problem)`.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const Document> document_;
    const void* node_;  // the JSON library's value, whose header is too heavy to include here
};

}  // namespace lantern
