#include "ui/LocalLog/LoadKelvaLogFile.h"

#include "ui_CLoadKelvaLogFileUi.h"

#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "ui/LocalLog/KelvaLogModel.h"
#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include <PluginAPI/Local/PictureFileStruct.h>
#include <PluginAPI/Local/VideoFileStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtXml/QDomDocument>

namespace
{
constexpr unsigned int kNoFile = 0xFFFFFFFF;
constexpr int kPreviewSnapshotLogType = 900;
constexpr int kColumns = 9;
// The list's roles of an action picture and its text.
constexpr int kActionPictureRole = 436;
constexpr int kActionTextRole = 466;

// A missing ID is none, never file 0.
unsigned int FileID(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    return value.isValid() ? value.toUInt() : kNoFile;
}
} // namespace

LoadKelvaLogFile::LoadKelvaLogFile(QWidget* parent) : CBaseDialog(parent), m_pUi(new Ui_CLoadKelvaLogFileUi)
{
    Tessel::InitLocalLogResources();
    resize(800, 600);
    SetCloseBtnVisible(true);
    SetTitle(tr("Log File"));
    // Not a pop-up here: under X11 a pop-up grabs the pointer and closes at any click outside it, also under its
    // own path chooser.
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pModel = new CKelvaLogModel(this);
    m_pUi->pMutiPageWidget->SetBaseInformation(m_pModel, 1, 2);
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetTitle(tr("Open Log File"));
    m_pUi->pCBox->SetFilter(QStringLiteral("Log Files (*.xml)"));
    // A new path put in front of the shown one moves the shown one's index too: that is no new choice.
    connect(m_pUi->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index)
            {
                const QString path = m_pUi->pCBox->itemText(index);
                if (path != m_strPath)
                {
                    OnComboBoxChanged(path);
                }
            });
    m_pUi->pMutiPageWidget->setAcceptDrops(true);
    // The list shows a file; a double click opens no editor on a cell.
    m_pUi->pMutiPageWidget->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
}

void LoadKelvaLogFile::ShowRefusal(const QString& reason)
{
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(QObject::tr("Error"), reason, this, QPixmap());
}

LoadKelvaLogFile::~LoadKelvaLogFile()
{
    delete m_pUi;
}

void LoadKelvaLogFile::OnComboBoxChanged(const QString& path)
{
    if (path.isEmpty())
    {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qDebug() << "No file to read...";
        ShowRefusal(tr("%1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        RestorePath();
        return;
    }
    QXmlStreamReader reader(&file);
    bool kinds = false;
    while (!reader.atEnd())
    {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String(Tessel::LogFileNames::kRoot))
        {
            kinds = true;
        }
        if (reader.name() == QLatin1String(Tessel::LogFileNames::kRemoteLog))
        {
            m_pUi->m_plabelLogType->setText(tr("Remote Log"));
            break;
        }
    }
    const bool matched = kinds && reader.name() == QLatin1String(Tessel::LogFileNames::kRemoteLog);
    file.close();
    if (matched)
    {
        LoadRemoteLog(path);
        return;
    }
    ShowRefusal(tr("Log File is not match!") + QLatin1Char('\n') +
                tr("%1 is not a device log exported by Log Search.").arg(QDir::toNativeSeparators(path)));
    RestorePath();
}

void LoadKelvaLogFile::RestorePath()
{
    // A refused file leaves the chooser as it was: the file shown last, without the refused one. Queued, since the
    // chooser sets the chosen path as its text only after it told the change.
    const QString refused = m_pUi->pCBox->currentText();
    QMetaObject::invokeMethod(
        this, [this, refused] { RestorePath(refused); }, Qt::QueuedConnection);
}

void LoadKelvaLogFile::RestorePath(const QString& refused)
{
    const QSignalBlocker blocker(m_pUi->pCBox);
    if (refused != m_strPath)
    {
        const int at = m_pUi->pCBox->findText(refused);
        if (at >= 0)
        {
            m_pUi->pCBox->removeItem(at);
        }
    }
    if (m_strPath.isEmpty())
    {
        m_pUi->pCBox->setCurrentIndex(-1);
        m_pUi->pCBox->clearEditText();
        return;
    }
    int shown = m_pUi->pCBox->findText(m_strPath);
    if (shown < 0)
    {
        m_pUi->pCBox->insertItem(0, m_strPath);
        shown = 0;
    }
    m_pUi->pCBox->setCurrentIndex(shown);
    m_pUi->pCBox->setEditText(m_strPath);
}

void LoadKelvaLogFile::LoadRemoteLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qDebug() << "No file to read...";
        ShowRefusal(tr("%1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        RestorePath();
        return;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &message, &line, &column))
    {
        qDebug() << "Error: setContent error at line " << line << ", "
                 << "Column " << column << ": " << message;
        file.close();
        ShowRefusal(tr("%1 is damaged or cut short: none of its entries could be read.")
                        .arg(QDir::toNativeSeparators(path)));
        RestorePath();
        return;
    }
    file.close();
    static const QStringList names{"OperationTime",     "MajorType",   "MinorType",  "RemoteOperator",
                                   "LocalOperator",     "RemoteHostAddress", "ChannelName", "AlarmInName"};
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.firstChild())
    {
        if (!node.isElement() || node.toElement().tagName() != QLatin1String(Tessel::LogFileNames::kLogs))
        {
            continue;
        }
        for (QDomElement log = node.firstChildElement(Tessel::LogFileNames::kLog); !log.isNull();
             log = log.nextSiblingElement(Tessel::LogFileNames::kLog))
        {
            auto* row = new OxelGUIToolkit::CTreeViewItem();
            for (int index = 0; index < kColumns; ++index)
            {
                row->SetData(index, QString());
            }
            for (QDomElement field = log.firstChildElement(); !field.isNull(); field = field.nextSiblingElement())
            {
                const int at = names.indexOf(field.tagName());
                if (at >= 0)
                {
                    row->SetData(at, field.text());
                }
                else if (field.tagName() == QLatin1String(Tessel::LogFileNames::kOperation))
                {
                    const QString picture = row->GetData(8, Tessel::LogRole::ActionIcon).toString();
                    if (!picture.isEmpty())
                    {
                        row->SetData(8, QPixmap(picture), kActionPictureRole);
                        row->SetData(8, tr("Preview"), kActionTextRole);
                    }
                }
            }
            rows.append(row);
        }
    }
    m_pUi->pMutiPageWidget->AddTopLevelItems(rows);
    m_strPath = path;
    emit SignalOver();
}

bool LoadKelvaLogFile::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!OxelGUIToolkit::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        for (const QString& file : OxelGUIToolkit::GetDragFiles(drop->mimeData()))
        {
            // The only item becomes the current one, and is loaded even when it is the file shown last.
            {
                const QSignalBlocker blocker(m_pUi->pCBox);
                m_pUi->pCBox->clear();
                m_pUi->pCBox->insertItem(0, QIcon(), file, QVariant());
                m_pUi->pCBox->setCurrentIndex(0);
            }
            OnComboBoxChanged(file);
        }
        drop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(event);
}

void LoadKelvaLogFile::OnClickAction(const QModelIndex& index)
{
    const unsigned int videoID = FileID(index, Tessel::LogRole::VideoFileID);
    const unsigned int pictureID = FileID(index, Tessel::LogRole::PictureFileID);
    tessel::CLocalFile* files = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalFile();
    const auto notExist = [this](const std::string& path)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            OxelGUIToolkit::ConvertToUnicode(path.c_str()) + tr(" is not exist."), this, false, false, false);
    };
    if (videoID != kNoFile)
    {
        tessel::VideoFileStruct record;
        const bool found = files != nullptr && files->FindVideoFile(record, videoID);
        if (!found || !QFileInfo::exists(OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str())))
        {
            notExist(found ? record.FilePath : std::string());
            return;
        }
        QWidget* window = OxelGUIToolkit::GetIndependentWindow(this);
        CBasePlayWnd* player = window != nullptr ? window->findChild<CBasePlayWnd*>() : nullptr;
        if (player == nullptr)
        {
            player = new CBasePlayWnd(window, true);
        }
        player->m_iCameraID = static_cast<int>(index.data(Tessel::LogRole::ElementID).toUInt());
        player->SetPlayFileName(record.FilePath);
        player->OnStartPlay();
        player->show();
        player->On4CifBtnClicked();
    }
    else if (pictureID != kNoFile)
    {
        tessel::PictureFileStruct record;
        const bool found = files != nullptr && files->FindPictureFile(record, pictureID);
        const QString path = OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str());
        if (!found || !QFileInfo::exists(path))
        {
            notExist(found ? record.FilePath : std::string());
            return;
        }
        auto* snapshot = findChild<OxelGUIToolkit::CSnapShotDialog*>();
        if (snapshot == nullptr)
        {
            snapshot = new OxelGUIToolkit::CSnapShotDialog(this);
        }
        snapshot->SetSnapFile(path);
        snapshot->show();
        if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(kPreviewSnapshotLogType));
        }
    }
}
