#pragma once

#include <memory>
#include <string>

namespace lantern {

class Archive;
class Template;

/// A template whose root is named after the file, with an object for each node of the model below it.
std::shared_ptr<Template> LoadModelTemplate(Archive& archive, const std::string& entry);

}  // namespace lantern
