#pragma once

#include <exception>
#include <thread>

namespace kelvo {

// Runs `later` on a second thread while `first` runs on this one, and waits
// for both whatever happens. An error of `first` goes on before one of
// `later`, so that work split in order reports its earliest failure.
template <class First, class Later>
void RunSideBySide(First&& first, Later&& later)
{
    std::exception_ptr laterFailed;
    std::thread second([&] {
        try {
            later();
        } catch (...) {
            laterFailed = std::current_exception();
        }
    });
    try {
        first();
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    if (laterFailed) std::rethrow_exception(laterFailed);
}

}  // namespace kelvo
