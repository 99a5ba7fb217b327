#include "logical/Common/ProvinceCityMap.h"

#include <QtCore/QCoreApplication>

#include <iterator>

namespace tessel
{
namespace
{
constexpr int kNotSpecified = 100;
constexpr const char* kCityContext = "Tessel::CFaceDataPublic";

const CityRow kCities11[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ShiXiaQu")}};
const CityRow kCities12[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ShiXiaQu")}};
const CityRow kCities13[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shijiazhuang")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tangshan")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qinghuangdao")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Handan")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xingtai")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baoding")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhangjiakou")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chengde")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Cangzhou")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Langfang")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hengshui")}};
const CityRow kCities14[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Taiyuan")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Datong")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yangquan")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changzhi")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jingcheng")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Su4zhou")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "JingZhong")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yuncheng")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yizhou")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Linfen")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lvliang")}};
const CityRow kCities15[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huhehaote")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baotou")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuhai")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chifeng")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tongliao")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Eerduosi")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hulunbeier")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Bayannaoer")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wulanchabu")},
                             {22, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xinganmen")},
                             {25, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xilinguolemen")},
                             {29, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Balashanmen")}};
const CityRow kCities21[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shenyang")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dalian")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Anshan")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Fushun")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Benxi")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dandong")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jingzhou")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yingkou")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Fuxin")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Liaoyang")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Panjing")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tieling")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chaoyang")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huludao")}};
const CityRow kCities22[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changchun")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jilin")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Siping")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Liaoyuan")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tonghua")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baishan")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Songyuan")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baicheng")},
                             {24, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yanbianchaoxianzuzizhizhou")}};
const CityRow kCities23[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ha'erbing")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qiqiha'er")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jixi")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hegang")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shuangyashan")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Daqing")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yichun")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiamusi")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qitaihe")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Mudanjiang")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Heihe")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Suihua")},
                             {27, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Daxing'anling")}};
const CityRow kCities31[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ShiXiaQu")}};
const CityRow kCities32[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nanjing")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuxi")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xuzhou")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changzhou")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Suzhou")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nantong")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lianyungang")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huaian")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yancheng")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yangzhou")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhenjiang")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Taizhou")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Suqian")}};
const CityRow kCities33[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hangzhou")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ningbo")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wenzhou")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiaxing")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huzhou")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shaoxing")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jinhua")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Quzhou")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhoushan")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Taizhou1")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lishui")}};
const CityRow kCities34[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hefei")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuhu")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Bengbu")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huainan")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ma'anshan")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huaibei")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tongling")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Anqing")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huangshan")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chuzhou")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Fuyang")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Suzhou4")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chaohu")},
                             {15, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lu'an")},
                             {16, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Bozhou")},
                             {17, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chizhou")},
                             {18, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xuancheng")}};
const CityRow kCities35[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Fuzhou")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xiamen")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Putian")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Sanming")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Quanzhou")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhangzhou")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nanping")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Longyan")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ningde")}};
const CityRow kCities36[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nanchang")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jingdezhen")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Pingxiang")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiujiang")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xinyu")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yingtan")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ganzhou")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ji'an")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yichun2")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Fuzhou3")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shangrao")}};
const CityRow kCities37[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ji'nan")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qingdao")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zibo")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zaozhuang")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dongying")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yantai")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Weifang")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ji'ning")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Taian")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Weihai")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Rizhao")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Laiwu")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Linyi")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dezhou")},
                             {15, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Liaocheng")},
                             {16, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Binzhou")},
                             {17, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Heze")}};
const CityRow kCities41[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhengzhou")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Kaifeng")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Luoyang")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Pingdingshan")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Anyang")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hebi")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xinxiang")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiaozuo")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Puyang")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xuchang")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Luohe")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Sanmenxia")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nanyang")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shangqiu")},
                             {15, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xinyang")},
                             {16, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhoukou")},
                             {17, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhumadian")},
                             {19, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiyuan")}};
const CityRow kCities42[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuhan")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huangshi")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shiyan")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yichang")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xiangfan")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ezhou")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jingmen")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xiaogan")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jingzhou1")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huanggang")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xianning")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Suizhou")},
                             {28, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Enshi")},
                             {90, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ShengZhiXiaXianJiXingZhengQuHua")}};
const CityRow kCities43[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changsha")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhuzhou")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xiangtan")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hengyang")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shaoyang")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yueyang")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changde")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhangjiajie")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yiyang")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chenzhou")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yongzhou")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huaihua")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Loudi")},
                             {31, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xiangxi")}};
const CityRow kCities44[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guangzhou")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shaoguan")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shenzhen")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhuhai")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shantou")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Foushan")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiangmen")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhanjiang")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Maoming")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhaoqing")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huizhou")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Meizhou")},
                             {15, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shanwei")},
                             {16, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Heyuan")},
                             {17, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yangjiang")},
                             {18, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qingyuan")},
                             {19, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dongguan")},
                             {20, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhongshan")},
                             {51, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chaozhou")},
                             {52, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jieyang")},
                             {53, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yunfu")}};
const CityRow kCities45[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nanning")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Liuzhou")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guilin")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuzhou")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Beihai")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Fangchenggang")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qinzhou")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guigang")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yulin")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baise")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hezhou")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hechi")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Laibing")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chongzuo")}};
const CityRow kCities46[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Haikou")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Sanya")},
                             {90, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ShengZhiXiaXianJiXingZhengQuHua")}};
const CityRow kCities50[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ShiXiaQu")}};
const CityRow kCities51[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chengdu")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zigong")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Panzhihua")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Luzhou")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Deyang")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Mianyang")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guangyuan")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Suining")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Neijiang")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Leshan")},
                             {13, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nanchong")},
                             {14, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Meishan")},
                             {15, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yibing")},
                             {16, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guang'an")},
                             {17, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dazhou")},
                             {18, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ya'an")},
                             {19, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Bazhong")},
                             {20, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ziyang")},
                             {32, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Aba")},
                             {33, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ganzi")},
                             {34, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Liangshan")}};
const CityRow kCities52[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guiyang")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Liupanshui")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zunyi")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Anshun")},
                             {22, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tongren")},
                             {23, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qianxinan")},
                             {24, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Bijie")},
                             {26, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qiandongnan")},
                             {27, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qiannan")}};
const CityRow kCities53[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Kunming")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qujing")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yuxi")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baoshan")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shaotong")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lijiang")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Puer")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lincang")},
                             {23, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Chuxiong")},
                             {25, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Honghe")},
                             {26, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wenshan")},
                             {28, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xishuangbanna")},
                             {29, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dali")},
                             {31, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dehong'an")},
                             {33, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Nujiang")},
                             {34, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Diqing")}};
const CityRow kCities54[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lasa")},
                             {21, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changdu")},
                             {22, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shannan")},
                             {23, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Rikeze")},
                             {24, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Naqu")},
                             {25, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ALi")},
                             {26, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Linzhi")}};
const CityRow kCities61[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xi'an")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tongchuan")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baoji")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xianyang")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Weinan")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yan'an")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hanzhong")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yulin2")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Ankang")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shanluo")}};
const CityRow kCities62[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Lanzhou")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiayuguan")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jinchang")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Baiyin")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tianshui")},
                             {6, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuwei")},
                             {7, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhangye")},
                             {8, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Pingliang")},
                             {9, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Jiuquan")},
                             {10, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Qingyang")},
                             {11, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dingxi")},
                             {12, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Longnan")},
                             {29, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Linxia")},
                             {30, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Gannan")}};
const CityRow kCities63[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xi'ning")},
                             {21, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Haidong")},
                             {22, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Haibei")},
                             {23, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Huangnan")},
                             {25, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "HainanZangzuzizhizhou")},
                             {26, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guoluo")},
                             {27, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yushu")},
                             {28, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Haixi")}};
const CityRow kCities64[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yinchuan")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Shizuishan")},
                             {3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wuzhong")},
                             {4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Guyuan")},
                             {5, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Zhongwei")}};
const CityRow kCities65[] = {{1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Wulumuqi")},
                             {2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Kelamayi")},
                             {21, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tulufan")},
                             {22, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hami")},
                             {23, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Changjizhou")},
                             {27, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Boerzhou")},
                             {28, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Bazhou")},
                             {29, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Akesu")},
                             {30, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Kezilesukeerkezi")},
                             {31, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Keshi")},
                             {32, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Hetian")},
                             {40, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Yilizhouzhi")},
                             {42, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Tacheng")},
                             {43, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Aletai")},
                             {90, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ZiZhiQuZhiXiaXianJiXingZhengQuHua")}};
const CityRow kCities71[] = {{0, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Taiwan")}};
const CityRow kCities81[] = {{0, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Xianggang")}};
const CityRow kCities82[] = {{0, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Aomen")}};

const ProvinceRow kProvinces[] = {{11, QT_TRANSLATE_NOOP("QObject", "Beijing"), kCities11, std::size(kCities11)},
                                  {12, QT_TRANSLATE_NOOP("QObject", "Tianjing"), kCities12, std::size(kCities12)},
                                  {13, QT_TRANSLATE_NOOP("QObject", "HebeiSheng"), kCities13, std::size(kCities13)},
                                  {14, QT_TRANSLATE_NOOP("QObject", "ShanxiSheng"), kCities14, std::size(kCities14)},
                                  {15, QT_TRANSLATE_NOOP("QObject", "Neimenggu"), kCities15, std::size(kCities15)},
                                  {21, QT_TRANSLATE_NOOP("QObject", "Liaoning"), kCities21, std::size(kCities21)},
                                  {22, QT_TRANSLATE_NOOP("QObject", "Jilin"), kCities22, std::size(kCities22)},
                                  {23, QT_TRANSLATE_NOOP("QObject", "Helongjiang"), kCities23, std::size(kCities23)},
                                  {31, QT_TRANSLATE_NOOP("QObject", "Shanghai"), kCities31, std::size(kCities31)},
                                  {32, QT_TRANSLATE_NOOP("QObject", "Jiangsu"), kCities32, std::size(kCities32)},
                                  {33, QT_TRANSLATE_NOOP("QObject", "Zhejiang"), kCities33, std::size(kCities33)},
                                  {34, QT_TRANSLATE_NOOP("QObject", "Anhui"), kCities34, std::size(kCities34)},
                                  {35, QT_TRANSLATE_NOOP("QObject", "Fujian"), kCities35, std::size(kCities35)},
                                  {36, QT_TRANSLATE_NOOP("QObject", "JiangxiSheng"), kCities36, std::size(kCities36)},
                                  {37, QT_TRANSLATE_NOOP("QObject", "Shandong"), kCities37, std::size(kCities37)},
                                  {41, QT_TRANSLATE_NOOP("QObject", "HenanSheng"), kCities41, std::size(kCities41)},
                                  {42, QT_TRANSLATE_NOOP("QObject", "Hubei"), kCities42, std::size(kCities42)},
                                  {43, QT_TRANSLATE_NOOP("QObject", "Hunan"), kCities43, std::size(kCities43)},
                                  {44, QT_TRANSLATE_NOOP("QObject", "Guangdong"), kCities44, std::size(kCities44)},
                                  {45, QT_TRANSLATE_NOOP("QObject", "Guangxi"), kCities45, std::size(kCities45)},
                                  {46, QT_TRANSLATE_NOOP("QObject", "Hainan"), kCities46, std::size(kCities46)},
                                  {50, QT_TRANSLATE_NOOP("QObject", "ChongqingSheng"), kCities50, std::size(kCities50)},
                                  {51, QT_TRANSLATE_NOOP("QObject", "Sichuan"), kCities51, std::size(kCities51)},
                                  {52, QT_TRANSLATE_NOOP("QObject", "Guizhou"), kCities52, std::size(kCities52)},
                                  {53, QT_TRANSLATE_NOOP("QObject", "Yunnan"), kCities53, std::size(kCities53)},
                                  {54, QT_TRANSLATE_NOOP("QObject", "Xizang"), kCities54, std::size(kCities54)},
                                  {61, QT_TRANSLATE_NOOP("QObject", "Shanxi3"), kCities61, std::size(kCities61)},
                                  {62, QT_TRANSLATE_NOOP("QObject", "Gansu"), kCities62, std::size(kCities62)},
                                  {63, QT_TRANSLATE_NOOP("QObject", "Qinghai"), kCities63, std::size(kCities63)},
                                  {64, QT_TRANSLATE_NOOP("QObject", "Ningxia"), kCities64, std::size(kCities64)},
                                  {65, QT_TRANSLATE_NOOP("QObject", "Xingjiang"), kCities65, std::size(kCities65)},
                                  {71, QT_TRANSLATE_NOOP("QObject", "Taiwan"), kCities71, std::size(kCities71)},
                                  {81, QT_TRANSLATE_NOOP("QObject", "Xianggang"), kCities81, std::size(kCities81)},
                                  {82, QT_TRANSLATE_NOOP("QObject", "Aomen"), kCities82, std::size(kCities82)}};
} // namespace

const ProvinceRow* GetProvinceRows(std::size_t& count)
{
    count = std::size(kProvinces);
    return kProvinces;
}

void CProvinceCityMap::InitProvinceCityMap()
{
    m_provinceCityMap.clear();
    for (const ProvinceRow& province : kProvinces)
    {
        ProvinceInfo info;
        info.name = QCoreApplication::translate("QObject", province.pText);
        for (std::size_t i = 0; i < province.uiCityCount; ++i)
        {
            info.cities.insert(province.pCities[i].iCode,
                               QCoreApplication::translate(kCityContext, province.pCities[i].pText));
        }
        m_provinceCityMap.insert(province.iCode, info);
    }
}

QString CProvinceCityMap::GetProvinceName(int provinceCode) const
{
    if (provinceCode == kNotSpecified)
    {
        return QString();
    }
    const auto found = m_provinceCityMap.constFind(provinceCode);
    return found != m_provinceCityMap.constEnd() ? found->name : QString();
}

QString CProvinceCityMap::GetCityName(int provinceCode, int cityCode) const
{
    if (provinceCode == kNotSpecified || cityCode == kNotSpecified)
    {
        return QString();
    }
    const auto found = m_provinceCityMap.constFind(provinceCode);
    return found != m_provinceCityMap.constEnd() ? found->cities.value(cityCode) : QString();
}

QString CProvinceCityMap::GetLocalName(int provinceCode, int cityCode) const
{
    const QString province = GetProvinceName(provinceCode);
    return province.isEmpty() ? province : province + GetCityName(provinceCode, cityCode);
}
} // namespace tessel
