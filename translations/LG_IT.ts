<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>File di impostazioni del bootloader %1 non trovato; impossibile scaricare il firmware.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>Impossibile leggere il file di impostazioni del bootloader %1; impossibile scaricare il firmware.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>Nel file di impostazioni del bootloader %1 manca BOOTLOADER/%2; impossibile scaricare il firmware.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>File di impostazioni del bootloader %1 non valido: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>La regola della chiave keyRule è vuota o ha troppi passi.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>Il passo %1 della regola della chiave keyRule non è valido.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>Il marcatore finale endMarker deve essere di 8 byte (16 cifre esadecimali).</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>Il download non è iniziato; nella centralina non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Comunicazione fallita. Controllare il dispositivo!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>La centralina non ha risposto in tempo. Ripetere il download!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Accesso confermato</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Accesso negato!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Cancellazione flash, attendere...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Download dati...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>Lettura dell&apos;immagine firmware fallita. Il download è stato interrotto e il programma nella centralina è incompleto. Ripetere il download!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>Chiusura...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Download riuscito</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Errore nella sequenza dei dati!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Errore nella trasmissione dei dati!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>La centralina ha segnalato l&apos;errore: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Scrivi dati</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Leggi dati</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>L&apos;indirizzo deve essere un numero esadecimale da 0 a FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>Il valore deve essere un numero esadecimale da 0 a FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>Il valore deve essere un numero decimale da 0 a 4294967295.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>Il valore supera il campo di %1 byte (massimo %2).</translation>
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
        <translation>Informazioni veicolo</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>Chilometraggio [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>Km benzina [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>Filtro aria [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>Filtro gas [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>Cilindrata [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>Potenza [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>Riduttore</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>Ugello [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Durata impulso</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correzione</translation>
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
        <translation>Guasto sconosciuto</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>Impossibile aprire il file firmware: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>Tipo di file firmware non supportato: %1 (usare un file .s19 o .fw)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>Impossibile scrivere il file immagine intermedio: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>File firmware, riga %1: formato errato.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>La riga %1 del file firmware contiene caratteri non esadecimali.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>File firmware, riga %1: errore di checksum.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>File firmware, riga %1: indirizzo fuori campo.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>File firmware troppo grande: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>Il file firmware non contiene dati di programma: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>La riga %1 del file firmware non si decodifica in una riga immagine valida.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>File firmware, riga %1: blocco dati troppo lungo (oltre %2 byte).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>File firmware: mancano righe di dati dopo la riga %1.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>File firmware: i dati all&apos;indirizzo %1 sono fuori dal campo di cancellazione flash (da %2 a %3).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>File firmware, riga %1: l&apos;indirizzo si sovrappone a dati precedenti.</translation>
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
        <translation>Guasti che passano a benzina</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>Guasto iniettore gas</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>Guasto sensore temp. gas</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>Guasto iniettore benzina</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>Guasto sensore temp. riduttore</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>Guasto elettrovalvola riduttore</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>Pressione gas troppo alta</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>Guasto sensore pressione gas</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>Temperatura gas troppo alta</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>Guasto sensore MAP</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>Temp. riduttore troppo alta</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>Guasto OBD motore</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>Temp. riduttore troppo bassa</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>Impossibile leggere il valore </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> del dispositivo FTDI</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> ha un tipo inatteso</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>Impossibile scrivere la chiave </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation>. Permessi mancanti?</translation>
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
        <translation>Menu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Tempo di iniezione [ms]</translation>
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
        <translation>Iniez. extra</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>Temp. centralina</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Temp. gas</translation>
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
        <translation>Press. gas</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>涡轮压力</source>
        <translation>Press. turbo</translation>
    </message>
    <message>
        <source>涡轮模拟</source>
        <translation>Emul. turbo</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Sonda lambda</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Tensione emul.</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Anticipo acc.</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>Benzina extra</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Corr. gas</translation>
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
        <translation>Carica impost.</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Salva impost.</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Imp. fabbrica</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Commutazione</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensori/attuatori</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Info veicolo</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Parametri motore</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Cilindri</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 cilindro</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 cilindri</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 cilindri</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 cilindri</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 cilindri</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 cilindri</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 cilindri</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Tipo di motore</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Carburante</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Metano</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Sorgente segnale giri</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Tipo segnale giri</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Segnale debole</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Segnale forte</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Tens. rilevamento iniettore</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>Tensione iniettore (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>Imposta tensione rilevamento</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Tens. pilotaggio iniettore</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Iniezione benzina</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Sequenziale</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Sequenziale MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>A gruppi</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Iniezione gas</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>Anticipo 0,5 cil.</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>Anticipo 1 cil.</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>Anticipo 1,5 cil.</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>Anticipo 2 cil.</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>Angolo ritardo iniezione (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Tipo emulazione iniettore</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emulazione tipo 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emulazione tipo 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emulazione tipo 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emulazione tipo 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>Emulazione tipo 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>Emulazione tipo 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>Emulazione tipo 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>Emulazione tipo 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>Durata emulazione iniettore (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>Durata taglio iniettore (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>Ritardo taglio (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>Tempo filtro software (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Tempo precarica iniezione (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Impulso min. benzina (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Ordine di accensione</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Start-stop automatico</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Impostaz. albero motore</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Tipo segnale albero motore</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Induttivo, 2 fili</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Segnale Hall 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Segnale Hall 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Induttivo, 1 filo</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Denti fisici albero motore</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Denti totali albero motore</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Intervento anticipo</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>Alla commutazione</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>All&apos;avviamento</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Tipo anticipo accensione</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Durata emulazione (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Passo emulazione</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Ritardo aumento emulazione</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Ritardo riduzione emulazione</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Commutazione a gas</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Modo commutazione</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>In accelerazione</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>In decelerazione</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Giri motore (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Temp. acqua (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Commutazione cil. per cil.</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Ritardo benzina-gas (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Commutazione a benzina</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Giri min. (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Giri max. (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Temp. acqua min. (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Pressione min. (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Ritardo bassa pressione (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>Pressione di lavoro (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>Aggiunta benzina</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>Modo alta velocità</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>Gas + benzina</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>Usa velocità veicolo</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>Velocità veicolo (km/h):</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>Campo velocità veicolo</translation>
    </message>
    <message>
        <source>从</source>
        <translation>da</translation>
    </message>
    <message>
        <source>到</source>
        <translation>a</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>Campo giri</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>T. iniez. benzina agg. (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>Benzina aggiunta (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensori e attuatori </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Tipo emulazione sensore</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>Sonda lambda 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>Sonda lambda 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>Sonda lambda 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Tipo pressione gas</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Sensore pressione gas</translation>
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
        <translation>Tipo sensore MAP</translation>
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
        <translation>Segnale emulato</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Sensore temp. acqua</translation>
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
        <translation>Sensore temp. gas</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Sensore fughe gas</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Sensore anteriore</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Sensore posteriore</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Anteriore + posteriore</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>Ritardo allarme gas (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Apertura anticipata valvola</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Tipo commutatore</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Tipo 2</translation>
    </message>
    <message>
        <source>液晶</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Tipo iniettore</translation>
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
        <translation>Compens. iniett. a freddo</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Riscaldamento iniettore</translation>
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
        <translation>Impulso min. gas (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>Imp. min. gas, decel. (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>MAP camb. imp. min. (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Impulso max. gas (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Sensore di livello gas</translation>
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
        <translation>Non standard</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Non standard, invertito</translation>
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
        <translation>Livello attuale:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Impostazioni iniettori</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Corr. (%)</translation>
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
        <translation>Scollega sonda lambda</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Attiva emulazione lambda</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Bassa freq.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Alta freq.</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Coefficiente A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Coefficiente B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Impulso max. (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Impulso min. (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Pressione min. rail (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Pressione max. rail (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Iniezione extra</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Filtro iniezione extra</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Correzione iniezione extra</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Tempo rilevamento iniez. extra (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Arricchimento in accelerazione</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>T. rilevamento (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>Benzina in decelerazione</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>Depr. rilev. (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Avvio caldo a gas</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Rileva pieno</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>Doppi iniettori</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Integrazione benzina</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>Centralina sempre accesa</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Avviamento forzato a gas</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Impostaz. servizio</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Tempo a gas (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Tempo a benzina (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Intervallo di servizio</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Non impostato</translation>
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
        <translation>Servizio tra (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Scrivi numero di serie</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Corr. breve termine B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Corr. lungo termine B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Corr. breve termine B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Corr. lungo termine B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>Diagnosi OBD carburante</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>Diagnosi guasti OBD</translation>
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
        <translation>Cancellaz. auto guasti</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Cancella automaticamente</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Cancellaz. forzata</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Cancellaz. forzata continua</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Tipo comando cancellaz.</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Tipo 1</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Tipo 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Leggi guasti benzina</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Tipo flusso dati</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Tensione sonda lambda</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Corrente sonda lambda</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Giri motore</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>Adattamento OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Attivo da</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>All&apos;accensione</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>Intervallo OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Limite inferiore (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Limite superiore (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>Giri di correzione (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>Correzione max. (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>Ritardo correzione (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>Impostazioni OBD extra</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Cancella codice 1: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Cancella codice 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Codici guasto</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>Autocalibrazione al minimo</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Troppo basso</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Troppo alto</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Calibra a giri elevati</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Tutti gli iniettori insieme</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>Avanzamento calibrazione</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>Autocalibrazione su strada</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>Autocalib. su strada</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>Stile calibrazione su strada</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>Leggermente magra</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>Magra</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>Campo calibraz. su strada</translation>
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
        <translation>Manuale</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Rapporto globale</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Offset globale (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Rapporto impulso</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Corr. impulso</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Corr. pressione</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Corr. temp. gas</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Corr. acqua</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Emul. rail</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Rapporto gas/benzina</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--Iniezione indiretta</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--Corr. rail</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--Anticipo acc. (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--Impulso resid. (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>Ritardo iniez. (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--Benzina resid. 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--Benzina resid. 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Corr. carico B1</translation>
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
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Modifica assi</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Diagnosi sistema gas</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>Guasto grave: benzina</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>Freeze frame</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Nuova colonna</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>Test elettrovalvole</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>Valvola</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>Iniettore 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>Iniettore 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>Iniettore 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>Iniettore 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>Iniettore 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>Iniettore 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>Iniettore 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>Iniettore 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>Elettrovalvola riduttore</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Autocalibrazione</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Oscilloscopio</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Impulso [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Rapporto [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Impulso [ms]: %1
Rapporto [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Correzione [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Impulso [ms]: %1
Correzione [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Pressione gas [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Correzione [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Pressione gas [bar]: %1
Correzione [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Temp. gas [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. gas [℃]: %1
Correzione [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Temp. acqua [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. acqua [℃]: %1
Correzione [%]: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>Pressione rail [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>Pressione rail [V]: %1
Rapporto [%]: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Registrazioni oscilloscopio (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Set di parametri (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Di fabbrica</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Cancella dati</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Aggiornamento firmware</translation>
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
        <translation>Tipo di cavo</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Connessione manuale</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Connessione automatica</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>Impossibile salvare l&apos;impostazione della lingua.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>Impossibile riavviare il programma. La nuova lingua sarà attiva al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>Impossibile scrivere la registrazione dell&apos;oscilloscopio: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>Impossibile leggere la registrazione dell&apos;oscilloscopio: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>Il file è troppo grande per una registrazione dell&apos;oscilloscopio (massimo %1 MB).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Il file ha troppi canali per una registrazione dell&apos;oscilloscopio (massimo %1).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Un canale ha troppi valori per una registrazione dell&apos;oscilloscopio (massimo %1).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>Il file non è una registrazione dell&apos;oscilloscopio.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Assicurarsi che i giri motore siano stabili a 2500~3000 RPM, che l&apos;acqua abbia raggiunto 60 °C e che climatizzatore, tergicristalli e fari siano spenti!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Assicurarsi che il motore sia al minimo, che l&apos;acqua abbia raggiunto 60 °C e che climatizzatore, tergicristalli e fari siano spenti!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Autocalibrazione al minimo completata. Ora calibrare le curve e le mappe in base alle condizioni di funzionamento del motore!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Verificare che i giri motore siano tra 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Verificare che il motore sia al minimo!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Verificare che il carico motore (pressione collettore) sia plausibile!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Pressione gas sotto il minimo!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Guasto del sistema gas!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Acqua sotto 60 °C!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Press. rail</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Emul. rail</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>Emul. sovralim.</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Fattore arricchimento:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Fattore smagrimento:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Corr. carico B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Corr. diretta</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Corr. indiretta</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Pressione min. rail (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Cambiare il modo di iniezione porta prima il sistema a benzina. Cambiarlo?</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>Calcolare l&apos;ordine di accensione porta prima il sistema a benzina. Continuare?</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Codice guasto</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Impulso benzina</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Impulso gas</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Temp. centralina</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Temp. gas</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Press. gas</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Tempo marcia</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (storico)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Codici extra da cancellare</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Ritmo cancellazione</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>Un codice guasto è P seguito da quattro cifre esadecimali (come P0420), oppure da una a quattro cifre esadecimali (come 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>Protezione misfire</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>Tempo filtro (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>Tempo precarica</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>La centralina non è collegata o i suoi dati non sono stati letti completamente. Collegare la centralina e riprovare!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>Impossibile salvare il file dei parametri: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>Impossibile leggere il file dei parametri, oppure non contiene impostazioni valide: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Caricamento impostazioni</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Caricamento impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>Il numero di serie deve essere un numero intero da 0 a %1.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>Scrivere il numero di serie %1 nella centralina?</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Iniezione diretta</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo, iniez. diretta</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Bobina accensione singola</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Bobina accensione doppia</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Sensore giri 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Sensore giri 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Segnale iniettore</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Sensore giri 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Sensore giri 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Sensore giri 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Sensore pressione rail</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Sensore rail + emul.</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>Emulazione doppia</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>Albero motore, normale</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>Albero motore, invertito</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Albero motore</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>La guida non è installata. Il programma la cerca in questa cartella:
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Modifica valori mappa</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>Pressione rail</translation>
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
        <translation>Caricamento dati</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>Accesso amministratore</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Il nome utente non può essere vuoto!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>La password non può essere vuota!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>Nome utente o password errati!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>La centralina non è collegata: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>Questa centralina non ha CAL ID né CVN: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>Il CVN deve essere un numero da 0 a 4294967295!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>Il CAL ID ammette al massimo %1 caratteri!</translation>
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
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>File di programma</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>File firmware (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>Selezionare un file di programma!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Download in corso; chiudendo la finestra lo si interrompe!</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>Estendi selezione</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>Estendi selezione alla riga</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>Estendi selezione alla colonna</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
