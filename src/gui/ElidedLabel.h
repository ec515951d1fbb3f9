#pragma once

#include <QLabel>

namespace kelvo {

// A label that never clips its text: what does not fit is elided in the
// middle (both the start and the end of a path or message stay readable),
// and the tooltip holds all of it. The width follows the layout, not the
// text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString FullText() const { return full_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString full_;
};

}  // namespace kelvo
