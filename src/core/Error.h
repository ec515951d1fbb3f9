#pragma once

#include <stdexcept>
#include <string>

namespace kelvo {

// The one exception type of the core. Its message is what the user sees,
// prefixed with where it happened when that is known ("line 57: ...").
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kelvo

namespace kelvo {

// A wrong name or value given on the command line (exit status 2).
class UsageError : public Error {
public:
    using Error::Error;
};

}  // namespace kelvo
