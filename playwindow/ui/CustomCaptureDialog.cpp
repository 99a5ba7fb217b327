/*
 * Shows a snapshot already on disk and settles its final name. SetSnapShotFileInfo hands over the
 * path and file name and fills the preview. Confirming checks the typed text, completes it with
 * the configured extension, renames the file and keeps the result for GetNewPath, while cancelling
 * removes the file. Without a path the dialog is a plain name prompt.
 */
#include "playwindow/ui/CustomCaptureDialog.h"

#include "ui_CustomCaptureDialog.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <string>

namespace OxelPlayWindow
{
namespace
{
constexpr int kPictureWidth = 380;
constexpr int kPictureHeight = 260;

// The name becomes part of a path: nothing in it may lead out of the snapshot's folder.
bool IsPlainFileName(const QString& name)
{
    // Control characters are refused along with both kinds of separator; an empty name passes, so
    // emptiness has to be checked elsewhere.
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) {
                            return c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                                   c.category() == QChar::Other_Control;
                        });
}

// The first local-code-page bytes of the name, at most `room` of them, ending on a whole character.
QString CutToBytes(const std::string& local, std::size_t room)
{
    // Tries the longest prefix first. A cut through a multi-byte character does not convert back
    // to the same bytes: with two-byte characters and a room of 5, the 5-byte prefix fails and the
    // 4-byte one gives two characters.
    for (std::size_t length = std::min(room, local.size()); length > 0; --length)
    {
        const std::string head = local.substr(0, length);
        const QString text = OxelGUIToolkit::ConvertToUnicode(head.c_str());
        if (OxelGUIToolkit::ConvertFromUnicode(text) == head)
        {
            return text;
        }
    }
    return QString();
}

QString SnapshotExtension()
{
    // Without a client controller, or with any picture type but 1, the extension is .jpg.
    const auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr && facade->GetSnapshotPicType() == 1 ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
}
} // namespace

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CCustomCaptureDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->m_pEditName->setFixedSize(379, 28);
    m_pUi->m_pLabelPic->setFixedSize(382, 260);
    m_pUi->m_pLabelPic->setAlignment(Qt::AlignCenter);
    // The designed area is narrower than its labels and the fixed field and picture in wider fonts.
    m_pUi->layoutWidget->resize(m_pUi->layoutWidget->sizeHint().expandedTo(m_pUi->layoutWidget->size()));
    setFixedSize(491, 430);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtnClicked()));
    m_pUi->m_pEditName->setFocus();
}

CCustomCaptureDialog::~CCustomCaptureDialog()
{
    delete m_pUi;
}

void CCustomCaptureDialog::SetLabelName(const QString& text)
{
    m_pUi->labelName->setText(text);
}

void CCustomCaptureDialog::SetText(const QString& text)
{
    m_pUi->m_pEditName->setText(text);
}

QString CCustomCaptureDialog::GetText() const
{
    // Trimmed, so a name of blanks alone counts as empty on confirmation.
    return m_pUi->m_pEditName->text().trimmed();
}

void CCustomCaptureDialog::SetValidator(const QValidator* validator)
{
    // Null leaves the field's present validator in place.
    if (validator != nullptr)
    {
        m_pUi->m_pEditName->SetValidator(validator);
    }
}

// The file name must be the tail of the path, because confirmation cuts its length off the end to
// find the folder. Both are kept even when the picture cannot be read, so renaming and deleting
// still work without a preview.
void CCustomCaptureDialog::SetSnapShotFileInfo(const QString& path, const QString& fileName)
{
    m_strPath = path;
    m_strFileName = fileName;
    const QImage image(path);
    if (image.isNull())
    {
        m_pUi->m_pLabelPic->clear();
        return;
    }
    if (QLayout* layout = m_pUi->layoutWidget->layout())
    {
        layout->activate();
    }
    // Width and height are limited separately, so proportions may change but nothing is enlarged:
    // 1920 x 1080 becomes 380 x 260, and 300 x 200 stays as it is.
    const QImage shown = image.scaled(std::min(image.width(), kPictureWidth), std::min(image.height(), kPictureHeight),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pUi->m_pLabelPic->setPixmap(QPixmap::fromImage(shown));
}

QString CCustomCaptureDialog::GetNewPath() const
{
    return m_strPath;
}

void CCustomCaptureDialog::ShowTip(const QString& text)
{
    OxelGUIToolkit::CToolTip::ShowText(m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0)), text, m_pUi->m_pEditName);
}

// Each refusal shows a tip and leaves the dialog open with the file untouched.
void CCustomCaptureDialog::OnOKBtnClicked()
{
    QString name = GetText();
    if (name.isEmpty())
    {
        ShowTip(tr("Input cannot be empty."));
        return;
    }
    // The limit counts bytes of the local code page: 40 two-byte characters make 80 bytes and are
    // refused.
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(name);
    if (local.size() > static_cast<std::size_t>(kMaxNameBytes))
    {
        ShowTip(tr("Input cannot exceed 64 characters."));
        return;
    }
    const QString extension = SnapshotExtension();
    if (!name.endsWith(extension))
    {
        // Leaves space for the extension within the 64 bytes: a 62-byte name is cut to 60 before
        // the four characters of ".jpg" are added.
        const std::size_t room = static_cast<std::size_t>(kMaxNameBytes - extension.size());
        if (local.size() > room)
        {
            name = CutToBytes(local, room);
        }
        name += extension;
    }
    // No file is attached, so there is nothing to rename; the caller reads the typed name through
    // GetText.
    if (m_strPath.isEmpty())
    {
        accept();
        return;
    }
    // The folder part keeps its separator: "pics/a.jpg" with "a.jpg" leaves "pics/".
    const QString newPath = m_strPath.left(std::max(0, m_strPath.size() - m_strFileName.size())) + name;
    // A name that would lead out of the snapshot's folder is refused as a failed rename is.
    const bool sameFolder =
        IsPlainFileName(name) && QFileInfo(newPath).absolutePath() == QFileInfo(m_strPath).absolutePath();
    // An unchanged path skips the rename, which QFile refuses when the target exists; a name that
    // fails the folder test never reaches the disk.
    if (newPath != m_strPath && (!sameFolder || !QFile::rename(m_strPath, newPath)))
    {
        ShowTip(tr("The file already exists. Please modify your name!"));
        return;
    }
    m_strPath = newPath;
    accept();
}

void CCustomCaptureDialog::OnCancelBtnClicked()
{
    if (!m_strPath.isEmpty() && QFile::exists(m_strPath))
    {
        QFile::remove(m_strPath);
    }
    reject();
}

void CCustomCaptureDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        event->accept();
        return;
    case Qt::Key_Exit:
        // Takes the same way as the cancel button, so the picture is deleted too.
        OnCancelBtnClicked();
        event->accept();
        return;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
        return;
    }
}
} // namespace OxelPlayWindow
