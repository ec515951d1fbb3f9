#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

namespace kelvo::test {

using Rows = std::vector<std::string_view>;

// Test files are written one line per string, with a middle dot for each
// blank where the count of blanks matters.
inline std::string Undot(std::string_view dotted)
{
    std::string out;
    for (std::size_t i = 0; i < dotted.size(); ++i) {
        if (dotted.compare(i, 2, "\xC2\xB7") == 0) {
            out += ' ';
            ++i;
        } else {
            out += dotted[i];
        }
    }
    return out;
}

inline TextLines S2k(const Rows& lines)
{
    std::string text;
    for (std::string_view dotted : lines) text += Undot(dotted) + "\r\n";
    return SplitLines(std::move(text));
}

inline Rows Concat(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Model Import(const Rows& lines)
{
    return ImportModel(S2k(lines));
}

// The message of the error that importing these lines raises ("" if none).
inline std::string ImportError(const Rows& lines)
{
    try {
        ImportModel(S2k(lines));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace kelvo::test
