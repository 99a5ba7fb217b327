#pragma once
// Display texts, numbers and filter combo items for the attribute keywords that intelligent devices give
// persons and vehicles ("middleAged", "deepBlue", "yes"). Keywords compare exactly; "unknown" and every
// keyword not listed give an empty text and the number 0. GUI thread only.

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>

namespace OxelGUIToolkit
{
class CComboBox;
}

namespace Tessel
{
class CDataTransPublic : public QObject, public OxelGUIToolkit::CObjectSingleton<CDataTransPublic>
{
    Q_OBJECT
    friend class OxelGUIToolkit::CObjectSingleton<CDataTransPublic>;

public:
    QString GetAgeGroupTrans(std::string keyword);
    QString GetGenderTrans(std::string keyword);
    QString GetGlassTrans(std::string keyword);
    QString GetMaskTrans(std::string keyword);
    QString GetSmileTrans(std::string keyword);
    QString GetJacetColorTrans(std::string keyword);
    QString GetBagTrans(std::string keyword);
    QString GetRideTrans(std::string keyword);
    QString GetVehicleDirectionTrans(std::string keyword);
    QString GetSafeBeltTrans(std::string keyword);
    QString GetSunBoardTrans(std::string keyword);
    QString GetUserPhoneTrans(std::string keyword);
    QString GetBeardTrans(std::string keyword);
    QString GetExpressionTrans(std::string keyword);

    int GetAgeGroupTransIndex(std::string keyword);
    int GetGenderTransIndex(std::string keyword);
    int GetGlassTransIndex(std::string keyword);
    int GetMaskTransIndex(std::string keyword);
    int GetBagTransIndex(std::string keyword);
    int GetExpressionTransIndex(std::string keyword);
    int GetBeardTransIndex(std::string keyword);

    // Each appends its items (translated text, keyword as data) in display order; the first, "All" or
    // "Unknown", carries "unknown". The box is not cleared first.
    void InitAgeGroupComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitGenderComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitTopColorComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitGlassComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitBagComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitRideComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitSmileComboBox(OxelGUIToolkit::CComboBox* comboBox);
    void InitMaskComboBox(OxelGUIToolkit::CComboBox* comboBox);

private:
    explicit CDataTransPublic(QObject* parent);
};

int GetRideTransIndex(std::string keyword);
} // namespace Tessel
