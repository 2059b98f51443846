#pragma once

#include <string>

#include "base/singleton.h"

namespace lantern {

/// The desktop's clipboard; with no display, one that lives as long as the application.
class Clipboard : public Singleton<Clipboard> {
public:
    Clipboard();
    ~Clipboard();

    std::string Text() const;
    void SetText(const std::string& text);
};

}  // namespace lantern
