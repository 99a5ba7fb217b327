#pragma once
// Writes the face-comparison alarm table as an alarm log file with pictures (XML or CSV) on its own thread: each
// row's pictures are downloaded again from the storage server named in the row and stored in a folder beside
// the file, whose paths the file records. SignalSendWriteOver tells 1 (written, every downloaded picture stored),
// 0 (the file or its picture folder cannot be made) or 2 (a picture not stored, or the file not fully written).

#include <Vistrel/UiDataRole.h>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

class QAbstractItemModel;
class QModelIndex;

class CLogWriteWithPictureThread : public QThread
{
    Q_OBJECT

public:
    CLogWriteWithPictureThread();
    // Waits for the write to end.
    ~CLogWriteWithPictureThread() override;

    // Ends in ".xml" or ".csv".
    QString m_strFilePath;
    QString m_strPicFolderPath;
    QString m_strPicFolderName;
    // Not owned; read on the thread, so nothing else may touch it until the result arrives.
    QAbstractItemModel* m_pModel = nullptr;
    bool m_bCSV = false;
    // Rows whose check state is 0 are left out.
    bool m_bOnlyChecked = false;

    void WriteXML();
    void WriteCSV();
    // Makes the picture folder beside the file (one level); false after SignalSendWriteOver(0).
    bool CreateFolder();
    // Downloads the picture of `role` of the row's column 1 and stores it; the path the file records, empty when
    // there is no picture. `failed` is set when a downloaded picture could not be stored.
    QString GetDownloadPath(const QModelIndex& index, Vistrel::CUiDataRole role, const QString& identifier,
                            bool& failed);

    // Why the last run sent 0 or 2: the path it could not write and the system's reason; empty after a success.
    // Set before the signal is sent.
    QString ErrorText() const { return m_strError; }

signals:
    void SignalSendWriteOver(int result);

protected:
    void run() override;

private:
    // Where the file is written until it is complete.
    QString PartPath();
    // Renames the part file to the file path when all was written, removes what this run wrote otherwise; the
    // code to send (1 or 2).
    int Finish(bool written);
    // Removes the part file, the pictures this run stored and the folder it made.
    void RemoveWritten();

    // The first failure of a run is its reason.
    void Fail(const QString& text);

    QString m_strPartPath;
    QString m_strError;
    QStringList m_listStoredPictures;
    bool m_bMadeFolder = false;
};
