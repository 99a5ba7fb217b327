#pragma once
// Labels, values and separators of alarm detail lines.

#include "logical/Common/TranslationField.h"

#include <string>

namespace tessel
{
// Every field starts with its built-in text; start-up stores the texts of the interface language once
// (the application's InitTranslation), and from then on the record is only read, without a lock.
struct AlarmDetailsTranslation
{
    AlarmDetailsTranslation();

    // Labels of the face comparison details.
    std::string m_strSimilarity;
    std::string m_strName;
    std::string m_strProvince;
    std::string m_strSpare3; // not filled at start-up
    std::string m_strDateOfBirth;
    std::string m_strIDType;
    std::string m_strIDNo;
    std::string m_strFacePictureLibraryName;
    std::string m_strThreshold;
    std::string m_strAge;
    std::string m_strSpare10; // not filled at start-up
    std::string m_strGender;

    // Person attributes.
    std::string m_strBackpack;
    std::string m_strCarry;
    std::string m_strRide;
    std::string m_strMask;
    std::string m_strHat;
    std::string m_strSleeve;
    std::string m_strShorts;
    std::string m_strHair;
    std::string m_strYes;
    std::string m_strNo;
    std::string m_strLong;
    std::string m_strShort;

    // Kinds of identity document, by document type 0, 2 and 3.
    std::string m_strIDCard;
    std::string m_strOfficerID;
    std::string m_strIDTypeCode3; // not filled at start-up

    // Province names and the word for all of them.
    std::string m_strAnhui;
    std::string m_strAomen;
    std::string m_strBeijing;
    std::string m_strChongqing;
    std::string m_strFujian;
    std::string m_strGansu;
    std::string m_strGuangdong;
    std::string m_strGuangxi;
    std::string m_strGuizhou;
    std::string m_strHainan;
    std::string m_strHebei;
    std::string m_strHenan;
    std::string m_strHeilongjiang;
    std::string m_strHunan;
    std::string m_strHubei;
    std::string m_strJilin;
    std::string m_strJiangsu;
    std::string m_strJiangxi;
    std::string m_strLiaoning;
    std::string m_strNeimenggu;
    std::string m_strNingxia;
    std::string m_strQinghai;
    std::string m_strShandong;
    std::string m_strShanxi;
    std::string m_strShanxi3;
    std::string m_strShanghai;
    std::string m_strSichuan;
    std::string m_strTaiwan;
    std::string m_strTianjin;
    std::string m_strXizang;
    std::string m_strXianggang;
    std::string m_strXinjiang;
    std::string m_strYunnan;
    std::string m_strZhejiang;
    std::string m_strSpare61; // not filled at start-up
    std::string m_strAll;

    // Person details of face comparison and face capture: age groups 1 to 9, genders 1 and 2,
    // glasses 1 and 2, dwell time and its unit, capture time, face ID and score.
    std::string m_strInfant;
    std::string m_strChild;
    std::string m_strTeenage;
    std::string m_strAdolescent;
    std::string m_strYouth;
    std::string m_strPrime;
    std::string m_strMiddleAged;
    std::string m_strMidage;
    std::string m_strElderly;
    std::string m_strAgeGroup;
    std::string m_strMale;
    std::string m_strFemale;
    std::string m_strWearGlasses;
    std::string m_strNoGlasses;
    std::string m_strWithSunglasses;
    std::string m_strDwellTime;
    std::string m_strSecondUnit;
    std::string m_strCaptureTime;
    std::string m_strFaceID;
    std::string m_strFaceScore;

    // Labels of vehicle details.
    std::string m_strPlateNo;
    std::string m_strVehicleColor;
    std::string m_strVehicleType;
    std::string m_strSceneID;
    std::string m_strType;
    std::string m_strValidity;

    // Vehicle colours.
    std::string m_strUnknownColor;
    std::string m_strWhite;
    std::string m_strSilver;
    std::string m_strGray;
    std::string m_strBlack;
    std::string m_strRed;
    std::string m_strDarkBlue;
    std::string m_strBlue;
    std::string m_strYellow;
    std::string m_strGreen;
    std::string m_strBrown;
    std::string m_strPink;
    std::string m_strPurple;
    std::string m_strDarkGray;
    std::string m_strDark;
    std::string m_strLight;

    // Vehicle types (the road traffic statistics show them too) and the brand label.
    std::string m_strOtherType;
    std::string m_strSmallCar;
    std::string m_strBiggar;
    std::string m_strBus;
    std::string m_strTruck;
    std::string m_strCar;
    std::string m_strMiniBus;
    std::string m_strSmallTruck;
    std::string m_strPedestrian;
    std::string m_strTumbrel;
    std::string m_strTrike;
    std::string m_strMotorVehicle;
    std::string m_strNonMotorVehicle;
    std::string m_strSUVMPV; // never translated
    std::string m_strBrand;

    // Vehicle direction: the label, then direction codes 1, 2 and 8.
    std::string m_strDirection;
    std::string m_strReverse;
    std::string m_strForward;
    std::string m_strUnknownDirection;

    // Storage server alarms: the alarm level label, component names and the condition phrases
    // that follow them; their leading blanks belong to the texts.
    std::string m_strAlarmLevel;
    std::string m_strTemperature;
    std::string m_strFan;
    std::string m_strPower;
    std::string m_strChassis;
    std::string m_strEnclosure;
    std::string m_strCPU;
    std::string m_strSystem;
    std::string m_strIC;
    std::string m_strEnvironment;
    std::string m_strMemory;
    std::string m_strBoard;
    std::string m_strDisk;
    std::string m_strIsAbnormal;
    std::string m_strIsLittleHigh;
    std::string m_strIsTooHigh;
    std::string m_strIsTooLow;
    std::string m_strPowerConnectionBad;
    std::string m_strLowSpeed;
    std::string m_strIsAbnormal2;

    // Further storage server alarm texts and labels.
    std::string m_strHDDLost;
    std::string m_strHDDWarning;
    std::string m_strHDDBad;
    std::string m_strHDDBroken;
    std::string m_strHDDLocation;
    std::string m_strInsufficientMemory;
    std::string m_strDOMIsFull;
    std::string m_strDOMIsAbnormal;
    std::string m_strRaidReconstructed;
    std::string m_strRaidDemoted;
    std::string m_strRaidIsDisable;
    std::string m_strRaidName;
    std::string m_strProtocolIsAbnormal;
    std::string m_strISCSIIsAbnormal;
    std::string m_strISCSIConfigInconsistent;
    std::string m_strLocation;
    std::string m_strFCIsAbnormal;
    std::string m_strFCConfigInconsistent;
    std::string m_strNetworkSpeedIsFast;
    std::string m_strEthernetPortIsNotConnected;
    std::string m_strNetworkPortName;
    std::string m_strPhysicalVolumeLoss;
    std::string m_strPhysicalVolumeName;
    std::string m_strStoragePoolUnmounted;
    std::string m_strException;
    std::string m_strStoragePoolLost;

    // Storage server device alarm details.
    std::string m_strPatrolInspectStartTime;
    std::string m_strPatrolInspectEndTime;
    std::string m_strIPAddress;
    std::string m_strChannelNo;
    std::string m_strEncoderID;
    std::string m_strEncoderName;
    std::string m_strVideoLossStartTime;
    std::string m_strVideoLossEndTime;
    std::string m_strNumberOfLostVideo;
    std::string m_strDataWritingInException;
    std::string m_strNetworkReceivingException;
    std::string m_strNormal;
    std::string m_strUsageAlarmLevel;
    std::string m_strAlarmCVRAutoRepairException;
    std::string m_strFullHDD;
    std::string m_strHDDException;
    std::string m_strNoValidLun;
    std::string m_strVideoVolumeName;
    std::string m_strVideoVolumeID;
    std::string m_strSecondPrivateVolumeDamagedAlarm;
    std::string m_strCVRServerExitAlarm;
    std::string m_strSystemClockAbnormalAlarm;
    std::string m_strRecordingVolumeTooLowAlarm;

    // Video quality diagnosis results.
    std::string m_strBlurredImage;
    std::string m_strAbnormalBrightness;
    std::string m_strColorCast;
    std::string m_strSnowNoise;
    std::string m_strStripeNoise;
    std::string m_strFrameFreeze;
    std::string m_strSignalLoss;
    std::string m_strPTZUncontrollable;
    std::string m_strSceneChange;
    std::string m_strVideoException;
    std::string m_strVideoTampering;

    // Lamp states.
    std::string m_strClose;
    std::string m_strOpen;

    // Disk health of storage detection alarms.
    std::string m_strStatus;
    std::string m_strBadSectorNumber;
    std::string m_strAbnormalPowerFailureTimes;
    std::string m_strGood;
    std::string m_strBad;
    std::string m_strDamaged;
    std::string m_strUnknownHealth;

    // Thermometry details.
    std::string m_strPresetNo;
    std::string m_strRegionNo;
    std::string m_strPreAlarm;
    std::string m_strAlarm;
    std::string m_strMaxTemperature;
    std::string m_strMinTemperature;
    std::string m_strAverageTemperature;
    std::string m_strTemperatureDifference;
    std::string m_strLessThan;
    std::string m_strMoreThan;
    std::string m_strTriggeringTemperature;
    std::string m_strCurrentTemperature;
    std::string m_strAlarmType;
    std::string m_strAlarmRule;
    std::string m_strDegreeC;
    std::string m_strDegreeF;
    std::string m_strKelvinUnit;
    std::string m_strDetectionType;
    std::string m_strNonBodyThermometry;
    std::string m_strBodyThermometry;

    // Ship detection details.
    std::string m_strShipLength;
    std::string m_strShipHeight;
    std::string m_strShipWidth;
    std::string m_strShipSpeed;
    std::string m_strShipDirection; // not filled at start-up
    std::string m_strShipNumber;
    std::string m_strUpside;
    std::string m_strBelow;
    std::string m_strLeft;
    std::string m_strRight;
    std::string m_strShipAlarmTime;
    std::string m_strShipDetectionState;
    std::string m_strShipCrossingTheLine;
    std::string m_strShipHeadDetect;
    std::string m_strShipSternDetect;
    std::string m_strTriggerLineID;

    // People counting and density.
    std::string m_strNumberOfPeople;
    std::string m_strDensityLevel;
    std::string m_strCustomName;
    std::string m_strNumberOfPeople2;
    std::string m_strNumberOfPeople3;

    // Separators between a label and its value and between two items.
    std::string m_strColon;
    std::string m_strComma;

    // Storage cluster details.
    std::string m_strUsedSpace;
    std::string m_strFreeSpace;
    std::string m_strVersion;
    std::string m_strNumberOfExceptionalNVR;
    std::string m_strExceptionalVersion;
    std::string m_strConfiguredPeriod;
    std::string m_strRemainingStoragePeriod;
    std::string m_strDay;
    std::string m_strTotalCapacity;
    std::string m_strQuotaCapacity;

    // Country names.
    std::string m_strCountry;
    std::string m_strAlandFinland;
    std::string m_strUkraine;
    std::string m_strSwitzerland;
    std::string m_strSpain;
    std::string m_strIreland;
    std::string m_strGreatBritain;
    std::string m_strNetherlands;
    std::string m_strItaly;
    std::string m_strGermany;
    std::string m_strFrance;
    std::string m_strPoland;
    std::string m_strGreece;
    std::string m_strHungary;
    std::string m_strMacedonia;
    std::string m_strBulgaria;
    std::string m_strCzechRepublic;
    std::string m_strSlovakia;
    std::string m_strCroatia;
    std::string m_strAustria;
    std::string m_strRussia;
    std::string m_strIsrael;
    std::string m_strTurkey;
    std::string m_strKyrgyzstan;

    // Sort orders.
    std::string m_strHighToLow;
    std::string m_strLowToHigh;

    // Queue statistics labels.
    std::string m_strRegionName;
    std::string m_strRegionID;
    std::string m_strQueueLength;
    std::string m_strWaitingTime;
    std::string m_strAlarmThreshold;
    std::string m_strTargetID;

    // Face modelling status and results.
    std::string m_strModelingStatus;
    std::string m_strPictureQuality;
    std::string m_strSucceeded;
    std::string m_strInsufficientSystemResources;
    std::string m_strFaceDetectingFailed;
    std::string m_strFaceModelingFailed;
    std::string m_strFaceGradingFailed;
    std::string m_strFeaturePointsExtractingFailed;
    std::string m_strFeatureAnalyzingFailed;
    std::string m_strOtherErrors;
    std::string m_strDSPInternalError;

    // Levels.
    std::string m_strLow;
    std::string m_strMedium;
    std::string m_strHigh;

    // Face expression and target attributes.
    std::string m_strSmiling;
    std::string m_strEthnic;
    std::string m_strTargetType;
    std::string m_strVehicle;
    std::string m_strHuman;
    std::string m_strNoFacialExpression;
    std::string m_strWithGauzeMask;
    std::string m_strNoGauzeMask;
    std::string m_strAngry;
    std::string m_strSad;
};

template <> TranslationFieldList<AlarmDetailsTranslation> GetTranslationFields<AlarmDetailsTranslation>();

extern AlarmDetailsTranslation g_struAlarmDetailsTranslation;
} // namespace tessel
