#pragma once

#include <Vistrel/BaseDBExportImpl.h>

#include <QString>
#include <QStringList>

namespace tessel
{
// Writes the client's local data (without "Local") into one zip archive whose entries lie under one folder,
// "<archive name>.<number>/", which is staged in the client's own temporary folder (DBArchiveTool::StagingFolder).
// Run by the controller's export operation for the system menu and the backup.
class CDBExportImpl : public Vistrel::CBaseDBExportImpl
{
public:
    CDBExportImpl() = default;
    ~CDBExportImpl() override = default;

    void SetExportedFile(const QString& path) override;
    // The password that seals the key file (DESetup.xml) in the archive. Without one the key file is left out:
    // the archive's encrypted data can then be read only where its key file is.
    void SetKeyPassword(const QString& password) { m_strKeyPassword = password; }
    // False on failure, with last error module 0, code 52. The archive is written under a name of its
    // own and renamed over the target only once complete, so a failed export keeps the earlier one.
    bool Export() override;
    // Always empty: failures are reported through the last error.
    QString GetLastErrorMsg() const override { return m_strErrorMsg; }

    // Copies the folder tree of source into destination, replacing files of the same name; each copied file's
    // destination path is appended to copied. False at the first file or folder that cannot be copied.
    bool CopyDirectoryFiles(QStringList& copied, const QString& source, const QString& destination);

private:
    // The steps of Export once the temporary folder (ending in '/') exists; the caller removes it.
    bool FillFolder(const QString& folder);
    bool WriteArchive(const QString& folder);
    // Renames the written archive over the target; across file systems through a copy beside the target.
    static bool MoveInPlace(const QString& part, const QString& target);
    bool WriteSealedKey(const QString& source, const QString& destination) const;

    QString m_strExportedFile;
    QString m_strErrorMsg;
    QString m_strKeyPassword;
};
} // namespace tessel
