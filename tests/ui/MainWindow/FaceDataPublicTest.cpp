#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
TEST(FaceDataPublicTest, NativePlaceNamesAfterTheTableIsBuilt)
{
    QWidget owner;
    auto* data = new CFaceDataPublic(&owner); // the owner deletes it
    EXPECT_EQ(data->parent(), &owner);
    EXPECT_EQ(data->GetProvinceName(33), QString());
    data->InitProvinceCityMap();
    data->InitProvinceCityMap(); // a rebuild leaves the same table
    EXPECT_EQ(data->GetProvinceName(33), "Zhejiang");
    EXPECT_EQ(data->GetCityName(33, 1), "Hangzhou");
    EXPECT_EQ(data->GetLocalName(13, 1), "HebeiShengShijiazhuang");
    EXPECT_EQ(data->GetProvinceName(100), QString());
    EXPECT_EQ(data->GetCityName(33, 100), QString());
    EXPECT_EQ(data->GetCityName(99, 1), QString());
}
} // namespace
} // namespace Tessel
