<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>No se encuentra el archivo de ajustes del cargador de arranque %1; no se puede descargar el firmware.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>No se puede leer el archivo de ajustes del cargador de arranque %1; no se puede descargar el firmware.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>Al archivo de ajustes del cargador de arranque %1 le falta BOOTLOADER/%2; no se puede descargar el firmware.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>Archivo de ajustes del cargador de arranque %1 no válido: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>La regla de clave keyRule está vacía o tiene demasiados pasos.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>El paso %1 de la regla de clave keyRule no es válido.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>La marca final endMarker debe tener 8 bytes (16 dígitos hexadecimales).</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>La descarga no se inició; no se ha modificado nada en la centralita.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Estableciendo comunicación...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Fallo de comunicación. ¡Compruebe el dispositivo!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>La centralita no respondió a tiempo. ¡Vuelva a descargar!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Acceso confirmado</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>¡Acceso denegado!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Borrando la flash, espere...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Descargando datos...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>Error al leer la imagen del firmware. La descarga se detuvo y el programa de la centralita está incompleto. ¡Vuelva a descargar!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>Finalizando...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Descarga correcta</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>¡Error en la secuencia de datos!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>¡Error en la transmisión de datos!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>La centralita indicó el error: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Escribir datos</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Leer datos</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>La dirección debe ser un número hexadecimal de 0 a FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>El valor debe ser un número hexadecimal de 0 a FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>El valor debe ser un número decimal de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>El valor supera el rango de %1 byte(s) (máximo %2).</translation>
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
        <translation>Información del vehículo</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>Kilometraje [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>Km gasolina [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>Filtro de aire [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>Filtro de gas [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>Cilindrada [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>Potencia [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>Reductor</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>Boquilla [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Corrección</translation>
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
        <translation>Fallo desconocido</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>No se puede abrir el archivo de firmware: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>Tipo de archivo de firmware no admitido: %1 (use un archivo .s19 o .fw)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>No se puede escribir el archivo de imagen intermedio: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>Archivo de firmware, línea %1: formato incorrecto.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>La línea %1 del archivo de firmware contiene caracteres no hexadecimales.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>Archivo de firmware, línea %1: error de suma de control.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>Archivo de firmware, línea %1: dirección fuera de rango.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>Archivo de firmware demasiado grande: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>El archivo de firmware no contiene datos de programa: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>La línea %1 del archivo de firmware no se decodifica en una línea de imagen válida.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>Archivo de firmware, línea %1: bloque de datos demasiado largo (más de %2 bytes).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>Archivo de firmware: faltan líneas de datos después de la línea %1.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>Archivo de firmware: los datos de la dirección %1 están fuera del rango de borrado de la flash (%2 a %3).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>Archivo de firmware, línea %1: la dirección se solapa con datos anteriores.</translation>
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
        <translation>Fallos que pasan a gasolina</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>Fallo del inyector de gas</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>Fallo del sensor de temp. de gas</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>Fallo del inyector de gasolina</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>Fallo del sensor de temp. del reductor</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>Fallo de la electroválvula del reductor</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>Presión de gas demasiado alta</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>Fallo del sensor de presión de gas</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>Temperatura de gas demasiado alta</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>Fallo del sensor MAP</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>Temp. del reductor demasiado alta</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>Fallo OBD del motor</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>Temp. del reductor demasiado baja</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>No se puede leer el valor </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> del dispositivo FTDI</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> tiene un tipo inesperado</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>No se puede escribir la clave </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation>. ¿Faltan permisos?</translation>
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
        <translation>Menú</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Tiempo de inyección [ms]</translation>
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
        <translation>Iny. extra</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Régimen</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>Temp. centralita</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Agua</translation>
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
        <translation>Pres. gas</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>涡轮压力</source>
        <translation>Pres. turbo</translation>
    </message>
    <message>
        <source>涡轮模拟</source>
        <translation>Emul. turbo</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Sonda O2</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Tensión emul.</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Avance encend.</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>Gasolina extra</translation>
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
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Ajustes fábrica</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Conmutación</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensores/actuadores</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Info. vehículo</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Parámetros del motor</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Cilindros</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 cilindro</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 cilindros</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 cilindros</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 cilindros</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 cilindros</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 cilindros</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 cilindros</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>GNC</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>GLP</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Fuente señal RPM</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Tipo señal RPM</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Señal débil</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Señal fuerte</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Tensión detección inyector</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>Tensión inyector (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>Fijar tensión detección</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Tensión mando inyector</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Inyección gasolina</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Secuencial</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Secuencial MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Por grupos</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Inyección gas</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>Avance 0,5 cil.</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>Avance 1 cil.</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>Avance 1,5 cil.</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>Avance 2 cil.</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>Ángulo retardo inyección (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Tipo emulación inyector</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emulación tipo 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emulación tipo 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emulación tipo 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emulación tipo 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>Emulación tipo 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>Emulación tipo 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>Emulación tipo 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>Emulación tipo 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>Ancho emulación inyector (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>Ancho corte inyector (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>Retardo de corte (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>Tiempo filtro software (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Tiempo precarga inyección (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Pulso mín. gasolina (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Orden de encendido</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Start-stop automático</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Ajustes del cigüeñal</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Tipo señal cigüeñal</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Inductiva, 2 hilos</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Señal Hall 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Señal Hall 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Inductiva, 1 hilo</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Dientes físicos cigüeñal</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Dientes totales cigüeñal</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Intervención del avance</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>No usado</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>Al conmutar</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>En el arranque</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Tipo avance encendido</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Ancho emulación (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Paso de emulación</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Retardo aumento emulación</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Retardo reducción emulación</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Conmutación a gas</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Modo de conmutación</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>En aceleración</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>En deceleración</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Régimen (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Temp. agua (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Conmutación cil. a cil.</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Retardo gasolina-gas (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Conmutación a gasolina</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Régimen mín. (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Régimen máx. (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Temp. agua mín. (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Presión mín. (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Retardo baja presión (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>Presión de trabajo (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>Aporte de gasolina</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>Modo alta velocidad</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>Gas + gasolina</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>Usar velocidad vehículo</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>Velocidad vehículo (km/h):</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>Rango de velocidad</translation>
    </message>
    <message>
        <source>从</source>
        <translation>de</translation>
    </message>
    <message>
        <source>到</source>
        <translation>a</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>Rango RPM</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>T. iny. aporte gasolina (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>Gasolina aportada (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensores y actuadores </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Tipo emulación sensor</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>Sonda O2 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>Sonda O2 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>Sonda O2 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Tipo presión gas</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Sensor presión gas</translation>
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
        <translation>Tipo de sensor MAP</translation>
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
        <translation>Señal emulada</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Sensor temp. agua</translation>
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
        <translation>Sensor temp. gas</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Sensor de fugas de gas</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Sensor delantero</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Sensor trasero</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Delantero + trasero</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>Retardo alarma gas (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Apertura anticipada válvula</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Tipo de conmutador</translation>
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
        <translation>Tipo de inyector</translation>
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
        <translation>Compens. inyector en frío</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Calentamiento inyector</translation>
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
        <translation>Pulso mín. gas (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>Pulso mín. gas, decel. (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>MAP camb. p. mín. (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Pulso máx. gas (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Sensor de nivel de gas</translation>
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
        <translation>No estándar</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>No estándar, invertido</translation>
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
        <translation>Nivel actual:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Ajustes de inyectores</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Corr. (%)</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Banco</translation>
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
        <translation>Desconectar sonda O2</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Activar emulación O2</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Baja frec.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Alta frec.</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Coeficiente A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Coeficiente B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Pulso máx. (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Pulso mín. (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Presión mín. rail (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Presión máx. rail (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Inyección extra</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Filtro inyección extra</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Corrección inyección extra</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Tiempo detección iny. extra (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Enriquecimiento en aceleración</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>T. detección (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>Gasolina en deceleración</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>Vacío det. (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Arr. caliente a gas</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Detec. repostaje</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>Inyectores dobles</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Complemento de gasolina</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>Centralita alimentada</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Arranque forzado a gas</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Ajustes de servicio</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Tiempo a gas (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Tiempo a gasolina (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Intervalo de servicio</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Sin definir</translation>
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
        <translation>Servicio en (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Escribir número de serie</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Corr. corto plazo B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Corr. largo plazo B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Corr. corto plazo B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Corr. largo plazo B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>Diagnóstico OBD combustible</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>Diagnóstico de fallos OBD</translation>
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
        <translation>Borrado auto. fallos</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Borrar automáticamente</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Borrado forzado</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Borrado forzado continuo</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Tipo de orden de borrado</translation>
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
        <translation>Leer fallos de gasolina</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Tipo de flujo de datos</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Tensión sonda O2</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Corriente sonda O2</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Régimen</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>Adaptación OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Activo desde</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>Al encender</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>Intervalo OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Límite inferior (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Límite superior (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>Régimen de corrección (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>Corrección máx. (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>Retardo de corrección (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>Ajustes OBD extra</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Borrar código 1: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Borrar código 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Códigos de fallo</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>Autocalibración en ralentí</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Demasiado bajo</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Demasiado alto</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Calibrar a RPM elevadas</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Inyectores todos juntos</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>Progreso de calibración</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>Autocalibración en marcha</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>Autocalib. en marcha</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>Estilo calibración en marcha</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>Algo pobre</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>Pobre</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>Rango calibr. en marcha</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Relación global</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Offset global (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Relación de pulso</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Corr. pulso</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Corr. presión</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Corr. temp. gas</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Corr. agua</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Emul. rail</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Relación gas/gasolina</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--Inyección indirecta</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--Corr. rail</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--Avance encend. (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--Pulso residual (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>Retardo iny. (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--Gasolina resid. 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--Gasolina resid. 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Corr. carga B1</translation>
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
        <translation>Restaurar por defecto</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Editar ejes</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Diagnóstico sistema de gas</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>Fallo grave: gasol.</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>Datos congelados</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Nueva columna</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>Prueba de electroválvulas</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>Válvula</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>Inyector 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>Inyector 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>Inyector 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>Inyector 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>Inyector 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>Inyector 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>Inyector 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>Inyector 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>Electroválvula reductor</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Autocalibración</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Pulso [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Relación [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Pulso [ms]: %1
Relación [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Corrección [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Pulso [ms]: %1
Corrección [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Presión de gas [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Corrección [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Presión de gas [bar]: %1
Corrección [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Temp. gas [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. gas [℃]: %1
Corrección [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Temp. agua [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. agua [℃]: %1
Corrección [%]: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>Presión rail [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>Presión rail [V]: %1
Relación [%]: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Registros de osciloscopio (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Juegos de parámetros (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Rest. fábrica</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Actualizar firmware</translation>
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
        <translation>Tipo de cable</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Conexión manual</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Conexión automática</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>No se pudo guardar el ajuste de idioma.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>No se pudo reiniciar el programa. El nuevo idioma se aplicará la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>No se puede escribir el registro de osciloscopio: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>No se puede leer el registro de osciloscopio: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>El archivo es demasiado grande para un registro de osciloscopio (máximo %1 MB).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>El archivo tiene demasiados canales para un registro de osciloscopio (máximo %1).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>Un canal tiene demasiados valores para un registro de osciloscopio (máximo %1).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>El archivo no es un registro de osciloscopio.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>¡Asegúrese de que el régimen del motor está estable entre 2500~3000 RPM, el agua ha alcanzado 60 °C y el aire acondicionado, los limpiaparabrisas y los faros están apagados!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>¡Asegúrese de que el motor está al ralentí, el agua ha alcanzado 60 °C y el aire acondicionado, los limpiaparabrisas y los faros están apagados!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Autocalibración en ralentí terminada. ¡Ahora calibre las curvas y los mapas según las condiciones de funcionamiento del motor!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>¡Compruebe que el régimen del motor está entre 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>¡Compruebe que el motor está al ralentí!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>¡Compruebe que la carga del motor (presión del colector) es coherente!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>¡Presión de gas por debajo del mínimo!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>¡Fallo del sistema de gas!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>¡Agua por debajo de 60 °C!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Pres. rail</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Emul. rail</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>Emul. sobrealim.</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Factor de enriquecimiento:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Factor de empobrecimiento:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Corr. carga B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Corr. directa</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Corr. indirecta</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Presión mín. rail (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Cambiar el modo de inyección pasa antes el sistema a gasolina. ¿Cambiarlo?</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>Calcular el orden de encendido pasa antes el sistema a gasolina. ¿Continuar?</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Código de fallo</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Pulso gasolina</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Pulso gas</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Temp. centralita</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Agua</translation>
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
        <translation>Pres. gas</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Tiempo de marcha</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (histórico)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Códigos extra a borrar</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Ritmo de borrado</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>Un código de fallo es P y cuatro dígitos hexadecimales (como P0420), o de uno a cuatro dígitos hexadecimales (como 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>Prot. fallo encendido</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>Tiempo de filtro (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>Tiempo de precarga</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>La centralita no está conectada o sus datos no se han leído por completo. ¡Conecte la centralita y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>No se puede guardar el archivo de parámetros: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>No se puede leer el archivo de parámetros, o no contiene ajustes válidos: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Cargando ajustes</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>¿Restaurar los ajustes de fábrica?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Cargando ajustes de fábrica</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>El número de serie debe ser un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>¿Escribir el número de serie %1 en la centralita?</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Inyección directa</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo, iny. directa</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Bobina de encendido simple</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Bobina de encendido doble</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Sensor RPM 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Sensor RPM 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Señal del inyector</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Sensor RPM 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Sensor RPM 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Sensor RPM 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Sensor de presión de rail</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Sensor rail + emul.</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>Emulación doble</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>Cigüeñal, normal</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>Cigüeñal, invertido</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Cigüeñal</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>La documentación de ayuda no está instalada. El programa la busca en esta carpeta:
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Cambiar valores del mapa</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>Presión rail</translation>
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
        <translation>Cargando datos</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>Acceso de administrador</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Escribir</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>¡El nombre de usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>¡Usuario o contraseña incorrectos!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>La centralita no está conectada: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>Esta centralita no tiene CAL ID ni CVN: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>¡El CVN debe ser un número de 0 a 4294967295!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>¡El CAL ID admite como máximo %1 caracteres!</translation>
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
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Archivo de programa</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Archivos de firmware (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>¡Seleccione un archivo de programa!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Hay una descarga en curso; ¡cerrar la ventana la detiene!</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>Ampliar selección</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>Ampliar selección a la fila</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>Ampliar selección a la columna</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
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
