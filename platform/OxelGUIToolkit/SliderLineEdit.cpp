/*
 * Keeps a slider and a text field on one value. The slider owns the value and its range, and the
 * field is rewritten from it; typed text returns through OnEditFinished and SetValue.
 * SignalValueChanged is emitted from the slider's valueChanged alone, so dragging, typing and
 * calls report the same way.
 */
#include <OxelGUIToolkit/SliderLineEdit.h>

#include <OxelGUIToolkit/Slider.h>

#include <QtGui/QIntValidator>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>

namespace OxelGUIToolkit
{
CSliderLineEdit::CSliderLineEdit(QWidget* parent)
    : QFrame(parent), m_pSlider(new CSlider(Qt::Horizontal, this)), m_pEdit(new QLineEdit(this)),
      m_pValidator(new QIntValidator(m_pSlider->minimum(), m_pSlider->maximum(), m_pEdit))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_pSlider, 1);
    layout->addWidget(m_pEdit);
    m_pEdit->setFixedWidth(40);
    m_pEdit->setValidator(m_pValidator);
    m_pEdit->setText(QString::number(m_pSlider->value()));
    connect(m_pSlider, &QSlider::valueChanged, this,
            [this](int value)
            {
                m_pEdit->setText(QString::number(value));
                emit SignalValueChanged(value);
            });
    connect(m_pEdit, &QLineEdit::editingFinished, this, &CSliderLineEdit::OnEditFinished);
}

void CSliderLineEdit::SetValue(int value)
{
    m_pSlider->setValue(value);
    // The slider emits nothing when its value stays the same, so the text is also set here: typing
    // 007 at value 7 would otherwise leave 007 standing.
    m_pEdit->setText(QString::number(m_pSlider->value()));
}

int CSliderLineEdit::GetValue() const
{
    return m_pSlider->value();
}

void CSliderLineEdit::SetMinimum(int minimum)
{
    // Raising the minimum to 10 at value 5 moves the slider to 10, which also emits
    // SignalValueChanged.
    m_pSlider->setMinimum(minimum);
    m_pValidator->setBottom(minimum);
    m_pEdit->setText(QString::number(m_pSlider->value()));
}

void CSliderLineEdit::SetMaximum(int maximum)
{
    m_pSlider->setMaximum(maximum);
    m_pValidator->setTop(maximum);
    m_pEdit->setText(QString::number(m_pSlider->value()));
}

int CSliderLineEdit::GetMinimum() const
{
    return m_pSlider->minimum();
}

int CSliderLineEdit::GetMaximum() const
{
    return m_pSlider->maximum();
}

void CSliderLineEdit::OnEditFinished()
{
    bool ok = false;
    const int value = m_pEdit->text().toInt(&ok);
    SetValue(ok ? value : m_pSlider->value());
}
} // namespace OxelGUIToolkit
