#pragma once

#include <sys/resource.h>

namespace kelvo::bench {

// The peak resident memory of this process so far.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace kelvo::bench
