#pragma once

#include <Vistrel/BaseDBImportImpl.h>
#include <Vistrel/DBImportImplHelper.h>
#include <Vistrel/DirFileImportImplHelper.h>
#include <Vistrel/ProfileImportImplHelper.h>

#include <QString>
#include <QStringList>

namespace tessel
{
// Takes local data over from a file the operator chose: an exported archive (".zip"), or a database of an
// earlier version (".db", ".mdb"). What it takes over is staged for the next start; the running databases stay
// open. Run by the controller's import operation for the system menu.
class CDBImportImpl : public Vistrel::CBaseDBImportImpl,
                      public Vistrel::CDBImportImplHelper,
                      public Vistrel::CProfileImportImplHelper,
                      public Vistrel::CDirFileImportImplHelper
{
public:
    // An archive that declares more than this is refused: a client's configuration is far smaller.
    static constexpr qint64 kMaxExtractedBytes = 2LL * 1024 * 1024 * 1024;

    // The key file an archive carried, once Import has looked.
    enum class KeyFile
    {
        None,            // none: its encrypted data can be read only where its own key file is
        Clear,           // in clear, as earlier versions wrote it
        Sealed,          // sealed, and the password opened it
        PasswordNeeded,  // sealed, and no password was given: nothing was taken over
        PasswordRefused, // sealed, and the password does not open it: nothing was taken over
    };

    CDBImportImpl() = default;
    ~CDBImportImpl() override = default;

    void SetImportedFile(const QString& path) override;
    // The password that opens a sealed key file in the archive.
    void SetKeyPassword(const QString& password) { m_strKeyPassword = password; }
    KeyFile GetKeyFile() const { return m_eKeyFile; }
    // The most an archive may unpack to, in bytes (kMaxExtractedBytes unless changed).
    void SetExtractionLimit(qint64 bytes) { m_iExtractionLimit = bytes; }
    // True when something was taken over; otherwise GetLastErrorMsg says why in words for the operator (empty
    // for an empty path or a temporary path that is too long, which set the last error instead).
    bool Import() override;
    QString GetLastErrorMsg() const override { return m_strErrorMsg; }

    // 1 when the file was taken over as the database its name gives, 0 when that failed, -1 when the name is
    // no database of the system or of a plug-in.
    int ImportDB2x(const QString& path);
    // Stages the file as "maintain/StorageSvr.db" of the application folder.
    bool ImporteStorageSvrDB(const QString& path);

private:
    bool ImportArchive(const QString& archive);
    // A fresh temporary folder in the staging folder, created here. False when none could be made (the error text
    // is left empty for a path that is too long).
    bool MakeTempFolder(const QString& archive, QString& folder);
    // Reads the entry names of the archive (its link in folder) and the total size they declare; false (with
    // the reason) when it cannot be read, an entry would leave the extraction folder or is a link.
    bool ReadListing(const QString& archive, const QString& folder, QStringList& names, qint64& declared);
    // False (with the reason) when declared is more than the limit or than the free space of folder.
    bool CheckRoom(const QString& folder, qint64 declared);
    // Extracts the entries one by one, none allowed to write more than what the declared total leaves; false
    // (with the reason) at the first that fails.
    bool ExtractEntries(const QString& archive, const QString& folder, const QStringList& names, qint64 declared);
    // The files below folder, depth first in name order; false at a link or an entry that leaves it.
    bool CollectFiles(const QString& folder, QStringList& files) const;
    // Imports one file by the dispatch table: 1 taken over, 0 failed, -1 skipped.
    int Dispatch(const QString& path);
    // Opens the sealed key files among files before anything is taken over, each replaced in the list by its
    // clear form written into folder; false (with the reason) when one is not opened.
    bool OpenSealedKeys(QStringList& files, const QString& folder);

    QString m_strImportedFile;
    QString m_strErrorMsg;
    QString m_strKeyPassword;
    KeyFile m_eKeyFile = KeyFile::None;
    qint64 m_iExtractionLimit = kMaxExtractedBytes;
};
} // namespace tessel
