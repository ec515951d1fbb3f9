#include "core/post/RecordedLines.h"

#include <cerrno>
#include <cstring>

#include "core/Error.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

RecordedLineReader::RecordedLineReader(const std::string& path, std::string name)
    : name_(std::move(name)), file_(std::fopen(path.c_str(), "rb"), &std::fclose)
{
    if (!file_) throw Error("Cannot open file \"" + path + "\". " + std::strerror(errno));
    block_.resize(BlockSize);
}

RecordedLineReader::RecordedLineReader(std::string_view bytes, std::string name)
    : name_(std::move(name)), file_(nullptr, &std::fclose), memory_(bytes)
{
    end_ = bytes.size();
    eof_ = true;
}

RecordedLineReader RecordedLineReader::OverBytes(std::string_view bytes, std::string name)
{
    return RecordedLineReader(bytes, std::move(name));
}

RecordedLineReader::~RecordedLineReader() = default;
RecordedLineReader::RecordedLineReader(RecordedLineReader&&) noexcept = default;
RecordedLineReader& RecordedLineReader::operator=(RecordedLineReader&&) noexcept = default;

bool RecordedLineReader::Fill()
{
    if (eof_) return false;
    end_ = std::fread(block_.data(), 1, block_.size(), file_.get());
    pos_ = 0;
    crKnown_ = false;
    if (end_ < block_.size()) {
        if (std::ferror(file_.get())) throw Error("Cannot read file " + name_);
        eof_ = true;
    }
    return end_ > 0;
}

void RecordedLineReader::CheckLineLength(const std::string& line) const
{
    if (line.size() > kMaxRecordedLineBytes)
        throw Error(name_ + " line " + std::to_string(lineNumber_ + 1) + " is longer than " +
                    std::to_string(kMaxRecordedLineBytes) +
                    " bytes, more than any recorder of a script writes");
}

bool RecordedLineReader::Next(std::string& line)
{
    line.clear();
    const char* data = file_ ? block_.data() : memory_.data();
    bool any = false;
    for (;;) {
        if (pos_ == end_) {
            if (!file_ || !Fill()) break;
            data = block_.data();
        }
        if (pendingLf_) {
            pendingLf_ = false;
            if (data[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        any = true;
        const char* from = data + pos_;
        const std::size_t left = end_ - pos_;
        const void* lf = std::memchr(from, '\n', left);
        // Files without CR would otherwise have the rest of the block searched
        // for one at every line; the next CR found stays valid until passed.
        if (!crKnown_ || nextCr_ < pos_) {
            const void* cr = std::memchr(from, '\r', left);
            nextCr_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : end_;
            crKnown_ = true;
        }
        const char* stop = static_cast<const char*>(lf);
        if (nextCr_ < end_ && (!stop || data + nextCr_ < stop)) stop = data + nextCr_;
        if (!stop) {
            line.append(from, left);
            pos_ = end_;
            CheckLineLength(line);
            continue;
        }
        line.append(from, static_cast<std::size_t>(stop - from));
        CheckLineLength(line);
        pos_ += static_cast<std::size_t>(stop - from) + 1;
        pendingLf_ = *stop == '\r';
        ++lineNumber_;
        return true;
    }
    if (!any) return false;
    ++lineNumber_;
    return true;
}

const std::string& RecordedLineReader::Line(std::int64_t step)
{
    if (step < 1)
        throw Error(name_ + ": step " + std::to_string(step) + " was asked; steps start at 1");
    // The reader only goes forward; an earlier line is gone.
    if (step < lineNumber_)
        throw Error(name_ + ": step " + std::to_string(step) + " is behind the line already read");
    while (lineNumber_ < step) {
        if (!Next(line_)) {
            throw Error(name_ + " holds " + std::to_string(lineNumber_) + " steps; step " +
                        std::to_string(step) + " was asked");
        }
    }
    return line_;
}

void ParseRecordedLine(std::string_view line, const std::string& name, std::int64_t lineNumber,
                       std::vector<double>& values)
{
    values.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i == n) break;
        std::size_t j = i;
        while (j < n && line[j] != ' ' && line[j] != '\t') ++j;
        try {
            values.push_back(ParseDouble(line.substr(i, j - i)));
        } catch (const Error& e) {
            throw Error(name + " line " + std::to_string(lineNumber) + ": " + e.what());
        }
        i = j;
    }
}

std::vector<double> ReadRecordedStep(std::string_view bytes, std::int64_t step,
                                     const std::string& name)
{
    RecordedLineReader reader = RecordedLineReader::OverBytes(bytes, name);
    std::vector<double> values;
    ParseRecordedLine(reader.Line(step), name, step, values);
    return values;
}

}  // namespace kelvo
