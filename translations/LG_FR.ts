<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>Fichier de réglages du chargeur d&apos;amorçage %1 introuvable&#xa0;; impossible de télécharger le firmware.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>Impossible de lire le fichier de réglages du chargeur d&apos;amorçage %1&#xa0;; impossible de télécharger le firmware.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>Il manque BOOTLOADER/%2 dans le fichier de réglages du chargeur d&apos;amorçage %1&#xa0;; impossible de télécharger le firmware.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>Fichier de réglages du chargeur d&apos;amorçage %1 non valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>La règle de clé keyRule est vide ou a trop d&apos;étapes.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>L&apos;étape %1 de la règle de clé keyRule n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>Le marqueur de fin endMarker doit faire 8 octets (16 chiffres hexadécimaux).</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>Le téléchargement n&apos;a pas commencé&#xa0;; rien n&apos;a été modifié dans le calculateur.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Établissement de la communication...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Échec de la communication. Vérifiez l&apos;appareil&#xa0;!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>Le calculateur n&apos;a pas répondu à temps. Recommencez le téléchargement&#xa0;!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Accès confirmé</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Accès refusé&#xa0;!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Effacement de la flash, patientez...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Téléchargement des données...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>Échec de la lecture de l&apos;image du firmware. Le téléchargement a été arrêté et le programme du calculateur est incomplet. Recommencez le téléchargement&#xa0;!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>Finalisation...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Téléchargement réussi</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Erreur de séquence des données&#xa0;!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Erreur de transmission des données&#xa0;!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>Le calculateur a signalé l&apos;erreur&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Écrire des données</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Lire des données</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>L&apos;adresse doit être un nombre hexadécimal de 0 à FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>La valeur doit être un nombre hexadécimal de 0 à FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>La valeur doit être un nombre décimal de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>La valeur dépasse la plage de %1 octet(s) (maximum %2).</translation>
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
        <translation>Informations véhicule</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>Kilométrage [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>Km essence [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>Filtre à air [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>Filtre gaz [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>Cylindrée [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>Puissance [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>Détendeur</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>Gicleur [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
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
        <translation>Défaut inconnu</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>Impossible d&apos;ouvrir le fichier firmware&#xa0;: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>Type de fichier firmware non pris en charge&#xa0;: %1 (utilisez un fichier .s19 ou .fw)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>Impossible d&apos;écrire le fichier image intermédiaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>Fichier firmware, ligne %1&#xa0;: format incorrect.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>La ligne %1 du fichier firmware contient des caractères non hexadécimaux.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>Fichier firmware, ligne %1&#xa0;: erreur de somme de contrôle.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>Fichier firmware, ligne %1&#xa0;: adresse hors plage.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>Fichier firmware trop volumineux&#xa0;: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>Le fichier firmware ne contient aucune donnée de programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>La ligne %1 du fichier firmware ne se décode pas en une ligne d&apos;image valide.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>Fichier firmware, ligne %1&#xa0;: bloc de données trop long (plus de %2 octets).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>Fichier firmware&#xa0;: lignes de données manquantes après la ligne %1.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>Fichier firmware&#xa0;: les données à l&apos;adresse %1 sont hors de la plage d&apos;effacement de la flash (%2 à %3).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>Fichier firmware, ligne %1&#xa0;: l&apos;adresse chevauche des données précédentes.</translation>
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
        <translation>Défauts qui passent à l&apos;essence</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>Défaut injecteur gaz</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>Défaut capteur temp. gaz</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>Défaut injecteur essence</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>Défaut capteur temp. détendeur</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>Défaut électrovanne détendeur</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>Pression gaz trop élevée</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>Défaut capteur pression gaz</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>Température gaz trop élevée</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>Défaut capteur MAP</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>Temp. détendeur trop élevée</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>Défaut OBD moteur</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>Temp. détendeur trop basse</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>Impossible de lire la valeur </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> du périphérique FTDI</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> a un type inattendu</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>Impossible d&apos;écrire la clé </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation>. Droits insuffisants&#xa0;?</translation>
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
        <translation>Temps d&apos;injection [ms]</translation>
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
        <translation>Inj. extra</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Régime</translation>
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
        <translation>Temp. calculateur</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Temp. gaz</translation>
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
        <translation>Press. gaz</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Batterie</translation>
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
        <translation>Émul. turbo</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Sonde O2</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Tension émul.</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Avance allum.</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>Essence extra</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Corr. gaz</translation>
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
        <translation>Charger régl.</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Enreg. régl.</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Réglages usine</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Commutation</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Capteurs/actionneurs</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Info véhicule</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Paramètres moteur</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Cylindres</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 cylindre</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 cylindres</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 cylindres</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 cylindres</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 cylindres</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 cylindres</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 cylindres</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Type de moteur</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>GNV</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Source signal régime</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Type signal régime</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Signal faible</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Signal fort</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Tension détection injecteur</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>Tension injecteur (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>Régler tension détection</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Tens. commande injecteur</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Injection essence</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Séquentielle</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Séquentielle MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Groupée</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Injection gaz</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>Avance 0,5 cyl.</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>Avance 1 cyl.</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>Avance 1,5 cyl.</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>Avance 2 cyl.</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>Angle retard injection (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Type émulation injecteur</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Émulation type 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Émulation type 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Émulation type 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Émulation type 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>Émulation type 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>Émulation type 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>Émulation type 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>Émulation type 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>Largeur émulation injecteur (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>Largeur coupure injecteur (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>Retard coupure (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>Temps filtre logiciel (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Temps précharge injection (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Impulsion min. essence (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Ordre d&apos;allumage</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Start-stop auto</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Réglages vilebrequin</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Type signal vilebrequin</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Inductif, 2 fils</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Signal Hall 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Signal Hall 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Inductif, 1 fil</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Dents physiques vilebrequin</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Dents totales vilebrequin</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Intervention avance</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>À la commutation</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Type avance allumage</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Largeur émulation (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Pas d&apos;émulation</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Retard hausse émulation</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Retard baisse émulation</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Passage au gaz</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Mode de commutation</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>En accélération</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>En décélération</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Régime (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Temp. eau (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Commutation cyl. par cyl.</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Retard essence-gaz (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Passage à l&apos;essence</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Régime min. (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Régime max. (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Temp. eau min. (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Pression min. (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Retard basse pression (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>Pression de travail (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>Ajout d&apos;essence</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>Mode haute vitesse</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>Gaz + essence</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>Utiliser vitesse véhicule</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>Vitesse véhicule (km/h)&#xa0;:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>Plage de vitesse</translation>
    </message>
    <message>
        <source>从</source>
        <translation>de</translation>
    </message>
    <message>
        <source>到</source>
        <translation>à</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>Plage régime</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>T. inj. ajout essence (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>Essence ajoutée (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Capteurs et actionneurs </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Type émulation capteur</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>Sonde O2 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>Sonde O2 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>Sonde O2 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Type pression gaz</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Capteur pression gaz</translation>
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
        <translation>Type capteur MAP</translation>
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
        <translation>Signal émulé</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Capteur temp. eau</translation>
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
        <translation>Capteur temp. gaz</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Détecteur fuite gaz</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Détecteur avant</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Détecteur arrière</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Avant + arrière</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>Retard alarme gaz (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Ouverture anticipée vanne</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Type de commutateur</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>液晶</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Type d&apos;injecteur</translation>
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
        <translation>Compens. injecteur à froid</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Chauffage injecteur</translation>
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
        <translation>Impulsion min. gaz (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>Imp. min. gaz, décél. (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>MAP seuil imp. min. (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Impulsion max. gaz (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Jauge de niveau gaz</translation>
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
        <translation>Non standard, inversé</translation>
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
        <translation>Niveau actuel&#xa0;:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Réglages injecteurs</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Corr. (%)</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Banc</translation>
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
        <translation>Déconnecter sonde O2</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Activer émulation O2</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Basse fréq.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Haute fréq.</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Impulsion max. (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Impulsion min. (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Pression min. rampe (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Pression max. rampe (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Injection extra</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Filtre injection extra</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Correction injection extra</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Temps détection inj. extra (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Enrichissement à l&apos;accélération</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>T. détection (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>Essence en décélération</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>Dépr. dét. (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Départ chaud gaz</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Détection du plein</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>Double injecteurs</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Complément essence</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>Calculateur alimenté</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Démarrage forcé au gaz</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Réglages d&apos;entretien</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Temps au gaz (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Temps à l&apos;essence (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Intervalle d&apos;entretien</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Non défini</translation>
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
        <translation>Entretien dans (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Écrire numéro de série</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Corr. court terme B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Corr. long terme B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Corr. court terme B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Corr. long terme B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>Diagnostic OBD carburant</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>Diagnostic défauts OBD</translation>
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
        <translation>Effacement auto. défauts</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Effacer automatiquement</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Effacement forcé</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Effacement forcé continu</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Type d&apos;effacement</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Type 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Lire défauts essence</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Type de flux de données</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Tension sonde O2</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Courant sonde O2</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Régime</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>Adaptation OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Actif dès</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>Au contact</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>Intervalle OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Limite inférieure (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Limite supérieure (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>Régime de correction (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>Correction max. (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>Retard de correction (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>Réglages OBD extra</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Effacer code 1&#xa0;: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Effacer code 2&#xa0;: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Codes défaut</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>Autocalibrage au ralenti</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Trop bas</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Trop haut</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Calibrer à régime élevé</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Injecteurs tous ensemble</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>Progression du calibrage</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>Autocalibrage en roulant</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>Autocalibrage en roulant</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>Style de calibrage en roulant</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>Légèrement pauvre</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>Pauvre</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>Plage calibrage en roulant</translation>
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
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Rapport global</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Décalage global (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Rapport d&apos;impulsion</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Corr. impulsion</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Corr. pression</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Corr. temp. gaz</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Corr. eau</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Émul. rampe</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Rapport gaz/essence</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--Injection indirecte</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--Corr. rampe</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--Avance allum. (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--Impuls. résid. (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>Retard inj. (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--Essence résid. 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--Essence résid. 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Corr. charge B1</translation>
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
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Modifier axes</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Diagnostic système gaz</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>Déf. grave&#xa0;: essence</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>Données figées</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Nouvelle colonne</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>Test des électrovannes</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>Vanne</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>Injecteur 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>Injecteur 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>Injecteur 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>Injecteur 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>Injecteur 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>Injecteur 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>Injecteur 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>Injecteur 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>Électrovanne détendeur</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Autocalibrage</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Impulsion [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Rapport [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Impulsion [ms]&#xa0;: %1
Rapport [%]&#xa0;: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Correction [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Impulsion [ms]&#xa0;: %1
Correction [ms]&#xa0;: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Pression gaz [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Correction [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Pression gaz [bar]&#xa0;: %1
Correction [%]&#xa0;: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Temp. gaz [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. gaz [℃]&#xa0;: %1
Correction [%]&#xa0;: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Temp. eau [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. eau [℃]&#xa0;: %1
Correction [%]&#xa0;: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>Pression rampe [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>Pression rampe [V]&#xa0;: %1
Rapport [%]&#xa0;: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Enregistrements oscilloscope (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Jeux de paramètres (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Retour usine</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Effacer données</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour firmware</translation>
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
        <translation>Type de câble</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Connexion manuelle</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>Impossible d&apos;enregistrer le réglage de la langue.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>Impossible de redémarrer le programme. La nouvelle langue sera active au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>Impossible d&apos;écrire l&apos;enregistrement de l&apos;oscilloscope&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>Impossible de lire l&apos;enregistrement de l&apos;oscilloscope&#xa0;: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>Le fichier est trop volumineux pour un enregistrement de l&apos;oscilloscope (maximum %1 Mo).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Le fichier a trop de canaux pour un enregistrement de l&apos;oscilloscope (maximum %1).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Un canal contient trop de valeurs pour un enregistrement de l&apos;oscilloscope (maximum %1).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>Le fichier n&apos;est pas un enregistrement de l&apos;oscilloscope.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Vérifiez que le régime moteur est stable entre 2500~3000 RPM, que l&apos;eau a atteint 60 °C et que la climatisation, les essuie-glaces et les phares sont éteints&#xa0;!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Vérifiez que le moteur tourne au ralenti, que l&apos;eau a atteint 60 °C et que la climatisation, les essuie-glaces et les phares sont éteints&#xa0;!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Autocalibrage au ralenti terminé. Calibrez ensuite les courbes et les cartes selon les conditions de fonctionnement du moteur&#xa0;!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Vérifiez que le régime moteur est entre 2500~3000 RPM&#xa0;!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Vérifiez que le moteur est au ralenti&#xa0;!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Vérifiez que la charge moteur (pression collecteur) est plausible&#xa0;!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Pression gaz inférieure au minimum&#xa0;!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Défaut du système gaz&#xa0;!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Eau sous 60 °C&#xa0;!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Press. rampe</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Émul. rampe</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>Émul. suralim.</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Facteur d&apos;enrichissement&#xa0;:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Facteur d&apos;appauvrissement&#xa0;:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Corr. charge B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Corr. directe</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Corr. indirecte</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Pression min. rampe (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Changer le mode d&apos;injection fait d&apos;abord passer le système à l&apos;essence. Le changer&#xa0;?</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>Calculer l&apos;ordre d&apos;allumage fait d&apos;abord passer le système à l&apos;essence. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Code défaut</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Impulsion essence</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Impulsion gaz</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Temp. calculateur</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Temp. gaz</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Press. gaz</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Temps de marche</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (historique)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Codes extra à effacer</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Vitesse d&apos;effacement</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>Un code défaut est P suivi de quatre chiffres hexadécimaux (comme P0420), ou de un à quatre chiffres hexadécimaux (comme 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>Protection ratés</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>Temps de filtre (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>Temps de précharge</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>Le calculateur n&apos;est pas connecté ou ses données n&apos;ont pas été entièrement lues. Connectez le calculateur et réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>Impossible d&apos;enregistrer le fichier de paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>Impossible de lire le fichier de paramètres, ou il ne contient aucun réglage valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Chargement des réglages</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Rétablir les réglages d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Chargement des réglages d&apos;usine</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>Le numéro de série doit être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>Écrire le numéro de série %1 dans le calculateur&#xa0;?</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Injection directe</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo, inj. directe</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Bobine d&apos;allumage simple</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Bobine d&apos;allumage double</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Capteur régime 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Capteur régime 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Signal injecteur</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Capteur régime 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Capteur régime 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Capteur régime 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Capteur pression rampe</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Capteur rampe + émul.</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>Émulation double</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>Vilebrequin, normal</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>Vilebrequin, inversé</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Vilebrequin</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>L&apos;aide n&apos;est pas installée. Le programme la cherche dans ce dossier :
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Modifier valeurs carte</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>Pression rampe</translation>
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
        <translation>Chargement des données</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>Connexion administrateur</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Écrire</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Le mot de passe ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>Le calculateur n&apos;est pas connecté&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>Ce calculateur n&apos;a ni CAL ID ni CVN&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>Le CVN doit être un nombre de 0 à 4294967295&#xa0;!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>Le CAL ID accepte au plus %1 caractères&#xa0;!</translation>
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
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Fichier programme</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Fichiers firmware (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>Choisissez un fichier programme&#xa0;!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Un téléchargement est en cours&#xa0;; fermer la fenêtre l&apos;arrête&#xa0;!</translation>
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
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>Étendre la sélection</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>Étendre la sélection à la ligne</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>Étendre la sélection à la colonne</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
