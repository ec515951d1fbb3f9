#include "core/text/LineFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "core/Error.h"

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

std::string ReadWholeFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) throw Error("Cannot open file \"" + path + "\". " + std::strerror(errno));
    // The size is only a hint: pipes report none, and a directory opens but
    // fails at the first read.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const bool known = !ec && size < std::numeric_limits<std::size_t>::max() / 2;
    std::string bytes(known ? static_cast<std::size_t>(size) + 1 : 65536, '\0');
    std::size_t used = 0;
    for (;;) {
        used += std::fread(bytes.data() + used, 1, bytes.size() - used, file.get());
        if (used < bytes.size()) break;
        bytes.resize(bytes.size() * 2);
    }
    if (std::ferror(file.get()))
        throw Error("Cannot read file \"" + path + "\". " + std::strerror(errno));
    bytes.resize(used);
    return bytes;
}

TextLines LoadLines(const std::string& path)
{
    return SplitLines(ReadWholeFile(path));
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path temp = target;
    temp += ".kelvo-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw Error("Cannot create file \"" + path + "\". " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw Error("Cannot write file \"" + path + "\".");
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw Error("Cannot write file \"" + path + "\". " + ec.message());
    }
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
