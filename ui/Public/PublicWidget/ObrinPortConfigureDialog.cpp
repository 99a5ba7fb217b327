#include "ui/Public/PublicWidget/ObrinPortConfigureDialog.h"

#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/OxelApplication/PortDialogSupport.h"

#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "ui_ObrinPortConfigureDialog.h"

#include <algorithm>

namespace Tessel
{
namespace
{
const int kWidth = 324;
const int kHeight = 240;
const int kLowestPort = 2000;
const int kHighestPort = 65535;

// The operator goes on typing in the field that was refused.
void ShowAtEdit(QWidget& edit, const QString& text)
{
    edit.setFocus();
    OxelGUIToolkit::CToolTip::ShowText(edit.mapToGlobal(QPoint(0, 0)), text, nullptr);
}
} // namespace

CObrinPortConfigureDialog::CObrinPortConfigureDialog(const QString& cmsPort, const QString& amsPort,
                                                     const QString& cmsProcess, const QString& amsProcess,
                                                     QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CObrinPortConfigureDialogUi>())
{
    const QString title = tr("Obrin Port Configure");
    m_pUi->setupUi(GetSetUpUiWidget());
    ShowInformation(cmsPort, amsPort, cmsProcess, amsProcess);
    m_pUi->labelCMS->setText(tr("Obrin CMS Port") + ":");
    m_pUi->labelAMS->setText(tr("Obrin AMS Port") + ":");
    // In the fixed width the layout would cut the captions as much as the edits; the edits give up the room.
    for (QLabel* label : {m_pUi->labelCMS, m_pUi->labelAMS})
    {
        label->ensurePolished();
        label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
    }
    const QString toolTip = tr("Port numbers range from 2000 to 65535.");
    // The AMS edit first, so that the CMS edit ends with the focus.
    PortDialogSupport::SetUp(*this, *m_pUi->m_pLineEditAMSPort, title, amsPort, kHighestPort, toolTip);
    PortDialogSupport::SetUp(*this, *m_pUi->m_pLineEditCMSPort, title, cmsPort, kHighestPort, toolTip);
    setFixedSize(kWidth, kHeight);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()), Qt::AutoConnection);
}

CObrinPortConfigureDialog::~CObrinPortConfigureDialog() = default;

void CObrinPortConfigureDialog::ShowInformation(const QString& cmsPort, const QString& amsPort,
                                                const QString& cmsProcess, const QString& amsProcess)
{
    const QString sentence = tr("The %1 port is the process of %2 occupation, please configure.");
    QString text;
    if (!cmsProcess.isEmpty())
    {
        text += sentence.arg(cmsPort, cmsProcess) + "\n";
    }
    if (!amsProcess.isEmpty())
    {
        text += sentence.arg(amsPort, amsProcess);
    }
    // Plain: a process chooses its own name, and the line break must stay one.
    m_pUi->textBrowser->setPlainText(text);
}

QString CObrinPortConfigureDialog::GetObrinCMSPortString() const
{
    return m_pUi->m_pLineEditCMSPort->text().trimmed();
}

QString CObrinPortConfigureDialog::GetObrinAMSPortString() const
{
    return m_pUi->m_pLineEditAMSPort->text().trimmed();
}

void CObrinPortConfigureDialog::OnOKBtnClicked()
{
    const QString cmsText = GetObrinCMSPortString();
    const QString amsText = GetObrinAMSPortString();
    const auto inRange = [](const QString& text)
    {
        const int port = text.toInt(nullptr, 10);
        return port >= kLowestPort && port <= kHighestPort;
    };
    const struct
    {
        const QString& text;
        QWidget& edit;
    } edits[] = {{cmsText, *m_pUi->m_pLineEditCMSPort}, {amsText, *m_pUi->m_pLineEditAMSPort}};
    for (const auto& edit : edits)
    {
        if (edit.text.isEmpty())
        {
            ShowAtEdit(edit.edit, tr("The port number can not be empty."));
            return;
        }
        if (!inRange(edit.text))
        {
            ShowAtEdit(edit.edit, tr("Port numbers range from 2000 to 65535."));
            return;
        }
    }
    // By value: "03000" and "3000" are one port.
    if (cmsText.toInt(nullptr, 10) == amsText.toInt(nullptr, 10))
    {
        m_pUi->textBrowser->setPlainText(tr("ObrinCMSPort conflicts with ObrinAMSPort, please configure."));
        return;
    }
    QString cmsProcess;
    QString amsProcess;
    const bool cmsUsed = IsPortUsed(cmsText.toUInt(nullptr, 10), cmsProcess);
    const bool amsUsed = IsPortUsed(amsText.toUInt(nullptr, 10), amsProcess);
    if (cmsUsed || amsUsed)
    {
        ShowInformation(cmsText, amsText, cmsProcess, amsProcess);
        return;
    }
    accept();
}

void CObrinPortConfigureDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        break;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
        break;
    }
}
} // namespace Tessel
