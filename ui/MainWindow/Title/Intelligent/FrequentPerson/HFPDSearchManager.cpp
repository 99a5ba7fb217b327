#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"

namespace tessel
{
CHFPDSearchManager::CHFPDSearchManager(QObject* parent) : QObject(parent) {}

bool CHFPDSearchManager::SearchHFPDTaskResult(std::vector<tessel::ICamera*>, std::string, unsigned int& errorCode,
                                              const tessel::IAbstractDevice*)
{
    errorCode = kNotSupported;
    return false;
}

std::vector<Rekmo::SearchTaskHFPDDeatilData> CHFPDSearchManager::GetSearchTaskHFPDDetailData() const
{
    return {};
}
} // namespace tessel
