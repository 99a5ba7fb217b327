#pragma once
// A pop-up panel with one load figure shown three ways: a number, a ten-segment bar and a running curve. The
// owner names it and feeds it one value at a time; it measures nothing itself.

#include <QtWidgets/QFrame>

#include <memory>

namespace Ui
{
class CPCWatcher;
}

class CPCWatcher : public QFrame
{
    Q_OBJECT

public:
    explicit CPCWatcher(QWidget* parent = nullptr);
    ~CPCWatcher() override;

    void SetUsage(int value);
    void SetTitle(const QString& title);

private:
    std::unique_ptr<Ui::CPCWatcher> m_pUi;
};
