#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/Numbers.h"

namespace kelvo {

// Appends script lines to a list. A templated line is built in one reused
// buffer (Begin, then its parts, then End) and copied out once, so a line
// costs one allocation however many numbers it holds. The number parts put
// one blank before the number, as the templates separate their fields.
class TclScript {
public:
    explicit TclScript(std::vector<std::string>& lines) : lines_(lines) {}

    // A fixed line, exactly as given.
    void Line(std::string_view text) { lines_.emplace_back(text); }

    TclScript& Begin(std::string_view head)
    {
        buf_.assign(head);
        return *this;
    }
    TclScript& Text(std::string_view text)
    {
        buf_.append(text);
        return *this;
    }
    // "%d" with a blank before it.
    TclScript& Int(long long value)
    {
        buf_.push_back(' ');
        AppendInt(buf_, value);
        return *this;
    }
    // "%d" glued to the text before it ("node%d.out").
    TclScript& Digits(long long value)
    {
        AppendInt(buf_, value);
        return *this;
    }
    // "%0.4E" with a blank before it.
    TclScript& Sci(double value)
    {
        buf_.push_back(' ');
        AppendE(buf_, value, 4);
        return *this;
    }
    // "%0.3F" / "%0.2f" with a blank before it.
    TclScript& Fixed(double value, int decimals)
    {
        buf_.push_back(' ');
        AppendFixed(buf_, value, decimals);
        return *this;
    }
    // A name from the model inside a Tcl comment. A trailing backslash would
    // carry the comment over onto the next line and hide that command, so
    // trailing backslashes are dropped.
    TclScript& CommentText(std::string_view name)
    {
        while (!name.empty() && name.back() == '\\') name.remove_suffix(1);
        buf_.append(name);
        return *this;
    }
    void End() { lines_.emplace_back(buf_); }

private:
    std::vector<std::string>& lines_;
    std::string buf_;
};

}  // namespace kelvo
