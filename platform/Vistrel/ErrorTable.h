#pragma once
// The error texts of the UI data controller, one table by (module, code): module 0 the logic layer, 1 the device
// network library, 6 the portable runtime, 17 the network utilities. The texts are the controller's own choice;
// a pair the table does not hold reads "Unknown error (module %1, code %2).".

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Vistrel
{
class CErrorTable
{
    Q_DECLARE_TR_FUNCTIONS(Vistrel::CErrorTable)

public:
    static constexpr int kModuleLogic = 0;
    static constexpr int kModuleDevice = 1;
    static constexpr int kModuleRuntime = 6;
    static constexpr int kModuleNetUtils = 17;

    static QString Text(int module, int code);
    // Whether the table holds a text of its own for the pair.
    static bool Knows(int module, int code);
};
} // namespace Vistrel
