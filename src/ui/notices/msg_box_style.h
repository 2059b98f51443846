#pragma once

#include <functional>

#include "base/describe.h"

namespace lantern {

/// The buttons of a message box, as bits.
struct MsgBoxStyle {
    enum Bits {
        /// The whole box is one button.
        EMPTY = 0,
        OK = 1,
        CANCEL = 2,
        CLOSE = 4,
        SELECT = OK | CANCEL,
        INFO = OK | CLOSE,
        CHECK = OK | CANCEL | CLOSE,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Bits, EMPTY, OK, CANCEL, CLOSE, SELECT, INFO, CHECK)
};

/// The buttons as a callback gets them, named like their objects.
struct MsgBoxButton {
    enum BTNTYPE { closeBtn, cancelbtn, confirmbtn, gapBtn };
    BOOST_DESCRIBE_NESTED_ENUM(BTNTYPE, closeBtn, cancelbtn, confirmbtn, gapBtn)
};

using MsgBoxCallback = std::function<void(int button)>;

}  // namespace lantern
