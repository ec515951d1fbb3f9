/*
 * A dialog that shows the user guide in a text browser with Back and Close buttons; Show loads a
 * page and brings the window forward.
 */
#include "gui/HelpBrowser.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/DialogButtons.h"

namespace kelvo {

HelpBrowser::HelpBrowser(QWidget* parent) : QDialog(parent)
{
    setObjectName("HelpBrowser");
    setWindowTitle("Kelvo Tutorial");
    resize(760, 640);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("GuideText");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    QPushButton* back = MakeButton(this, "Back", "BackButton", [this] { browser_->backward(); });
    QPushButton* closeButton = MakeButton(this, "Close", "CloseButton", [this] { close(); });
    // Back follows the browser's history and starts disabled, before any page is visited.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    back->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(ButtonRow({back, closeButton}));
}

void HelpBrowser::Show(const QUrl& guide)
{
    browser_->setSource(guide);
    show();
    // Raised and activated, so a call while the window is already open brings it to the front.
    raise();
    activateWindow();
}

}  // namespace kelvo
