/*
 * Builds a template in two passes. The first walks the JSON, creates or extends objects and
 * components, and queues each component's JSON in `unread_`. The second reads the queued fields,
 * which come back to this reader to turn names into assets and paths into objects. `template_` is
 * set before the first pass, because both passes look things up in it or hang included templates
 * on it. A reader serves for one template, since its queue is not cleared.
 */
#include "platform/engine/archive/template_reader.h"

#include <algorithm>

#include "base/json_reader.h"
#include "platform/engine/archive/template.h"
#include "platform/engine/scene/component_class.h"

namespace lantern {
namespace {

/// Takes the first match out of the parts that an object got through "from": an entry extends such a part.
template <class T, class Matches>
Ref<T> TakeInherited(std::vector<Ref<T>>& inherited, Matches matches) {
    const auto found = std::find_if(inherited.begin(), inherited.end(), matches);
    // The slot is emptied so that a part is extended only once: of two entries with the same name,
    // the second gets a new object. This is why the callers' tests check for null first.
    return found == inherited.end() ? nullptr : std::exchange(*found, nullptr);
}

}  // namespace

std::shared_ptr<Template> TemplateReader::ReadTemplate(const Json& json, std::string name) {
    if (const auto from = json.Find("from")) {
        auto included = Included(*from);
        // The included template is shared through the archive, so changes go to a copy of its
        // tree. `template_` was still null inside `Included`, so the new template has to retain it
        // here.
        template_ = std::make_shared<Template>(*included->Root());
        template_->Retain(std::move(included));
        template_->Root()->name = std::move(name);
    } else {
        template_ = std::make_shared<Template>(std::move(name));
    }
    ReadObject(json, *template_->Root());
    for (const Unread& unread : unread_) ReadFields(unread);
    return template_;
}

std::shared_ptr<Template> TemplateReader::Included(const Json& entry) {
    std::shared_ptr<Template> included;
    Read(entry, included);
    if (!included) entry.Fail("expected the name of a template");
    // References in the finished tree may point into the included template, whose objects are
    // destroyed with it.
    if (template_) template_->Retain(included);
    return included;
}

void TemplateReader::ReadObject(const Json& json, SceneObject& object) {
    for (const auto& [key, value] : json.Members()) {
        if (key == "children") {
            ReadChildren(value, object);
        } else if (key == "components") {
            AddComponents(value, object);
        } else if (key != "from") {
            ReadJsonField(value, object, key, *this);
        }
    }
}

void TemplateReader::ReadChildren(const Json& list, SceneObject& parent) {
    // Taken before any child is added, so an entry cannot extend a child that the same list has
    // just made.
    auto inherited = parent.Children();
    for (const Json& json : list.Items()) {
        if (const auto from = json.Find("from")) {
            // A child with its own "from" is a new copy, even if an inherited child has the same
            // name.
            ReadObject(json, *Included(*from)->Root()->Copy(parent));
            continue;
        }
        const std::string& name = json.At("name").Text();
        const auto child = TakeInherited(inherited, [&](const auto& old) { return old && old->name == name; });
        ReadObject(json, *(child ? child : SceneObject::Create(name, parent)));
    }
}

void TemplateReader::AddComponents(const Json& list, SceneObject& object) {
    auto inherited = object.GetAll();
    for (const Json& json : list.Items()) {
        const Json name = json.At("class");
        const ComponentClass* named = ComponentClass::Named(name.Text());
        if (!named) name.Fail(fmt::format("there is no component class {}", name.Text()));
        // The class must be exactly the same. With two inherited components of one class, the
        // first entry extends the first and the second entry the second.
        const auto component = TakeInherited(inherited, [&](const auto& old) { return old && &old->Class() == named; });
        unread_.push_back({component ? component.Get() : &object.AddOfClass(*named), json});
    }
}

void TemplateReader::ReadFields(const Unread& unread) {
    reading_ = &unread.component->Object();
    for (const auto& [field, value] : unread.fields.Members()) {
        if (field != "class") unread.component->Class().readField(*unread.component, field, value, *this);
    }
}

Ref<SceneObject> TemplateReader::Resolve(const Json& reference) {
    if (reference.IsNull()) return {};
    // An object such as {"template": "Coin"} means the root of another template, not an object in
    // this tree.
    if (reference.IsObject()) return Included(reference.At("template"))->Root();
    const std::string_view path = reference.Text();
    // "." and "./Door" start at the object whose component is being read, other paths at the
    // template's root. Only the dot is cut off, so "./Door" is looked up as "/Door".
    const bool fromSelf = path == "." || path.starts_with("./");
    const auto found = fromSelf ? reading_->Find(path.substr(1)) : template_->Root()->Find(path);
    if (!found) reference.Fail(fmt::format("there is no object \"{}\"", path));
    return found;
}

}  // namespace lantern
