#pragma once
// The frequent-person search manager, in its least form until the frequent-person pages come: it asks no device
// and every search fails with "not supported", so no caller ever shows details it did not get.

#include <Rekmo/SearchHFPDImageFile.h>

#include <QtCore/QObject>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractDevice;
class ICamera;

class CHFPDSearchManager : public QObject
{
    Q_OBJECT

public:
    // The device library's "not supported": what every search answers until devices are asked.
    static constexpr unsigned int kNotSupported = 23;

    explicit CHFPDSearchManager(QObject* parent = nullptr);

    // Blocks until the device answers; true with the details, else false with the device library's error code.
    bool SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string recordIndex, unsigned int& errorCode,
                              const tessel::IAbstractDevice* device);
    std::vector<Rekmo::SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
};
} // namespace tessel
