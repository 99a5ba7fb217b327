/*
 * Fetches the pictures of the ticked rows from a copy of a log table and writes them into a folder
 * on a worker thread. ExportWithChase, on the caller's thread, copies the table, lets the caller
 * connect its signals, starts the thread and returns when it has ended. Meanwhile run walks the
 * rows and ExportRow picks one of three sources from the row's data. Each source downloads a
 * buffer, hands it to Write and then releases it. A failure does not stop the loop: it lands in
 * m_iFirst and m_iSecond, where a later one overwrites it, and the pair leaves with the end
 * signal.
 */
#include "ui/LocalLog/ExportPictureThread.h"

#include "logical/Alarm/Internal/AlarmPictrueHelper.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/InterfaceSet.h"
#include "logical/Local/PictureStorage.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QStandardItem>

#include <cstring>
#include <memory>

using namespace Tessel;

namespace
{
// The storage server ID that sends a row to ExportFromCamera. It is held as unsigned, 4294967097,
// because ExportRow compares it with a value read through toUInt.
constexpr unsigned int kCameraStorage = static_cast<unsigned int>(-199);
constexpr int kCloudCategory = 100;
// Second half of the result pair when ExportFromCloud finds no camera; the first half is 0 then.
constexpr int kNoCameraCode = 207;

// The text as the toolkit's 8-bit encoding has it, up to its first zero byte.
std::string Local8Bit(const QString& text)
{
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text);
    return std::string(bytes.c_str());
}

// The first of the "##"-joined picture URLs.
std::string FirstUrl(const QString& urls)
{
    const QString latin = QString::fromLatin1(Local8Bit(urls).c_str());
    // "a##b" gives "a", and a text without "##" comes back whole. An empty text gives an empty
    // string, on which the download methods skip the row.
    const QString first = latin.split(QStringLiteral("##"), Qt::KeepEmptyParts, Qt::CaseSensitive).value(0);
    return first.toLatin1().toStdString();
}

// A name part that cannot leave the folder: no separator, no control character, no "..".
QString SafeNamePart(QString text)
{
    for (QChar& c : text)
    {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
        {
            c = QLatin1Char('_');
        }
    }
    // One pass is not enough, since a replacement can leave a new pair: "a...b" becomes "a_..b"
    // and then "a__.b". Each replacement removes a dot, so the loop ends.
    while (text.contains(QStringLiteral("..")))
    {
        text.replace(QStringLiteral(".."), QStringLiteral("_."));
    }
    return text;
}

// A cell without an item gives an invalid QVariant, which reads as 0 or as an empty text. A row
// without an item in column 0 therefore counts as not ticked.
QVariant CellData(OxelGUIToolkit::CTreeViewModel& model, int row, int column, int role)
{
    const QStandardItem* item = model.GetItem(model.index(row, column));
    return item != nullptr ? item->data(role) : QVariant();
}
} // namespace

CExportPictureThread::CExportPictureThread() : QThread(nullptr) {}

CExportPictureThread::~CExportPictureThread()
{
    // Qt does not allow a running QThread to be destroyed, and run still uses the members.
    wait();
}

QString CExportPictureThread::PictureFileName(const QString& baseName, int row)
{
    QString name = baseName;
    // These characters are dropped, not replaced, so this must come before SafeNamePart, which
    // would turn a line break into "_". With row 5, "10:20:30Door/1_2" becomes
    // "102030Door_1_25.png"; the row number keeps rows with the same base name apart.
    name.remove(QLatin1Char('-')).remove(QLatin1Char(':')).remove(QLatin1Char('\n'));
    return SafeNamePart(name) + QString::number(row) + QStringLiteral(".png");
}

void CExportPictureThread::ExportWithChase(QWidget* owner, const QString& folder, const QAbstractItemModel& table,
                                           const QVector<int>& roles, const Hookup& hookup)
{
    OxelGUIToolkit::CChaseDialog chase(owner, ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif",
                                       tr("Writing..."), false);
    // The worker reads this copy, so the view's own model stays with the caller's thread. It is
    // declared before the thread and so is destroyed after it.
    const std::unique_ptr<OxelGUIToolkit::CTreeViewModel> copy(LogFile::CopyTable(table, roles));
    CExportPictureThread thread;
    thread.m_strFolder = folder;
    thread.m_pModel = copy.get();
    // The connections must exist before start, or a short export could send its end signal with
    // nobody listening.
    hookup(chase, thread);
    thread.start();
    // With few or no ticked rows the thread may already be done, and then there is nothing to wait
    // for in the dialog.
    if (thread.isRunning())
    {
        chase.exec();
    }
    // A memory warning may have closed the dialog while the thread still reads the copy.
    thread.wait();
}

void CExportPictureThread::ShowResult(QWidget* owner, int first, int second)
{
    if (first == 0 && second == 0)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Download picture successful."), owner);
        return;
    }
    // Without the controller the message is still shown, only without the reason text.
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const QString reason = facade != nullptr ? facade->GetErrorInfoByCode(first, second) : QString();
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        tr("One or more picture download failed.") + reason, owner);
}

void CExportPictureThread::run()
{
    // The pair is cleared once per run, not per row, so a row that succeeds does not wipe out the
    // failure of an earlier one.
    m_iFirst = 0;
    m_iSecond = 0;
    for (int row = 0; m_pModel != nullptr && row < m_pModel->rowCount(); ++row)
    {
        if (CellData(*m_pModel, row, 0, LogRole::CheckState).toInt() != Qt::Checked)
        {
            continue;
        }
        ExportRow(row);
    }
    // Sent on each run, also when there is no model or no ticked row; the pair is (0, 0) then.
    emit SignalSendExportPictureOver(m_iFirst, m_iSecond);
}

void CExportPictureThread::ExportRow(int row)
{
    // Column 10 carries the data that says where the picture lies. If it has no picture URL, the
    // row is read by the face-comparison layout, whose data sits in column 1.
    const QModelIndex action = m_pModel->index(row, 10);
    if (!action.isValid() || !action.data(LogRole::PictureUrl).isValid())
    {
        // A face-comparison row: its pictures lie on the storage server named in its picture column.
        const QVariant guid = CellData(*m_pModel, row, 1, LogRole::StorageServerGUID);
        const QVariant url = CellData(*m_pModel, row, 1, LogRole::PictureUrl1);
        if (!guid.isValid() || !url.isValid())
        {
            return;
        }
        const QString baseName = CellData(*m_pModel, row, 3, Qt::DisplayRole).toString() + "_" +
                                 CellData(*m_pModel, row, 4, Qt::DisplayRole).toString();
        ExportFromStorageServer(row, baseName, guid.toString().toStdString(), Local8Bit(url.toString()));
        return;
    }
    // Columns 4 and 7, an underscore and column 0: "A", "B" and "7" give "AB_7". PictureFileName
    // cleans the result later.
    const QString baseName = CellData(*m_pModel, row, 4, Qt::DisplayRole).toString() +
                             CellData(*m_pModel, row, 7, Qt::DisplayRole).toString() + "_" +
                             CellData(*m_pModel, row, 0, Qt::DisplayRole).toString();
    const unsigned int elementID = action.data(LogRole::ElementID).toUInt();
    const int category = action.data(LogRole::DeviceCategory).toInt();
    const unsigned int storageServerID = action.data(LogRole::StorageServerID).toUInt();
    const QString guid = action.data(LogRole::StorageServerGUID).toString();
    const QString urls = action.data(LogRole::PictureUrl).toString();
    // The order decides: the camera mark wins over a storage server GUID, and the GUID wins over
    // the cloud category. A row that matches none of them is passed over and leaves the result
    // pair as it was.
    if (storageServerID == kCameraStorage)
    {
        ExportFromCamera(row, baseName, elementID, FirstUrl(urls));
    }
    else if (!guid.isEmpty())
    {
        ExportFromStorageServer(row, baseName, guid.toStdString(), FirstUrl(urls));
    }
    else if (category == kCloudCategory)
    {
        // The cloud gets the whole URL text, while the other two sources get only the part before
        // the first "##".
        ExportFromCloud(row, baseName, elementID, urls);
    }
}

void CExportPictureThread::ExportFromCamera(int row, const QString& baseName, unsigned int elementID,
                                            const std::string& url)
{
    tessel::CGroupManager::CameraRef camera =
        Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindCameraByID(elementID);
    if (camera == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct device;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, camera->GetUserID()) ||
        url.empty())
    {
        return;
    }
    unsigned char* data = nullptr;
    unsigned int size = 0;
    if (!tessel::AlarmPictrueHelper::DownloadPictureFromDevice(data, size, device.stDetail.stLoginParam, url))
    {
        m_iFirst = 1;
        return;
    }
    // Write uses the buffer only during the call, so it can be released right after, whether or
    // not the file was written.
    Write(data, size, baseName, row);
    tessel::AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
}

void CExportPictureThread::ExportFromStorageServer(int row, const QString& baseName, const std::string& guid,
                                                   const std::string& url)
{
    tessel::AbstractNorvDeviceStruct server;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid) ||
        url.empty())
    {
        return;
    }
    tessel::CPictureStorage* storage = Tamber::CSingleton<tessel::CPictureStorage>::Instance();
    unsigned char* data = nullptr;
    unsigned int size = 0;
    // Success is 0 here, whereas the camera and cloud downloads return true for success.
    if (storage->DownloadPicFromStorageServer(data, size, server.iUserID, url) != 0)
    {
        m_iFirst = 1;
        return;
    }
    Write(data, size, baseName, row);
    // The storage finds the buffer by URL, not by pointer, so this must be the same string that
    // was given to the download.
    storage->FreeDownloadPicBuffer(url);
}

void CExportPictureThread::ExportFromCloud(int row, const QString& baseName, unsigned int elementID,
                                           const QString& urls)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::ICamera* camera = facade != nullptr ? facade->GetICameraByID(elementID) : nullptr;
    if (camera == nullptr)
    {
        m_iFirst = 0;
        m_iSecond = kNoCameraCode;
        return;
    }
    tessel::AbstractQueltChannelStruct channel;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractQueltChannelStructByID(
            channel, camera->GetChannelID()))
    {
        return;
    }
    const std::string url = Local8Bit(urls);
    if (url.empty())
    {
        return;
    }
    unsigned char* data = nullptr;
    unsigned int size = 0;
    if (!tessel::AlarmPictrueHelper::DownloadPictureFromQuelt(data, size, url, channel.strSN,
                                                              channel.strPictureDecryptKey))
    {
        // The error is read before the buffer is released, because a further call could replace
        // the last error.
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        m_iFirst = error.module;
        m_iSecond = error.code;
        tessel::AlarmPictrueHelper::FreeQueltPicBuffer(data);
        return;
    }
    Write(data, size, baseName, row);
    tessel::AlarmPictrueHelper::FreeQueltPicBuffer(data);
}

void CExportPictureThread::Write(unsigned char* data, unsigned int size, const QString& baseName, int row)
{
    const QString path = m_strFolder + PictureFileName(baseName, row);
    // The name is made safe above; the folder check keeps any other trick out as well.
    const QString folder = QDir::cleanPath(QFileInfo(m_strFolder + QStringLiteral(".")).absoluteFilePath());
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != folder)
    {
        m_iFirst = 0;
        m_iSecond = 3;
        return;
    }
    const std::string target = OxelGUIToolkit::ConvertFromUnicode(path);
    if (!Tamber::CSingleton<tessel::CPictureStorage>::Instance()->WritePicture(data, size, target.c_str(),
                                                                               target.c_str(), false))
    {
        // Read straight after the failed write, before another call can change the last error.
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        m_iFirst = error.module;
        m_iSecond = error.code;
    }
}
