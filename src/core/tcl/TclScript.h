#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/Numbers.h"

namespace kelvo {

// Appends script lines to one block of text, each line ended by CR LF, so
// that a line costs no allocation of its own and the numbers are formatted
// straight into place; or, for a short block, each line as an entry of a
// list. A templated line is Begin, then its parts, then End. The number parts
// put one blank before the number, as the templates separate their fields.
class TclScript {
public:
    explicit TclScript(std::string& text) : text_(text) {}
    explicit TclScript(std::vector<std::string>& lines) : text_(line_), lines_(&lines) {}
    TclScript(const TclScript&) = delete;
    TclScript& operator=(const TclScript&) = delete;

    // A fixed line, exactly as given.
    void Line(std::string_view text)
    {
        if (lines_) {
            lines_->emplace_back(text);
            return;
        }
        text_.append(text);
        text_.append("\r\n");
    }

    TclScript& Begin(std::string_view head)
    {
        if (lines_) line_.clear();
        text_.append(head);
        return *this;
    }
    TclScript& Text(std::string_view text)
    {
        text_.append(text);
        return *this;
    }
    // "%d" with a blank before it.
    TclScript& Int(long long value)
    {
        text_.push_back(' ');
        AppendInt(text_, value);
        return *this;
    }
    // "%d" glued to the text before it ("node%d.out").
    TclScript& Digits(long long value)
    {
        AppendInt(text_, value);
        return *this;
    }
    // "%0.4E" with a blank before it.
    TclScript& Sci(double value)
    {
        text_.push_back(' ');
        AppendE(text_, value, 4);
        return *this;
    }
    // "%0.3F" / "%0.2f" with a blank before it.
    TclScript& Fixed(double value, int decimals)
    {
        text_.push_back(' ');
        AppendFixed(text_, value, decimals);
        return *this;
    }
    // A name from the model inside a Tcl comment. A trailing backslash would
    // carry the comment over onto the next line and hide that command, so
    // trailing backslashes are dropped.
    TclScript& CommentText(std::string_view name)
    {
        while (!name.empty() && name.back() == '\\') name.remove_suffix(1);
        text_.append(name);
        return *this;
    }
    void End()
    {
        if (lines_)
            lines_->push_back(line_);
        else
            text_.append("\r\n");
    }

private:
    std::string line_;  // the line being built, for a list of lines
    std::string& text_;
    std::vector<std::string>* lines_ = nullptr;
};

}  // namespace kelvo
