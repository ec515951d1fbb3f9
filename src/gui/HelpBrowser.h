#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace kelvo {

// The user guide shown inside the program, for a desktop that has no web
// browser to hand it to. Links within the guide are followed here; others
// are left alone.
class HelpBrowser : public QDialog {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void Show(const QUrl& guide);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace kelvo
