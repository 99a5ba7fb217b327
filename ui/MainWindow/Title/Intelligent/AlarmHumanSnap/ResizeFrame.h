#pragma once
// A frame that tells its owner it was resized.

#include <QtWidgets/QFrame>

namespace Tessel
{
class CResizeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CResizeFrame(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalResizeEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
} // namespace Tessel
