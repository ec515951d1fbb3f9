#pragma once

#include <functional>
#include <string>

#include "core/Error.h"

namespace kelvo {

// The message of the Error that `f` throws, empty when it throws none.
inline std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace kelvo
