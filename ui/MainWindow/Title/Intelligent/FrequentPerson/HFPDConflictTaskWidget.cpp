#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDConflictTaskWidget.h"

#include "ui_HFPDConflictTaskWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtGui/QMouseEvent>

namespace Tessel
{
CHFPDConflictTaskWidget::CHFPDConflictTaskWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CHFPDConflictTaskWidget>())
{
    m_pUi->setupUi(this);
    // Device names come from devices.
    m_pUi->m_pLabelDeviceName->setTextFormat(Qt::PlainText);
    // The result label spans the progress bar's cells, which it takes over once the task has ended.
    m_pUi->m_pLabelResult->hide();
    m_pUi->m_pLabelSearchResult->hide();
    m_pUi->m_pLabelSearchResultData->hide();
    connect(m_pUi->m_pDeletePbt, &QPushButton::clicked, this, &CHFPDConflictTaskWidget::OnDeleteTask);
}

CHFPDConflictTaskWidget::~CHFPDConflictTaskWidget() = default;

void CHFPDConflictTaskWidget::OnDeleteTask()
{
    emit SignalDelete();
}

void CHFPDConflictTaskWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        emit SignalClicked();
    }
}

void CHFPDConflictTaskWidget::SetDeviceName(std::string name)
{
    m_pUi->m_pLabelDeviceName->setText(OxelGUIToolkit::ConvertToUnicode(name.c_str()));
}

void CHFPDConflictTaskWidget::SetTaskProgress(int percent)
{
    m_pUi->m_pProgressBar->setValue(percent);
}

void CHFPDConflictTaskWidget::SetTaskID(std::string taskID)
{
    m_strTaskID = std::move(taskID);
}

void CHFPDConflictTaskWidget::GetTaskID(std::string& taskID) const
{
    taskID = m_strTaskID;
}

void CHFPDConflictTaskWidget::SetTaskDevice(const tessel::IAbstractDevice* device)
{
    m_pTaskDevice = device;
}

const tessel::IAbstractDevice* CHFPDConflictTaskWidget::GetTaskDevice() const
{
    return m_pTaskDevice;
}

void CHFPDConflictTaskWidget::SetIPDevice(std::string guid, tessel::Device::DeviceCategory category)
{
    m_strIPDeviceGUID = std::move(guid);
    m_deviceCategory = category;
}

void CHFPDConflictTaskWidget::GetIPDevice(std::string& guid, tessel::Device::DeviceCategory& category) const
{
    guid = m_strIPDeviceGUID;
    category = m_deviceCategory;
}

void CHFPDConflictTaskWidget::GetCompleteStatus(int& status) const
{
    status = m_iCompleteStatus;
}

void CHFPDConflictTaskWidget::SetCancelShow(bool show)
{
    m_pUi->m_pDeletePbt->setVisible(show);
}

void CHFPDConflictTaskWidget::SetCompleteStatus(int status, int resultCount, int percent)
{
    m_pUi->m_pLabelResult->show();
    m_pUi->m_pLabelSearchResult->show();
    m_pUi->m_pLabelSearchResultData->show();
    m_pUi->m_pProgressBar->hide();
    switch (status)
    {
    case 0:
        m_iCompleteStatus = 0;
        m_pUi->m_pLabelResult->setStyleSheet(QStringLiteral("color:#6ebe56;"));
        m_pUi->m_pLabelResult->setText(tr("Success"));
        m_pUi->m_pLabelSearchResultData->setText(QString::number(resultCount));
        break;
    case 1:
        m_iCompleteStatus = 1;
        m_pUi->m_pLabelResult->setStyleSheet(QStringLiteral("color:#da4236;"));
        m_pUi->m_pLabelResult->setText(tr("Failure"));
        break;
    case 2:
        m_iCompleteStatus = 2;
        m_pUi->m_pLabelResult->setStyleSheet(QStringLiteral("color:#c1c1c1;"));
        m_pUi->m_pLabelResult->setText(QString::number(percent) + tr("% ") + tr("Stopped"));
        m_pUi->m_pLabelSearchResultData->setText(QString::number(resultCount));
        break;
    default:
        m_iCompleteStatus = 3;
        m_pUi->m_pProgressBar->show();
        // The result label spans the progress bar's cells, which it takes over once the task has ended.
        m_pUi->m_pLabelResult->hide();
        m_pUi->m_pLabelSearchResult->hide();
        m_pUi->m_pLabelSearchResultData->hide();
        break;
    }
}
} // namespace Tessel
