#include "gui/BusyWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <exception>
#include <memory>
#include <thread>

namespace kelvo {

void RunBusy(QStatusBar* bar, const std::function<void()>& work, int delayMs)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A range of 0 to 0: Qt shows a bar that moves without a percentage,
    // since the work cannot say how far it has come.
    auto progress = std::make_unique<QProgressBar>();
    progress->setObjectName("BusyProgress");
    progress->setRange(0, 0);
    progress->setMaximumWidth(160);
    // Showing it must not make the status bar taller, which would resize the view.
    progress->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    bar->addPermanentWidget(progress.get());
    progress->hide();
    QTimer::singleShot(delayMs, progress.get(), &QWidget::show);

    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so it ends the loop even when the work is done before the
        // loop has started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();

    progress.reset();
    QApplication::restoreOverrideCursor();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kelvo
