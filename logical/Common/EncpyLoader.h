#pragma once
// The key configuration of this installation, handed to the device library's local configuration.
// The built-in table of key solutions and their selection through "config2.xml" come with the application
// start-up work; until then the loader answers solution 0: mode 0 and no key.

#include <QByteArray>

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
    EncpyKeyStruct GetKeyConfig() const;

private:
    EncpyLoader() = default;
};
} // namespace tessel
