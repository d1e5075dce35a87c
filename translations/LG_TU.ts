<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>Önyükleyici ayar dosyası %1 bulunamadı; yazılım yüklenemez.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>Önyükleyici ayar dosyası %1 okunamıyor; yazılım yüklenemez.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>Önyükleyici ayar dosyası %1 içinde BOOTLOADER/%2 eksik; yazılım yüklenemez.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>Geçersiz önyükleyici ayar dosyası %1: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>Anahtar kuralı keyRule boş veya çok fazla adım içeriyor.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>Anahtar kuralı keyRule adım %1 geçersiz.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>Bitiş işareti endMarker 8 bayt (16 onaltılık rakam) olmalıdır.</translation>
    </message>
</context>
<context>
    <name>BtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CCPAgreement</name>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>Yükleme başlamadı; ECU&apos;da hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>İletişim kuruluyor...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>İletişim hatası. Cihazı kontrol edin!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>ECU zamanında yanıt vermedi. Yeniden yükleyin!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Erişim onaylandı</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Erişim reddedildi!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Flash siliniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Veri yükleniyor...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>Yazılım imajı okunamadı. Yükleme durduruldu, ECU&apos;daki program eksik. Yeniden yükleyin!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>Bitiriliyor...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Yükleme başarılı</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Veri sırası hatası!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Veri iletim hatası!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>ECU hata bildirdi: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Veri yaz</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bayt</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Veri oku</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Oku</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>Adres 0 ile FFFFFFFF arasında onaltılık bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>Değer 0 ile FFFFFFFF arasında onaltılık bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>Değer 0 ile 4294967295 arasında ondalık bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>Değer %1 bayt aralığını aşıyor (en fazla %2).</translation>
    </message>
</context>
<context>
    <name>CarInfoForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>车辆系统信息</source>
        <translation>Araç sistem bilgisi</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>Kilometre [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>Benzinle [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>Hava filtresi [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>Gaz filtresi [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>Hacim [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>Güç [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>Regülatör</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>Meme [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notlar</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Darbe süresi</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Düzeltme</translation>
    </message>
</context>
<context>
    <name>ClearProcesss</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FaultTexts</name>
    <message>
        <source>未知故障</source>
        <translation>Bilinmeyen arıza</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>Yazılım dosyası açılamıyor: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>Desteklenmeyen yazılım dosyası türü: %1 (.s19 veya .fw dosyası kullanın)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>Ara imaj dosyası yazılamıyor: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>Yazılım dosyası satır %1: hatalı biçim.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>Yazılım dosyası satır %1 onaltılık olmayan karakterler içeriyor.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>Yazılım dosyası satır %1: sağlama toplamı hatası.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>Yazılım dosyası satır %1: adres aralık dışı.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>Yazılım dosyası çok büyük: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>Yazılım dosyasında program verisi yok: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>Yazılım dosyası satır %1 geçerli bir imaj satırına çözülemiyor.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>Yazılım dosyası satır %1: veri bloğu çok uzun (%2 bayttan fazla).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>Yazılım dosyası: satır %1 sonrasında veri satırları eksik.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>Yazılım dosyası: %1 adresindeki veri flash silme aralığının (%2 - %3) dışında.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>Yazılım dosyası satır %1: adres önceki verilerle çakışıyor.</translation>
    </message>
</context>
<context>
    <name>GasConForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>GasDiaDlg</name>
    <message>
        <source>故障转油设定</source>
        <translation>Benzine geçiren arızalar</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>Gaz enjektörü arızası</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>Gaz sıcaklık sensörü arızası</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>Benzin enjektörü arızası</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>Regülatör sıcaklık sensörü arızası</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>Regülatör solenoid valf arızası</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>Gaz basıncı çok yüksek</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>Gaz basınç sensörü arızası</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>Gaz sıcaklığı çok yüksek</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>MAP sensörü arızası</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>Regülatör sıcaklığı çok yüksek</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>Motor OBD arızası</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>Regülatör sıcaklığı çok düşük</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>FTDI cihazının </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> değeri okunamıyor</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> beklenmeyen bir türde</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>Yazılamıyor: </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation> anahtarı. İzin eksik mi?</translation>
    </message>
</context>
<context>
    <name>MainGUI</name>
    <message>
        <source>Quenby AUTOGAS</source>
        <translation>Quenby AUTOGAS</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Enjeksiyon süresi [ms]</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source> 0.00  </source>
        <translation> 0.00  </translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source> 0.00</source>
        <translation> 0.00</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>G6</source>
        <translation>G6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>G8</source>
        <translation>G8</translation>
    </message>
    <message>
        <source>extra-inj</source>
        <translation>Ek enj.</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Devir</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>ECU sıcak.</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Su sıcak.</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Gaz sıcak.</translation>
    </message>
    <message>
        <source>真空压力</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>[Bar]</source>
        <translation>[Bar]</translation>
    </message>
    <message>
        <source>燃气压力</source>
        <translation>Gaz basıncı</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Akü</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>涡轮压力</source>
        <translation>Turbo basıncı</translation>
    </message>
    <message>
        <source>涡轮模拟</source>
        <translation>Turbo emül.</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Oksijen sensörü</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Emül. gerilim</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Ateşleme avansı</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>Ek benzin</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Gaz düzeltme</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>STFT</source>
        <translation>STFT</translation>
    </message>
    <message>
        <source>B2 </source>
        <translation>B2 </translation>
    </message>
    <message>
        <source>B1 </source>
        <translation>B1 </translation>
    </message>
    <message>
        <source>LTFT</source>
        <translation>LTFT</translation>
    </message>
    <message>
        <source>载入设定</source>
        <translation>Ayar yükle</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Ayar kaydet</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Fabrika ayarı</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Araç</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Geçiş</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensör/aktüatör</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Araç bilgisi</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Motor parametreleri</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Silindir sayısı</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 silindir</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 silindir</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 silindir</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 silindir</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 silindir</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 silindir</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 silindir</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Motor tipi</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Yakıt tipi</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Devir sinyali kaynağı</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Devir sinyali tipi</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Zayıf sinyal</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Güçlü sinyal</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Enjektör algılama gerilimi</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>Enjektör gerilimi (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>Algılama gerilimini ayarla</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Enjektör sürme gerilimi</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Benzin enjeksiyon tipi</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Sıralı</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Sıralı MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Gaz enjeksiyon tipi</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>0.5 sil. avans</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>1 sil. avans</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>1.5 sil. avans</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>2 sil. avans</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>Enjeksiyon gecikme açısı (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Enjektör emülasyon tipi</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emülasyon tipi 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emülasyon tipi 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emülasyon tipi 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emülasyon tipi 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>Emülasyon tipi 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>Emülasyon tipi 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>Emülasyon tipi 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>Emülasyon tipi 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>Enjektör emülasyon genişliği (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>Enjektör kesme genişliği (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>Kesme gecikmesi (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>Yazılım filtre süresi (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Enjeksiyon ön şarj süresi (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Min. benzin darbe süresi (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Ateşleme sırası</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Yeniden hesapla</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Otomatik start-stop</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Krank ayarları</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Krank sinyali tipi</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Endüktif, 2 kablo</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Hall sinyali 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Hall sinyali 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Endüktif, 1 kablo</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Fiziksel krank dişi</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Toplam krank dişi</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Avans müdahalesi</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Kullanılmıyor</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>Geçişte</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>Çalıştırmada</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Ateşleme avansı tipi</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Emülasyon genişliği (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Emülasyon adımı</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Emülasyon artış gecikmesi</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Emülasyon azalış gecikmesi</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Gaza geçiş</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Geçiş modu</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>Hızlanmada</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>Yavaşlamada</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Motor devri (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Su sıcaklığı (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Silindir silindir geçiş</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Benzin-gaz gecikmesi (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Benzine geçiş</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Min. motor devri (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Maks. motor devri (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Min. su sıcaklığı (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Min. basınç (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Düşük basınç gecikmesi (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>Çalışma basıncı (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>Benzin ekleme</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>Yüksek devir modu</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>Gaz + benzin</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>Araç hızını kullan</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>Araç hızı (km/h):</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>Araç hızı aralığı</translation>
    </message>
    <message>
        <source>从</source>
        <translation>başl.</translation>
    </message>
    <message>
        <source>到</source>
        <translation>bitiş</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>Devir aralığı</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>Benzin ekleme enjeksiyon süresi (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>Eklenen benzin (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensörler ve aktüatörler </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Sensör emülasyon tipi</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>0-1V oksijen sensörü</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>0-5V oksijen sensörü</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>5-0V oksijen sensörü</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Gaz basıncı tipi</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Mutlak</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Bağıl</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Gaz basınç sensörü</translation>
    </message>
    <message>
        <source>Zelvar 4  bar</source>
        <translation>Zelvar 4  bar</translation>
    </message>
    <message>
        <source>4.5bar</source>
        <translation>4.5bar</translation>
    </message>
    <message>
        <source>6  bar</source>
        <translation>6  bar</translation>
    </message>
    <message>
        <source>歧管压力传感器类型</source>
        <translation>MAP sensörü tipi</translation>
    </message>
    <message>
        <source>1.0 bar</source>
        <translation>1.0 bar</translation>
    </message>
    <message>
        <source>1.5 bar</source>
        <translation>1.5 bar</translation>
    </message>
    <message>
        <source>2.0 bar</source>
        <translation>2.0 bar</translation>
    </message>
    <message>
        <source>Zelvar 2.5 bar</source>
        <translation>Zelvar 2.5 bar</translation>
    </message>
    <message>
        <source>3.0 bar</source>
        <translation>3.0 bar</translation>
    </message>
    <message>
        <source>4.0 bar</source>
        <translation>4.0 bar</translation>
    </message>
    <message>
        <source>仿真信号</source>
        <translation>Emüle sinyal</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Su sıcaklık sensörü</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>Zelvar 4.7K</source>
        <translation>Zelvar 4.7K</translation>
    </message>
    <message>
        <source>10K</source>
        <translation>10K</translation>
    </message>
    <message>
        <source>气温传感器</source>
        <translation>Gaz sıcaklık sensörü</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Gaz kaçak sensörü</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Ön sensör</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Arka sensör</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Ön + arka</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>Gaz alarm gecikmesi (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Valfin erken açılması</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Anahtar tipi</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Tip 2</translation>
    </message>
    <message>
        <source>液晶</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Enjektör tipi</translation>
    </message>
    <message>
        <source>Zelvar 1 Ohm</source>
        <translation>Zelvar 1 Ohm</translation>
    </message>
    <message>
        <source>Zelvar 2 Ohm</source>
        <translation>Zelvar 2 Ohm</translation>
    </message>
    <message>
        <source>Zelvar 3 Ohm</source>
        <translation>Zelvar 3 Ohm</translation>
    </message>
    <message>
        <source>I-PLUS</source>
        <translation>I-PLUS</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XS15</source>
        <translation>Matrix XS15</translation>
    </message>
    <message>
        <source>Matrix XS20</source>
        <translation>Matrix XS20</translation>
    </message>
    <message>
        <source>Matrix HD 544 2ohm</source>
        <translation>Matrix HD 544 2ohm</translation>
    </message>
    <message>
        <source>Matrix HS</source>
        <translation>Matrix HS</translation>
    </message>
    <message>
        <source>Valtek</source>
        <translation>Valtek</translation>
    </message>
    <message>
        <source>Valtek 30 3ohm</source>
        <translation>Valtek 30 3ohm</translation>
    </message>
    <message>
        <source>Valtek 30 2ohm</source>
        <translation>Valtek 30 2ohm</translation>
    </message>
    <message>
        <source>Valtek 34</source>
        <translation>Valtek 34</translation>
    </message>
    <message>
        <source>IG1 3ohm</source>
        <translation>IG1 3ohm</translation>
    </message>
    <message>
        <source>IG1 2ohm</source>
        <translation>IG1 2ohm</translation>
    </message>
    <message>
        <source>IG3 2ohm</source>
        <translation>IG3 2ohm</translation>
    </message>
    <message>
        <source>IG3 2.8ohm</source>
        <translation>IG3 2.8ohm</translation>
    </message>
    <message>
        <source>IG5 3ohm</source>
        <translation>IG5 3ohm</translation>
    </message>
    <message>
        <source>IG5 2ohm</source>
        <translation>IG5 2ohm</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>HANA 1.9ohm</source>
        <translation>HANA 1.9ohm</translation>
    </message>
    <message>
        <source>HANA 1.3ohm</source>
        <translation>HANA 1.3ohm</translation>
    </message>
    <message>
        <source>OMVL Fast</source>
        <translation>OMVL Fast</translation>
    </message>
    <message>
        <source>Dymco 1.7</source>
        <translation>Dymco 1.7</translation>
    </message>
    <message>
        <source>喷阀低温补偿</source>
        <translation>Enjektör soğuk telafisi</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Zayıf</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Güçlü</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Enjektör ısıtma</translation>
    </message>
    <message>
        <source>-20°C</source>
        <translation>-20°C</translation>
    </message>
    <message>
        <source>-10°C</source>
        <translation>-10°C</translation>
    </message>
    <message>
        <source>0°C</source>
        <translation>0°C</translation>
    </message>
    <message>
        <source>10°C</source>
        <translation>10°C</translation>
    </message>
    <message>
        <source>20°C</source>
        <translation>20°C</translation>
    </message>
    <message>
        <source>最小喷气脉宽(ms)</source>
        <translation>Min. gaz darbe süresi (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>Min. gaz darbe, yavaşl. (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>Min. darbe geçiş MAP (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Maks. gaz darbe süresi (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Gaz seviye sensörü</translation>
    </message>
    <message>
        <source>Zelvar 1050</source>
        <translation>Zelvar 1050</translation>
    </message>
    <message>
        <source>Zelvar 0-90ohm</source>
        <translation>Zelvar 0-90ohm</translation>
    </message>
    <message>
        <source>非标准</source>
        <translation>Standart dışı</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Standart dışı, ters</translation>
    </message>
    <message>
        <source>LEV1</source>
        <translation>LEV1</translation>
    </message>
    <message>
        <source>LEV2</source>
        <translation>LEV2</translation>
    </message>
    <message>
        <source>LEV3</source>
        <translation>LEV3</translation>
    </message>
    <message>
        <source>LEV4</source>
        <translation>LEV4</translation>
    </message>
    <message>
        <source>当前气量：</source>
        <translation>Mevcut seviye:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Enjektör ayarları</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Düz. (%)</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>I4</source>
        <translation>I4</translation>
    </message>
    <message>
        <source>font: 12pt &quot;Times New Roman&quot;;</source>
        <translation>font: 12pt &quot;Times New Roman&quot;;</translation>
    </message>
    <message>
        <source>I5</source>
        <translation>I5</translation>
    </message>
    <message>
        <source>I6</source>
        <translation>I6</translation>
    </message>
    <message>
        <source>I7</source>
        <translation>I7</translation>
    </message>
    <message>
        <source>I8</source>
        <translation>I8</translation>
    </message>
    <message>
        <source>断开氧传感器</source>
        <translation>Oksijen sensörünü ayır</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>O2 emülasyonunu etkinleştir</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Düşük frek.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Yüksek frek.</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Katsayı A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Katsayı B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Maks. darbe süresi (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Min. darbe süresi (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Min. rampa basıncı (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Maks. rampa basıncı (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Ek enjeksiyon</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Ek enjeksiyon filtresi</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Ek enjeksiyon düzeltmesi</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Ek enjeksiyon algılama süresi (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Hızlanma zenginleştirme</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Algılama süresi (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Şiddet</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>Yavaşlamada benzin</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>Algılama vakumu (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Sıcak gazla çalıştırma</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Dolum algılama</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>Çift enjektör</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Benzin takviyesi</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>ECU enerjisini koru</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Zorunlu gazla start</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Servis ayarları</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Gazda süre (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Benzinde süre (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Servis aralığı</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>300h</source>
        <translation>300h</translation>
    </message>
    <message>
        <source>500h</source>
        <translation>500h</translation>
    </message>
    <message>
        <source>800h</source>
        <translation>800h</translation>
    </message>
    <message>
        <source>1000h</source>
        <translation>1000h</translation>
    </message>
    <message>
        <source>2000h</source>
        <translation>2000h</translation>
    </message>
    <message>
        <source>5000h</source>
        <translation>5000h</translation>
    </message>
    <message>
        <source>8000h</source>
        <translation>8000h</translation>
    </message>
    <message>
        <source>服务剩余时间/h</source>
        <translation>Servise kalan (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Seri numarası yaz</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Kısa süreli düzeltme B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Uzun süreli düzeltme B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Kısa süreli düzeltme B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Uzun süreli düzeltme B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>OBD yakıt sistemi teşhisi</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>OBD arıza teşhisi</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>CAN BUS2</source>
        <translation>CAN BUS2</translation>
    </message>
    <message>
        <source>K-Line</source>
        <translation>K-Line</translation>
    </message>
    <message>
        <source>自动清除故障</source>
        <translation>Arızaları otomatik sil</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Otomatik sil</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Zorunlu silme</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Sürekli zorunlu silme</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Silme komutu tipi</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Tip 1</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Tip 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Benzin arızalarını oku</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Veri akışı tipi</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Oksijen sensörü gerilimi</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Oksijen sensörü akımı</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Motor devri</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>OBD adaptasyonu</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Devreye girme</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>Kontak açılınca</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>OBD aralığı (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Alt sınır (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Üst sınır (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>Düzeltme devri (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>Maks. düzeltme (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>Düzeltme gecikmesi (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>OBD ek ayarları</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Kod 1 sil: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Kod 2 sil: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Arıza kodları</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>Rölanti otomatik kalibrasyon</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Çok düşük</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Uygun</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Çok yüksek</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Yüksek devirde kalibre et</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Tüm enjektörler birlikte</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>Kalibrasyon ilerlemesi</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>Sürüşte otomatik kalibrasyon</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>Sürüşte otomatik kalibrasyonu etkinleştir</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>Sürüş kalibrasyon tarzı</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>Hafif fakir</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>Fakir</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>Sürüş kalibrasyon aralığı</translation>
    </message>
    <message>
        <source>±25</source>
        <translation>±25</translation>
    </message>
    <message>
        <source>±30</source>
        <translation>±30</translation>
    </message>
    <message>
        <source>±35</source>
        <translation>±35</translation>
    </message>
    <message>
        <source>±40</source>
        <translation>±40</translation>
    </message>
    <message>
        <source>±45</source>
        <translation>±45</translation>
    </message>
    <message>
        <source>±50</source>
        <translation>±50</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Genel oran</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Genel ofset (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Darbe oranı</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Darbe düzeltme</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Basınç düzeltme</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Gaz sıcak. düzeltme</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Su sıcak. düzeltme</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Rampa emül.</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Gaz/benzin oranı</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--Port enjeksiyon</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--Rampa düzeltme</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--Ateşleme avansı (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--Kalan darbe (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>Enj. gecikmesi (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--Kalan benzin 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--Kalan benzin 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Yük düzeltme B1</translation>
    </message>
    <message>
        <source>B1_P</source>
        <translation>B1_P</translation>
    </message>
    <message>
        <source>B1_G</source>
        <translation>B1_G</translation>
    </message>
    <message>
        <source>B1_D</source>
        <translation>B1_D</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Varsayılana dön</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Harita eksenleri</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>Renk tonlama</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Gaz sistemi teşhisi</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>Ciddi arızada benzin</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>Dondurulmuş kare</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Yeni sütun</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>Solenoid valf testi</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>Valf</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>Enjektör 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>Enjektör 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>Enjektör 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>Enjektör 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>Enjektör 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>Enjektör 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>Enjektör 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>Enjektör 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>Regülatör valfi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Otomatik kalibrasyon</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Eğriler</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Haritalar</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Teşhis</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Osiloskop</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Darbe süresi [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Oran [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Darbe süresi [ms]: %1
Oran [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Düzeltme [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Darbe süresi [ms]: %1
Düzeltme [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Gaz basıncı [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Düzeltme [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Gaz basıncı [bar]: %1
Düzeltme [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Gaz sıcaklığı [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Gaz sıcaklığı [℃]: %1
Düzeltme [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Su sıcaklığı [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Su sıcaklığı [℃]: %1
Düzeltme [%]: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>Rampa basıncı [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>Rampa basıncı [V]: %1
Oran [%]: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Osiloskop kayıtları (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Parametre setleri (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Verileri sil</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>USBCAN</source>
        <translation>USBCAN</translation>
    </message>
    <message>
        <source>USBUART</source>
        <translation>USBUART</translation>
    </message>
    <message>
        <source>数据线类型</source>
        <translation>Kablo tipi</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Manuel bağlantı</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Otomatik bağlantı</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>Dil ayarı kaydedilemedi.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>Program yeniden başlatılamadı. Yeni dil, program bir sonraki açılışta geçerli olur.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>Osiloskop kaydı yazılamıyor: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>Osiloskop kaydı okunamıyor: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>Dosya bir osiloskop kaydı için çok büyük (en fazla %1 MB).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Dosyada bir osiloskop kaydı için çok fazla kanal var (en fazla %1).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Bir kanalda osiloskop kaydı için çok fazla değer var (en fazla %1).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>Dosya bir osiloskop kaydı değil.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Motor devrinin 2500~3000 RPM&apos;de sabit olduğundan, su sıcaklığının 60 °C&apos;ye ulaştığından ve klima, silecek ve farların kapalı olduğundan emin olun!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Motorun rölantide çalıştığından, su sıcaklığının 60 °C&apos;ye ulaştığından ve klima, silecek ve farların kapalı olduğundan emin olun!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Rölanti otomatik kalibrasyonu tamamlandı. Şimdi motorun çalışma koşullarına göre eğrileri ve haritaları kalibre edin!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Motor devrinin 2500~3000 RPM aralığında olduğunu kontrol edin!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Motorun rölantide olduğunu kontrol edin!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Motor yükünün (manifold basıncı) makul olduğunu kontrol edin!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Gaz basıncı minimumun altında!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Gaz sistemi arızası!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Su sıcaklığı 60 °C&apos;nin altında!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Rampa bas.</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Rampa emül.</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>Turbo emül.</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Zengin. katsayısı:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Fakir. katsayısı:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Yük düzeltme B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Direkt düzeltme</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Port düzeltme</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Min. rampa basıncı (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Enjeksiyon tipini değiştirmek için sistem önce benzine geçer. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>Ateşleme sırasını hesaplamak için sistem önce benzine geçer. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Arıza kodu</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Benzin darbesi</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Gaz darbesi</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>ECU sıcak.</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Su sıcak.</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Gaz sıcak.</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Gaz basıncı</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (kayıtlı)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Silinecek ek kodlar</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Silme hızı</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>Arıza kodu P ve dört onaltılık rakamdır (örneğin P0420) ya da bir ila dört onaltılık rakamdır (örneğin 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>Tekleme koruması</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>Filtre süresi (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>Ön şarj süresi</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>ECU bağlı değil veya verileri tamamen okunmadı. ECU&apos;yu bağlayıp tekrar deneyin!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>Parametre seti dosyası kaydedilemiyor: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>Parametre seti dosyası okunamıyor veya geçerli ayar içermiyor: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Ayarlar yükleniyor</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Fabrika ayarları geri yüklensin mi?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Fabrika ayarları yükleniyor</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>Seri numarası 0 ile %1 arasında bir tam sayı olmalıdır.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>Seri numarası %1 ECU&apos;ya yazılsın mı?</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Direkt enjeksiyon</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo, direkt enj.</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Tek ateşleme bobini</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Çift ateşleme bobini</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Devir sensörü 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Devir sensörü 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Enjektör sinyali</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Devir sensörü 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Devir sensörü 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Devir sensörü 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Rampa basınç sensörü</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Rampa sensörü + emül.</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>Çift emülasyon</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>Krank, normal</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>Krank, ters</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Krank</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>Yardım belgeleri yüklü değil. Program bunları şu klasörde arar:
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Harita değerlerini değiştir</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Mutlak</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Doğrusal</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MapHeadChange</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>T.inj</source>
        <translation>T.inj</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>Rampa basıncı</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据加载中</source>
        <translation>Veri yükleniyor</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>Yönetici girişi</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>CVN:</source>
        <translation>CVN:</translation>
    </message>
    <message>
        <source>CAL ID:</source>
        <translation>CAL ID:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Kullanıcı adı boş olamaz!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Şifre boş olamaz!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>Kullanıcı adı veya şifre hatalı!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Şifre hatalı!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>ECU bağlı değil: hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>Bu ECU&apos;da CAL ID ve CVN yok: hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>CVN 0 ile 4294967295 arasında bir sayı olmalıdır!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>CAL ID en fazla %1 karakter alır!</translation>
    </message>
</context>
<context>
    <name>SpinBoxForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TabBarForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>固件升级</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Program dosyası</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Yazılım dosyaları (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>Lütfen bir program dosyası seçin!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Yükleme sürüyor; pencereyi kapatmak yüklemeyi durdurur!</translation>
    </message>
</context>
<context>
    <name>fuelprocess</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>mapWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>Seçimi genişlet</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>Seçimi satıra genişlet</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>Seçimi sütuna genişlet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Tinj/RPM</source>
        <translation>Tinj/RPM</translation>
    </message>
    <message>
        <source>Rp/RPM</source>
        <translation>Rp/RPM</translation>
    </message>
    <message>
        <source>Rp/MAP</source>
        <translation>Rp/MAP</translation>
    </message>
    <message>
        <source>MAP/RPM</source>
        <translation>MAP/RPM</translation>
    </message>
</context>
<context>
    <name>processDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
