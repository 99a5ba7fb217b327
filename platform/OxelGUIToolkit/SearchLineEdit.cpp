#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/SearchLineEdit.h>
#include <OxelGUIToolkit/ToolButton.h>

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

namespace OxelGUIToolkit
{
CSearchLineEdit::CSearchLineEdit(QWidget* parent)
    : QWidget(parent), m_pLineEdit(new CLineEdit(this)), m_pSearchBtn(new CToolButton(this))
{
    m_pLineEdit->setObjectName(QStringLiteral("m_pSearchLineEdit"));
    m_pLineEdit->setPlaceholderText(tr("Search"));
    m_pSearchBtn->setObjectName(QStringLiteral("m_pSearchBtn"));
    m_pSearchBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_pSearchBtn->setToolTip(tr("Search"));

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pLineEdit);
    pLayout->addWidget(m_pSearchBtn);

    m_pLineEdit->installEventFilter(this);
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &CSearchLineEdit::SignalFilterChanged);
    connect(m_pLineEdit, &QLineEdit::returnPressed, this, &CSearchLineEdit::SignalSearch);
    connect(m_pSearchBtn, &QToolButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

QString CSearchLineEdit::GetFilterText() const
{
    return m_pLineEdit->text();
}

void CSearchLineEdit::SetFilterText(const QString& text)
{
    m_pLineEdit->setText(text);
}

void CSearchLineEdit::ClearFilterText()
{
    m_pLineEdit->clear();
}

void CSearchLineEdit::SetPlaceholderText(const QString& text)
{
    m_pLineEdit->setPlaceholderText(text);
}

CLineEdit* CSearchLineEdit::GetLineEdit() const
{
    return m_pLineEdit;
}

bool CSearchLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLineEdit && event->type() == QEvent::FocusIn)
    {
        emit SignalFocusIn();
    }
    return QWidget::eventFilter(watched, event);
}
QString CSearchLineEdit::GetCurrentFilterText() const
{
    return GetFilterText();
}

void CSearchLineEdit::SetMaxLineEditLength(int length, QObject* /*owner*/)
{
    m_pLineEdit->setMaxLength(length);
}
} // namespace OxelGUIToolkit
