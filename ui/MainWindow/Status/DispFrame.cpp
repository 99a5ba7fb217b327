#include "ui/MainWindow/Status/DispFrame.h"

#include "ui_DispFrame.h"

CDispFrame::CDispFrame(QWidget* parent) : QFrame(parent, Qt::ToolTip), m_pUi(new Ui::CDispFrame)
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("DispFrame"));
}

CDispFrame::~CDispFrame() = default;

void CDispFrame::ShowStateFrame(const QString& caption, const QString& value)
{
    m_pUi->m_pNameLbl->setText(caption);
    m_pUi->m_pValueLbl->setText(value);
}

QString CDispFrame::GetCaption() const
{
    return m_pUi->m_pNameLbl->text();
}

QString CDispFrame::GetValue() const
{
    return m_pUi->m_pValueLbl->text();
}
