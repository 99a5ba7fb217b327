#pragma once
// Saves the alarm pictures of the ticked rows of a log table into a folder on its own thread: each picture is
// fetched again from where the row says it lies (the camera, a storage server or the cloud service) and written
// unchanged under a name made of the row. SignalSendExportPictureOver carries the last failure as a last-error
// pair (module, code), (0, 0) when nothing failed.

#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <functional>

class QAbstractItemModel;
class QModelIndex;
class QWidget;

namespace OxelGUIToolkit
{
class CChaseDialog;
class CTreeViewModel;
} // namespace OxelGUIToolkit

class CExportPictureThread : public QThread
{
    Q_OBJECT

public:
    CExportPictureThread();
    // Waits for the export to end.
    ~CExportPictureThread() override;

    // The chosen folder followed by a separator.
    QString m_strFolder;
    // Not owned; read on the thread, so nothing else may touch it until the result arrives.
    OxelGUIToolkit::CTreeViewModel* m_pModel = nullptr;

    // The file name of one picture: the base name cleaned for a file name, the row number and ".png".
    static QString PictureFileName(const QString& baseName, int row);

    // The owner ties the wait dialog to its stop signal and the thread's end to its own slot.
    using Hookup = std::function<void(OxelGUIToolkit::CChaseDialog& chase, CExportPictureThread& thread)>;
    // Saves the pictures of the ticked rows of a copy of the table (its columns' texts and the given roles) into the
    // folder (followed by a separator) while a chase dialog over the owner waits; returns once the thread has
    // ended, also when the owner closed the dialog earlier.
    static void ExportWithChase(QWidget* owner, const QString& folder, const QAbstractItemModel& table,
                                const QVector<int>& roles, const Hookup& hookup);
    // Tells the owner at the screen's bottom right whether every picture came.
    static void ShowResult(QWidget* owner, int first, int second);

signals:
    void SignalSendExportPictureOver(int first, int second);

protected:
    void run() override;

private:
    void ExportRow(int row);
    void ExportFromCamera(int row, const QString& baseName, unsigned int elementID, const std::string& url);
    void ExportFromStorageServer(int row, const QString& baseName, const std::string& guid, const std::string& url);
    void ExportFromCloud(int row, const QString& baseName, unsigned int elementID, const QString& urls);
    void Write(unsigned char* data, unsigned int size, const QString& baseName, int row);

    int m_iFirst = 0;
    int m_iSecond = 0;
};
