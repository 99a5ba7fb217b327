#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"

#include <QtWidgets/QWidget>

namespace Tessel
{
CFaceDataPublic::CFaceDataPublic(QWidget* parent) : QObject(parent) {}

void CFaceDataPublic::InitProvinceCityMap()
{
    m_provinceCityMap.InitProvinceCityMap();
}

QString CFaceDataPublic::GetProvinceName(int provinceCode) const
{
    return m_provinceCityMap.GetProvinceName(provinceCode);
}

QString CFaceDataPublic::GetCityName(int provinceCode, int cityCode) const
{
    return m_provinceCityMap.GetCityName(provinceCode, cityCode);
}

QString CFaceDataPublic::GetLocalName(int provinceCode, int cityCode) const
{
    return m_provinceCityMap.GetLocalName(provinceCode, cityCode);
}
} // namespace Tessel
