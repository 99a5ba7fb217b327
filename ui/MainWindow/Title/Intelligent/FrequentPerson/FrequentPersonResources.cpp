#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FrequentPersonResources.h"

#include <QtCore/QtGlobal>

static void InitFrequentPersonQrc()
{
    Q_INIT_RESOURCE(FrequentPerson);
}

namespace Tessel
{
void InitFrequentPersonResources()
{
    static const bool done = []
    {
        InitFrequentPersonQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
