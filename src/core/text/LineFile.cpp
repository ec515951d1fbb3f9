#include "core/text/LineFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/Error.h"

namespace kelvo {

TextLines SplitLines(std::string text)
{
    TextLines result;
    auto shared = std::make_shared<const std::string>(std::move(text));
    const std::string_view all(*shared);
    std::size_t start = 0;
    const std::size_t n = all.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            result.Lines.push_back(all.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && all[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) result.Lines.push_back(all.substr(start));
    result.Text = std::move(shared);
    return result;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("Cannot open file \"" + path + "\". " + std::strerror(errno));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string bytes;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        if (!in) throw Error("Cannot read file \"" + path + "\".");
    }
    return bytes;
}

TextLines LoadLines(const std::string& path) { return SplitLines(ReadWholeFile(path)); }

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
