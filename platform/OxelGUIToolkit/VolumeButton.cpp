#include <OxelGUIToolkit/Slider.h>
#include <OxelGUIToolkit/VolumeButton.h>

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

namespace OxelGUIToolkit
{
CVolumeButton::CVolumeButton(QWidget* parent) : CPushButton(parent)
{
    m_pPopup = new QFrame(this, Qt::Popup);
    m_pPopup->setObjectName("m_pVolumePopup");
    m_pPopup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(m_pPopup);
    layout->setContentsMargins(4, 6, 4, 6);
    m_pSlider = new CSlider(Qt::Vertical, m_pPopup);
    m_pSlider->setObjectName("m_pVolumeSlider");
    m_pSlider->setFixedHeight(90);
    layout->addWidget(m_pSlider);
    m_pSwitch = new CPushButton(m_pPopup);
    m_pSwitch->setObjectName("m_pSoundSwitch");
    m_pSwitch->setFixedSize(24, 20);
    m_pSwitch->setText(tr("On"));
    layout->addWidget(m_pSwitch, 0, Qt::AlignHCenter);
    connect(m_pSwitch, &QPushButton::clicked, this, [this] { emit SignalSoundOpened(!m_bOpened); });
    connect(this, &QPushButton::clicked, this, &CVolumeButton::OnClicked);
    connect(m_pSlider, &QSlider::valueChanged, this, &CVolumeButton::OnSliderValueChanged);
}

CVolumeButton::~CVolumeButton() = default;

void CVolumeButton::OpenSound(bool bOpen)
{
    m_bOpened = bOpen;
    UpdateIcon();
}

void CVolumeButton::OpenSound()
{
    OpenSound(true);
}

void CVolumeButton::CloseSound()
{
    OpenSound(false);
}

void CVolumeButton::SetVolumeRange(int iMin, int iMax)
{
    m_bProgramChange = true;
    m_pSlider->setRange(iMin, iMax);
    m_bProgramChange = false;
}

void CVolumeButton::SetVolumeValue(int iValue)
{
    m_bProgramChange = true;
    m_pSlider->setValue(iValue);
    m_bProgramChange = false;
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pSlider->value();
}

void CVolumeButton::SetIconOpen(const QIcon& icon)
{
    m_iconOpen = icon;
    UpdateIcon();
}

void CVolumeButton::SetIconClose(const QIcon& icon)
{
    m_iconClose = icon;
    UpdateIcon();
}

void CVolumeButton::OnClicked()
{
    m_pPopup->adjustSize();
    const QPoint below = mapToGlobal(QPoint((width() - m_pPopup->width()) / 2, height()));
    m_pPopup->move(below);
    m_pPopup->show();
}

void CVolumeButton::OnSliderValueChanged(int iValue)
{
    if (!m_bProgramChange)
    {
        emit SignalVolumeValueChanged(iValue);
    }
}

void CVolumeButton::UpdateIcon()
{
    setIcon(m_bOpened ? m_iconOpen : m_iconClose);
    if (m_pSwitch != nullptr)
    {
        m_pSwitch->setText(m_bOpened ? tr("Off") : tr("On"));
    }
}
} // namespace OxelGUIToolkit
