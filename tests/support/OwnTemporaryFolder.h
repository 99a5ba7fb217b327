// A temporary folder of the case's own, made the process's temporary folder (TMPDIR) for the case's length.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>

namespace tessel::test
{
// Qt keys its system segments by files in the temporary folder, and programs the case starts inherit it: a folder
// of the case's own keeps them apart from other runs on the machine.
class COwnTemporaryFolder
{
public:
    COwnTemporaryFolder()
        : m_hadPrevious(qEnvironmentVariableIsSet("TMPDIR")), m_previous(qgetenv("TMPDIR"))
    {
        if (m_folder.isValid())
        {
            qputenv("TMPDIR", m_folder.path().toLocal8Bit());
        }
    }
    ~COwnTemporaryFolder()
    {
        if (m_hadPrevious)
        {
            qputenv("TMPDIR", m_previous);
        }
        else
        {
            qunsetenv("TMPDIR");
        }
    }
    COwnTemporaryFolder(const COwnTemporaryFolder&) = delete;
    COwnTemporaryFolder& operator=(const COwnTemporaryFolder&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

private:
    const bool m_hadPrevious;
    const QByteArray m_previous;
    // Made before TMPDIR points into it, removed after TMPDIR is back.
    QTemporaryDir m_folder;
};
} // namespace tessel::test
