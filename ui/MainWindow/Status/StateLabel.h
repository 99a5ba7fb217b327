#pragma once
// A load label of the title strip: every second it reads the status monitor and shows its kind's value as a
// picture chosen by the 60/80 thresholds (with a hover pop-up) or as a short text such as "CPU:7%".

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

class CDispFrame;

class CStateLabel : public QLabel
{
    Q_OBJECT

public:
    enum Kind
    {
        Network = 0,
        Processor = 1,
        Memory = 2,
        None = 3,
    };

    explicit CStateLabel(QWidget* parent = nullptr);
    ~CStateLabel() override;

    // True: pictures and the hover pop-up; false: text and no pop-up. Shows value 0 of the label's kind.
    void OpenGraphicStyle(bool on);
    void ChangeNetIconByValue(int value);
    void ChangeCPUIconByValue(int value);
    void ChangeMemIconByValue(int value);

    void ShowStateFrame(const QString& caption, const QString& value);
    // Places the pop-up under the label and shows it.
    void CalculatePos();
    void HideStateFrame();

    int GetCurrentValue() const { return m_nCurrentValue; }
    CDispFrame* GetStateFrame() const { return m_pDispFrame; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    QString m_strCaption;
    QString m_strValue;
    int m_nKind = None;

protected slots:
    virtual void OnProcessState();

private:
    QString Caption(int kind) const;
    // The label's way of showing a value of that kind; nothing for a plain label.
    void ChangeIconByValue(int kind, int value);
    void ShowValue(int value, const char* pictureStem, const QString& textPrefix);

    QTimer m_timer;
    int m_nCurrentValue = 0;
    QString m_strPicturePath;
    bool m_bGraphic = true;
    CDispFrame* m_pDispFrame = nullptr;
};
