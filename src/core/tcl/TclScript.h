#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/tcl/ScriptText.h"
#include "core/text/NumberWriters.h"

namespace kelvo {

// Appends script lines to one block of text, each line ended by CR LF, so
// that a line costs no allocation of its own and the numbers are formatted
// straight into place; or, for a short block, each line as an entry of a
// list. A templated line is Begin, then its parts, then End. The number parts
// put one blank before the number, as the templates separate their fields.
class TclScript {
public:
    explicit TclScript(ScriptText& text) : text_(text) {}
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
        Put(text);
        Put("\r\n");
    }

    TclScript& Begin(std::string_view head)
    {
        if (lines_) line_.Clear();
        Put(head);
        return *this;
    }
    TclScript& Text(std::string_view text)
    {
        Put(text);
        return *this;
    }
    // "%d" with a blank before it.
    TclScript& Int(long long value)
    {
        char* at = text_.Room(1 + kMaxIntChars);
        *at = ' ';
        text_.SetEnd(WriteInt(at + 1, value));
        return *this;
    }
    // "%d" glued to the text before it ("node%d.out").
    TclScript& Digits(long long value)
    {
        text_.SetEnd(WriteInt(text_.Room(kMaxIntChars), value));
        return *this;
    }
    // The shortest text that reads back as the same double ("103350",
    // "2.4e-09"), with a blank before it, so that the solver gets every value
    // exactly as the model holds it. A zero prints without a sign.
    TclScript& Num(double value)
    {
        char* at = text_.Room(1 + kMaxShortestChars);
        *at = ' ';
        text_.SetEnd(WriteShortest(at + 1, value));
        return *this;
    }
    // A name from the model inside a Tcl comment. A trailing backslash would
    // carry the comment over onto the next line and hide that command, so
    // trailing backslashes are dropped.
    TclScript& CommentText(std::string_view name)
    {
        while (!name.empty() && name.back() == '\\') name.remove_suffix(1);
        Put(name);
        return *this;
    }
    void End()
    {
        if (lines_)
            lines_->emplace_back(line_.View());
        else
            Put("\r\n");
    }

private:
    void Put(std::string_view bytes)
    {
        if (bytes.empty()) return;  // nothing to copy, maybe not even a block yet
        char* at = text_.Room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        text_.SetEnd(at + bytes.size());
    }

    ScriptText line_;  // the line being built, for a list of lines
    ScriptText& text_;
    std::vector<std::string>* lines_ = nullptr;
};

}  // namespace kelvo
