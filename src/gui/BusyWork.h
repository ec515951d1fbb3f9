#pragma once

#include <functional>

class QStatusBar;

namespace kelvo {

// How long a piece of work runs before the progress bar shows.
inline constexpr int kProgressDelayMs = 300;

// Runs `work` on a thread of its own while the window goes on painting and
// resizing: a busy cursor at once and, once it takes longer than `delayMs`,
// a progress bar ("BusyProgress") that moves to and fro at the right of
// `bar`. Mouse and keys wait until the work is done (held back, not lost).
// The work must touch nothing the window draws from. What it throws is
// thrown again here, on the caller's thread.
void RunBusy(QStatusBar* bar, const std::function<void()>& work, int delayMs = kProgressDelayMs);

}  // namespace kelvo
