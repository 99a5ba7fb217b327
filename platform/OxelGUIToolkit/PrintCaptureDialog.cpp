/*
 * Shows a picture with a name and a time under it and prints the three as one small HTML page. The
 * setters only store strings, and LoadPrint copies them into the labels, so it has to run after
 * the setters. OnPrint works from the stored strings, not the labels, and reads the picture file
 * again.
 */
#include <OxelGUIToolkit/PrintCaptureDialog.h>
#include <OxelGUIToolkit/PrintManager.h>

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace
{
constexpr int kPreviewWidth = 380;
constexpr int kPreviewHeight = 260;
} // namespace

namespace OxelGUIToolkit
{
CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pNameLabel(new QLabel(GetSetUpUiWidget())),
      m_pTimeLabel(new QLabel(GetSetUpUiWidget())), m_pPictureLabel(new QLabel(GetSetUpUiWidget()))
{
    SetTitle(tr("Print"));
    // Plain text keeps angle brackets in a name from being shown as markup.
    m_pNameLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel->setTextFormat(Qt::PlainText);
    m_pPictureLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->addWidget(m_pPictureLabel);
    layout->addWidget(m_pNameLabel);
    layout->addWidget(m_pTimeLabel);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnPrint()));
}

void CPrintCaptureDialog::SetName(const QString& name)
{
    m_strName = name;
}

void CPrintCaptureDialog::SetPixmapPath(const QString& path)
{
    m_strPixmapPath = path;
}

void CPrintCaptureDialog::SetTime(const QString& time)
{
    m_strTime = time;
}

bool CPrintCaptureDialog::LoadPrint()
{
    m_pNameLabel->setText(m_strName);
    m_pTimeLabel->setText(m_strTime);
    const QPixmap picture(m_strPixmapPath);
    if (picture.isNull())
    {
        m_pPictureLabel->clear();
        return false;
    }
    // Fits the picture inside 380 by 260 without distortion: 760 by 400 becomes 380 by 200.
    m_pPictureLabel->setPixmap(picture.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio));
    return true;
}

void CPrintCaptureDialog::OnPrint()
{
    QTextEdit page;
    const QImage picture(m_strPixmapPath);
    // One arg call fills both places in a single pass, so a "%2" inside the name is not replaced
    // by the time.
    page.setHtml(QStringLiteral("<img src=\"capture\"/><p>%1</p><p>%2</p>")
                     .arg(m_strName.toHtmlEscaped(), m_strTime.toHtmlEscaped()));
    // The resource's name must equal the img source above, or the page has no picture.
    page.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("capture")), picture);
    CPrintManager printer(this);
    // After a cancelled print the dialog stays open for another try.
    if (printer.Print(&page))
    {
        accept();
    }
}
} // namespace OxelGUIToolkit
