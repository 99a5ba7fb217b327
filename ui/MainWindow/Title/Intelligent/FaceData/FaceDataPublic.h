#pragma once
// Person attributes of the face windows: the native-place names by province and city code. The table and
// its look-ups live in the logic layer, which the face comparison alarms also read; the combo-box
// operations come with the face windows.

#include "logical/Common/ProvinceCityMap.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class QWidget;

namespace Tessel
{
class CFaceDataPublic : public QObject
{
    Q_OBJECT

public:
    explicit CFaceDataPublic(QWidget* parent = nullptr);

    // Rebuilds the table in the interface language of the moment; the look-ups answer empty before.
    void InitProvinceCityMap();
    // Empty for code 100 (not specified) and for a code the table does not hold.
    QString GetProvinceName(int provinceCode) const;
    QString GetCityName(int provinceCode, int cityCode) const;
    QString GetLocalName(int provinceCode, int cityCode) const;

private:
    tessel::CProvinceCityMap m_provinceCityMap;
};
} // namespace Tessel
