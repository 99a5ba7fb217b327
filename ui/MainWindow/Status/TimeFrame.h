#pragma once
// One line of the title strip: the clock ("hh:mm:ss", mode 0) or the logged-in user's name (mode 1, with
// the user pop-up under the pointer). Ticks every second.

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>

#include <memory>

namespace Ui
{
class CTimeFrame;
}

class CUserInfoFrame;

class CTimeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeFrame(QWidget* parent = nullptr);
    ~CTimeFrame() override;

    // The next tick overwrites it.
    void SetShowText(const QString& text);
    // Places and shows the user pop-up under the frame; user-name mode only.
    void CalculatePos();

    // 0 clock, 1 user name; the owner sets it right after construction.
    int m_nShowMode = 0;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnProcessState();

private:
    std::unique_ptr<Ui::CTimeFrame> m_pUi;
    QTimer m_timer;
    QDateTime m_lastTime;
    QString m_strDisplay;
    CUserInfoFrame* m_pUserInfoFrame = nullptr;
};
