#pragma once

#include <Cravel/FaceDataRecordCfg.h>

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>
#include <string>

namespace Tessel
{
// Uploads one face picture with the record of its person into a face picture library of a device, on a worker
// thread. The caller sets the parameters, starts the thread, waits for it and reads the results.
class CInportFaceDataRecordThread : public QThread
{
    Q_OBJECT

public:
    explicit CInportFaceDataRecordThread(QObject* parent = nullptr);
    ~CInportFaceDataRecordThread() override;

    void SetParams(int loginID, const std::string& libraryID, bool libraryOption);
    // Keeps a copy of the bytes; a null pointer or a count of 0 keeps nothing.
    void SetPicBuffer(char* picture, unsigned int length);
    void SetFaceDataRecordCfg(const Cravel::FaceDataRecordCfg& record);
    // The text of the state with which the device ended a failed upload, empty when it has none.
    QString GetErrorInfo() const;

signals:
    void SignalStop(bool cancelled);

public slots:
    void OnCancelThread();

protected:
    void run() override;

private:
    void FreePicture();

    int m_iLoginID = -1;
    std::string m_strLibraryID;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_iUploadHandle{-1};
    Cravel::FaceDataRecordCfg m_record;

public:
    bool m_bCancelled = false;

private:
    bool m_bLibraryOption = false;
    char* m_pPicture = nullptr;
    unsigned int m_uiPictureLength = 0;

public:
    bool m_bSuccess = false;

private:
    int m_iEndState = 1;

public:
    int m_iLastError = 0;
};
} // namespace Tessel
