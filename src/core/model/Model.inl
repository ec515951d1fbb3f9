#pragma once

#include "core/Error.h"

namespace kelvo {

template <class Record>
void SizeArray(RecordArray<Record>& array, long long n)
{
    if (n < 0 || n > 0x7FFFFFFELL) throw Error("Range check error");
    RecordArray<Record> fresh(static_cast<std::size_t>(n) + 1);
    array.swap(fresh);
}

}  // namespace kelvo
