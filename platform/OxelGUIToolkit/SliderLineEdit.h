#pragma once
// A slider with a line edit beside it that shows and takes the same value, within the slider's range.

#include <QtWidgets/QFrame>

class QIntValidator;
class QLineEdit;

namespace OxelGUIToolkit
{
class CSlider;

class CSliderLineEdit : public QFrame
{
    Q_OBJECT

public:
    explicit CSliderLineEdit(QWidget* parent = nullptr);

    void SetValue(int value);
    int GetValue() const;
    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    int GetMinimum() const;
    int GetMaximum() const;

signals:
    void SignalValueChanged(int value);

private:
    void OnEditFinished();

    CSlider* m_pSlider;
    QLineEdit* m_pEdit;
    QIntValidator* m_pValidator;
};
} // namespace OxelGUIToolkit
