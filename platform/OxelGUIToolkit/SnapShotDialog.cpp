/*
 * Loads a picture, shrinks it to the screen share if needed and fits the dialog to it. The path
 * and title are replaced before loading, so after a failure GetSnapFile names the file asked for,
 * not one that is shown.
 */
#include <OxelGUIToolkit/SnapShotDialog.h>

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace
{
// The viewer never grows past this share of the screen.
constexpr double kScreenShare = 0.8;
} // namespace

namespace OxelGUIToolkit
{
CSnapShotDialog::CSnapShotDialog(QWidget* parent) : CBaseDialog(parent), m_pPicture(new QLabel)
{
    m_pPicture->setTextFormat(Qt::PlainText);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setMinimumSize(320, 180);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_pPicture);
    setModal(false);
}

bool CSnapShotDialog::SetSnapFile(const QString& path)
{
    m_strPath = path;
    SetTitle(QFileInfo(path).fileName());
    QPixmap picture(path);
    if (picture.isNull())
    {
        m_pPicture->setPixmap(QPixmap());
        m_pPicture->setText(tr("The picture cannot be shown."));
        return false;
    }
    // Used only when there is no primary screen to measure.
    QSize limit(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen())
    {
        limit = screen->availableGeometry().size() * kScreenShare;
    }
    // Small pictures keep their size. On an available area of 1920 x 1080 the limit is 1536 x 864,
    // and a 4000 x 3000 picture becomes 1152 x 864.
    if (picture.width() > limit.width() || picture.height() > limit.height())
    {
        picture = picture.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_pPicture->setPixmap(picture);
    adjustSize();
    return true;
}
} // namespace OxelGUIToolkit
