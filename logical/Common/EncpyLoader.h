#pragma once
// The key configuration of this installation, handed to the device library's local configuration: a table
// of key solutions, one of which "config2.xml" selects. The key bytes are settings of the installation
// (Provisioning.ini, group "EncpyKey"); a solution whose key is not provisioned has no entry.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <map>

namespace Tamber
{
template <class T> class CSingleton;
}

namespace tessel
{
struct EncpyKeyStruct
{
    int mode = 0;
    QByteArray key;
};

class EncpyLoader
{
public:
    static EncpyLoader* Instance();

    // Selects the solution that the file's first acceptable "EP_SOLUTION" child names; false and solution 0
    // when the file does not load or names none.
    bool LoadKeyXml(const QString& path);
    // The selected solution's entry; mode 0 and no key when the table has none.
    EncpyKeyStruct GetKeyConfig() const;
    // Empties the table; the selection stays.
    void Clear();

private:
    // Made once, on first use, by the base services' singleton (which tests can reset).
    friend class Tamber::CSingleton<EncpyLoader>;
    EncpyLoader();

    std::map<int, EncpyKeyStruct> m_table;
    int m_solution = 0;
};
} // namespace tessel
