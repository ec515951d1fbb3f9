#include "core/text/LineFile.h"

namespace kelvo {

TextLines SplitLines(std::string text)
{
    TextLines result;
    auto shared = std::make_shared<const std::string>(std::move(text));
    const std::string_view all(*shared);
    const std::size_t n = all.size();
    // A UTF-8 byte-order mark is no part of the first line.
    const std::size_t begin = all.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t breaks = 0;
    for (std::size_t i = begin; i < n; ++i)
        breaks += all[i] == '\n' || (all[i] == '\r' && (i + 1 == n || all[i + 1] != '\n'));
    result.starts_.reserve(breaks + 2);
    result.starts_.push_back(begin);
    std::size_t i = begin;
    while (i < n) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < n && all[i + 1] == '\n') ? 2 : 1;
            result.starts_.push_back(i);
        } else {
            ++i;
        }
    }
    result.finalBreak_ = n > 0 && result.starts_.back() == n;
    if (n > 0 && !result.finalBreak_) result.starts_.push_back(n);  // a last line with no break
    result.lineCount_ = result.starts_.size() - 1;
    result.text_ = std::move(shared);
    return result;
}

std::string_view TextLines::operator[](std::size_t i) const
{
    const std::string& text = *text_;
    const std::size_t start = starts_[i];
    std::size_t end = starts_[i + 1];
    if (i + 1 < lineCount_ || finalBreak_) {
        // Step back over the break: CR LF, or a single CR or LF.
        end -= (text[end - 1] == '\n' && end >= start + 2 && text[end - 2] == '\r') ? 2 : 1;
    }
    return std::string_view(text).substr(start, end - start);
}

const std::string& TextLines::Bytes() const
{
    static const std::string empty;
    return text_ ? *text_ : empty;
}

TextLines LoadLines(const std::string& path)
{
    return SplitLines(ReadWholeFile(path));
}

void SaveLinesCrLf(const std::string& path, const std::vector<std::string>& lines)
{
    std::size_t total = 0;
    for (const auto& line : lines) total += line.size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    WriteFileAtomically(path, bytes);
}

}  // namespace kelvo
